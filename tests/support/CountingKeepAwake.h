/*
 * Replaces the KeepAwake singleton's backend, for as long as the object lives, with one that
 * counts Hold and Release calls and always grants the hold. The counts are shared with the
 * backend, so they stay valid whichever of the two goes first. On destruction a backend with fresh
 * counts is installed, so later calls no longer change this object's counts.
 */
#pragma once

#include "system/KeepAwake.h"

#include <memory>

// Stands in for logind while it lives: counts what the keep-awake layer asks
// of it. Afterwards a quiet stand-in stays.
class CountingKeepAwake
{
public:
    struct Counts
    {
        int holds = 0;
        int releases = 0;
    };

    CountingKeepAwake() { KeepAwake::Instance().SetBackend(std::make_unique<Backend>(m_counts)); }
    ~CountingKeepAwake() { KeepAwake::Instance().SetBackend(std::make_unique<Backend>(std::make_shared<Counts>())); }
    CountingKeepAwake(const CountingKeepAwake&) = delete;
    CountingKeepAwake& operator=(const CountingKeepAwake&) = delete;

    const Counts& counts() const { return *m_counts; }

private:
    class Backend : public KeepAwakeBackend
    {
    public:
        explicit Backend(std::shared_ptr<Counts> counts)
            : m_counts(std::move(counts))
        {
        }
        bool Hold(const QString&) override
        {
            ++m_counts->holds;
            return true;
        }
        void Release() override { ++m_counts->releases; }

    private:
        std::shared_ptr<Counts> m_counts;
    };

    std::shared_ptr<Counts> m_counts = std::make_shared<Counts>();
};
