#pragma once

#include <QString>
#include <QStringList>

// The text as an SQL string literal: in apostrophes, each apostrophe inside
// doubled, so that no text a user types can end the literal early.
QString SqlTextLiteral(const QString& text);

// "(INSTR(a,'text')>0 or INSTR(b,'text')>0 ...)": the text, quoted as above,
// found in any of the columns.
QString AnyColumnContains(const QStringList& columns, const QString& text);
