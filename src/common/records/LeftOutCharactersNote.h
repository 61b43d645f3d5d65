#pragma once

#include <QString>

// Names a file in the log the first time one of its records reads with
// characters left out (see RecordTextBounds), and not again for its other
// records. Used by the thread that reads the file.
class LeftOutCharactersNote
{
public:
    // After a record text of `file` was read.
    void NoteRead(const QString& text, const QString& file);
    // For a file opened anew.
    void Reset() { m_bNamed = false; }

private:
    bool m_bNamed = false;
};
