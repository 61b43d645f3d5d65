#pragma once

#include <QString>

// XML texts that hostile or damaged files hold, for tests of the readers.
namespace HostileXml {
// A document whose root `root` holds elements nested `depth` levels deep:
// parsed into a document without a bound, it runs the stack out.
QString Nested(const QString& root, int depth);
// The depth the files hold: far past any stack.
constexpr int kDeep = 200000;
} // namespace HostileXml
