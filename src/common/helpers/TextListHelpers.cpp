/*
 * Small helpers for defect names led by a code and for ';'-separated defect lists. MergeDefectText
 * builds on the split and lookup helpers to append only the entries the target lacks.
 */
#include "helpers/TextListHelpers.h"

QString StripCodePrefix(const QString& strText)
{
    const int nClose = strText.indexOf(QLatin1Char(')'));
    return nClose < 0 ? strText : strText.mid(nClose + 1);
}

QStringList SplitBySemicolon(const QString& strText)
{
    if (strText.isEmpty())
        return QStringList();
    // Empty parts are kept, so "a;;b" gives three entries and a trailing ';' adds an empty last
    // one.
    return strText.split(QLatin1Char(';'), Qt::KeepEmptyParts);
}

bool StringListContains(const QString& strText, const QStringList& list)
{
    return list.contains(strText, Qt::CaseSensitive);
}

void MergeDefectText(QString& strTarget, const QString& strAdd)
{
    if (strAdd.isEmpty())
        return;
    if (strTarget.isEmpty()) {
        strTarget = strAdd;
        return;
    }
    // Entries repeated within strAdd are all new to the old target, so each
    // is appended.
    const QStringList listed = SplitBySemicolon(strTarget);
    for (const QString& strEntry : SplitBySemicolon(strAdd)) {
        if (!StringListContains(strEntry, listed))
            strTarget += QLatin1Char(';') + strEntry;
    }
}
