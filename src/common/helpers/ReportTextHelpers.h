#pragma once

#include <QDateTime>
#include <QString>

// Date and grade texts of the report program's tables, sheets and file names.

// Kind 1 "yyyy-MM-dd", kind 2 "yyyy-MM-dd hhmmss", any other kind
// "yyyy-MM-dd hh:mm:ss".
QString DateTimeToString(const QDateTime& dt, int kind);

// The text read in the format of DateTimeToString for the kind, else as
// "yyyyMMdd"; an empty text, or one neither format reads, gives the current
// date and time.
QDateTime StringToDateTime(const QString& text, int kind);

// The zero-based grade index in a grade text such as "level 3" (2), read with
// the translated word "level" of the context "QObject", where the defect
// record's grade texts take it from. -1 when the text lacks the word or holds
// nothing beside it; a rest that is no number counts as 0, so it gives -1 too.
int GradeIndexFromText(const QString& text);
