#pragma once

#include <QString>
#include <ostream>

// Lets GoogleTest print Qt texts readably in failure messages. Included in
// every test program by the build.
inline void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}
