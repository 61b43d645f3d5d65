/*
 * Builds SQL string literals and any-column INSTR conditions from user text.
 */
#include "SqlTextLiteral.h"

QString SqlTextLiteral(const QString& text)
{
    QString literal = text;
    // it's becomes 'it''s'.
    literal.replace(QLatin1Char('\''), QLatin1String("''"));
    return QLatin1Char('\'') + literal + QLatin1Char('\'');
}

QString AnyColumnContains(const QStringList& columns, const QString& text)
{
    const QString strText = SqlTextLiteral(text);
    QStringList conditions;
    for (const QString& column : columns)
        conditions << QStringLiteral("INSTR(%1,%2)>0").arg(column, strText);
    // With no columns, the result is "()".
    return QLatin1Char('(') + conditions.join(QStringLiteral(" or ")) + QLatin1Char(')');
}
