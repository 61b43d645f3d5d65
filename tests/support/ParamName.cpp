/*
 * Builds a case name from a parameter's words, one underscore for each byte that is not an ASCII
 * letter or digit.
 */
#include "ParamName.h"

std::string ParamName(const QString& words)
{
    std::string name = words.toStdString();
    for (char& c : name) {
        const bool letterOrDigit = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
        if (!letterOrDigit)
            c = '_';
    }
    return name;
}
