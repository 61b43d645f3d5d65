#pragma once

#include <QByteArray>
#include <QString>

// Sets or unsets one environment variable while it lives and puts back what
// was there before: the old value, or the variable's absence.
class ScopedEnvironmentVariable
{
public:
    ScopedEnvironmentVariable(const char* name, const QString& value);
    // Unsets the variable for the scope.
    explicit ScopedEnvironmentVariable(const char* name);
    ~ScopedEnvironmentVariable();
    ScopedEnvironmentVariable(const ScopedEnvironmentVariable&) = delete;
    ScopedEnvironmentVariable& operator=(const ScopedEnvironmentVariable&) = delete;

private:
    QByteArray m_name;
    QByteArray m_saved;
    bool m_wasSet;
};
