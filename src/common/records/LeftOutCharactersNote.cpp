/*
 * Logs one warning for each opened file when a record text read from it drops characters XML does
 * not allow; Reset rearms the warning.
 */
#include "records/LeftOutCharactersNote.h"

#include "records/XmlDocumentHelper.h"

#include <QDebug>

void LeftOutCharactersNote::NoteRead(const QString& text, const QString& file)
{
    if (m_bNamed || !RecordTextLeavesOutCharacters(text))
        return;
    m_bNamed = true;
    qWarning().noquote() << "Records of" << file << "hold characters XML does not allow: they are read without them";
}
