#pragma once

#include <QStringList>

// Records the text of every SQL statement that any SQLite connection of
// this process runs, as written (placeholders unexpanded), and counts the
// statements run on a connection by a thread other than the one that opened
// it. Installed once per process; thread-safe.
class StatementTrace
{
public:
    StatementTrace();
    ~StatementTrace();
    StatementTrace(const StatementTrace&) = delete;
    StatementTrace& operator=(const StatementTrace&) = delete;

    QStringList statements() const;
    int foreignThreadUses() const;
};
