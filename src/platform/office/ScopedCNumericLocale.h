#pragma once

#include <clocale>
#include <locale.h>

// Gives the calling thread the C library's plain number format (a decimal
// point) for the lifetime of the object. Spreadsheet numbers and widths are
// printed through the C library, so a decimal-comma locale of the process
// would otherwise end up in the file. Only this thread is affected.
class ScopedCNumericLocale
{
public:
    ScopedCNumericLocale();
    ~ScopedCNumericLocale();
    ScopedCNumericLocale(const ScopedCNumericLocale&) = delete;
    ScopedCNumericLocale& operator=(const ScopedCNumericLocale&) = delete;

private:
    locale_t m_plain = locale_t(0);
    locale_t m_previous = locale_t(0);
};
