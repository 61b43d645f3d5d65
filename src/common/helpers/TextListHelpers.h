#pragma once

#include <QString>
#include <QStringList>

// Texts that hold lists: defect names led by their code in parentheses and
// the ";"-separated defect lists of the wells.

// The part after the first ')', so "(ZC)Normal" reads "Normal"; the whole
// text when it has no ')'.
QString StripCodePrefix(const QString& strText);

// The entries between the ';' of the text, empty ones kept; no entry at all
// for an empty text.
QStringList SplitBySemicolon(const QString& strText);

// Whether an entry equals the text exactly.
bool StringListContains(const QString& strText, const QStringList& list);

// Appends to strTarget, each after a ';', the entries of strAdd that
// strTarget did not hold before the call, in the order of strAdd.
void MergeDefectText(QString& strTarget, const QString& strAdd);
