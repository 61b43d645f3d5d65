/*
 * Gives the thread a copy of its own locale with C numbers, and restores the previous locale on
 * destruction.
 */
#include "ScopedCNumericLocale.h"

#include <QtDebug>

ScopedCNumericLocale::ScopedCNumericLocale()
{
    const locale_t current = uselocale(locale_t(0));
    const locale_t base = duplocale(current);
    // When newlocale fails it leaves base unchanged, so base is freed here.
    m_plain = base ? newlocale(LC_NUMERIC_MASK, "C", base) : locale_t(0);
    if (!m_plain) {
        if (base)
            freelocale(base);
        qWarning() << "The plain number format cannot be set; numbers follow the process locale";
        return;
    }
    m_previous = uselocale(m_plain);
}

ScopedCNumericLocale::~ScopedCNumericLocale()
{
    if (!m_plain)
        return;
    uselocale(m_previous);
    freelocale(m_plain);
}
