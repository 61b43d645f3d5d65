/*
 * Converts report dates between QDateTime and text in one of three formats chosen by a kind
 * number, and reads a zero-based grade index out of a translated grade text. The functions are
 * free and keep no state.
 */
#include "helpers/ReportTextHelpers.h"

#include <QObject>

namespace {

QString DateTimeFormat(int kind)
{
    switch (kind) {
    case 1:
        return QStringLiteral("yyyy-MM-dd");
    case 2:
        return QStringLiteral("yyyy-MM-dd hhmmss");
    default:
        return QStringLiteral("yyyy-MM-dd hh:mm:ss");
    }
}

} // namespace

QString DateTimeToString(const QDateTime& dt, int kind)
{
    return dt.toString(DateTimeFormat(kind));
}

QDateTime StringToDateTime(const QString& text, int kind)
{
    if (text.isEmpty())
        return QDateTime::currentDateTime();
    QDateTime dt = QDateTime::fromString(text, DateTimeFormat(kind));
    // The compact form of eight digits without separators is tried only when the kind's own format
    // fails to read the text.
    if (!dt.isValid())
        dt = QDateTime::fromString(text, QStringLiteral("yyyyMMdd"));
    return dt.isValid() ? dt : QDateTime::currentDateTime();
}

int GradeIndexFromText(const QString& text)
{
    const QString word = QObject::tr("level");
    if (!text.contains(word))
        return -1;
    // QString::remove changes the string it is called on, hence the copy of the const text; every
    // occurrence of the word goes, not only the first.
    const QString rest = QString(text).remove(word);
    if (rest.isEmpty())
        return -1;
    // An unreadable rest reads as 0, that is no grade.
    return rest.trimmed().toInt() - 1;
}
