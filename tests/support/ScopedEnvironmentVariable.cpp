/*
 * Saves a variable's value and whether it was set, then sets or unsets it. The destructor restores
 * the value or unsets the variable again.
 */
#include "ScopedEnvironmentVariable.h"

#include <QtGlobal>

ScopedEnvironmentVariable::ScopedEnvironmentVariable(const char* name, const QString& value)
    : ScopedEnvironmentVariable(name)
{
    qputenv(name, value.toLocal8Bit());
}

ScopedEnvironmentVariable::ScopedEnvironmentVariable(const char* name)
    : m_name(name)
    , m_saved(qgetenv(name))
    , m_wasSet(qEnvironmentVariableIsSet(name))
{
    qunsetenv(name);
}

ScopedEnvironmentVariable::~ScopedEnvironmentVariable()
{
    if (m_wasSet)
        qputenv(m_name.constData(), m_saved);
    else
        qunsetenv(m_name.constData());
}
