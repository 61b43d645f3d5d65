#pragma once

#include <QString>
#include <string>

// A parameterised case is named by its index unless the suite says
// otherwise, and a parameter GoogleTest cannot print shows as raw bytes. A
// name made from the parameter's own words stays the same from run to run
// and can be passed to --gtest_filter: GoogleTest takes letters, digits and
// underscores, so every other character becomes an underscore.
std::string ParamName(const QString& words);
