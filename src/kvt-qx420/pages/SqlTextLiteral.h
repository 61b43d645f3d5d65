#pragma once

#include <QString>

// The text as an SQL string literal: in apostrophes, each apostrophe inside
// doubled, so that no text a user types can end the literal early.
QString SqlTextLiteral(const QString& text);
