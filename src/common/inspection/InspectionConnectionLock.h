#pragma once

// Every inspection file of a process goes through one database connection,
// and a Qt connection belongs to the thread that opened it. This lock keeps
// the connection with one thread from the opening of a file until every
// object of that thread has closed its file; other threads wait their turn,
// in the order they asked.
// Objects of the holding thread may open files one after another (opening
// moves the connection), so the lock counts them rather than blocking them.
class InspectionConnectionLock
{
public:
    // False when another thread kept the connection for longer than the
    // bounded wait; the caller then fails its opening instead of hanging.
    static bool Acquire(const void* pHolder);
    static void Release(const void* pHolder);
};
