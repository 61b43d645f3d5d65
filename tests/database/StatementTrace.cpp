/*
 * Hooks SQLite so that every connection opened after the first StatementTrace is built records its
 * opening thread and gets a statement trace callback. While an instance is active, that callback
 * appends each statement's text and counts statements run on a thread other than the opener. All
 * state sits in one function-local static behind one mutex, shared by every instance.
 */
#include "StatementTrace.h"

#include <QHash>
#include <QMutex>
#include <QMutexLocker>
#include <QThread>

#include <sqlite3.h>

namespace {

struct TraceState
{
    QMutex lock;
    bool bActive = false;
    QStringList statements;
    int nForeignThreadUses = 0;
    // Filled by OnOpen before the trace callback is registered, so every traced handle has an
    // entry.
    QHash<sqlite3*, QThread*> openers;
};

TraceState& State()
{
    static TraceState state;
    return state;
}

int OnStatement(unsigned, void*, void* pStatement, void* pText)
{
    const char* szText = static_cast<const char*>(pText);
    TraceState& state = State();
    QMutexLocker locker(&state.lock);
    // The callback stays registered after deactivation; it only stops recording.
    if (!state.bActive)
        return 0;
    sqlite3* db = sqlite3_db_handle(static_cast<sqlite3_stmt*>(pStatement));
    if (state.openers.value(db) != QThread::currentThread())
        ++state.nForeignThreadUses;
    // Statements of trigger bodies are reported as comments.
    if (!QByteArray(szText).startsWith("--"))
        state.statements << QString::fromUtf8(szText);
    return 0;
}

// Runs for every connection opened from now on, on the opening thread.
int OnOpen(sqlite3* db, char**, const sqlite3_api_routines*)
{
    {
        TraceState& state = State();
        QMutexLocker locker(&state.lock);
        state.openers.insert(db, QThread::currentThread());
    }
    sqlite3_trace_v2(db, SQLITE_TRACE_STMT, &OnStatement, nullptr);
    return SQLITE_OK;
}

} // namespace

StatementTrace::StatementTrace()
{
    // The static installs the auto-extension once however many instances are built; connections
    // opened before the first one are never traced.
    static const int nInstalled = sqlite3_auto_extension(reinterpret_cast<void (*)()>(&OnOpen));
    Q_UNUSED(nInstalled);
    TraceState& state = State();
    QMutexLocker locker(&state.lock);
    state.bActive = true;
    state.statements.clear();
    state.nForeignThreadUses = 0;
}

StatementTrace::~StatementTrace()
{
    TraceState& state = State();
    QMutexLocker locker(&state.lock);
    // One flag serves all instances, so destroying any of them stops recording for the rest.
    state.bActive = false;
}

QStringList StatementTrace::statements() const
{
    TraceState& state = State();
    QMutexLocker locker(&state.lock);
    return state.statements;
}

int StatementTrace::foreignThreadUses() const
{
    TraceState& state = State();
    QMutexLocker locker(&state.lock);
    return state.nForeignThreadUses;
}
