/*
 * Reads and sets this process's CPU affinity mask with sched_getaffinity and sched_setaffinity.
 * Allowed lists the mask's processors in ascending order, and is empty when the query fails.
 * KeepToFirst cuts that list to its first `count` entries, then KeepTo replaces the mask with
 * them.
 */
#include "BenchProcessors.h"

#include <sched.h>

std::vector<int> BenchProcessors::Allowed()
{
    std::vector<int> cpus;
    cpu_set_t allowed;
    if (sched_getaffinity(0, sizeof(allowed), &allowed) != 0)
        return cpus;
    for (int cpu = 0; cpu < CPU_SETSIZE; ++cpu)
        if (CPU_ISSET(cpu, &allowed))
            cpus.push_back(cpu);
    return cpus;
}

bool BenchProcessors::KeepTo(const std::vector<int>& cpus)
{
    cpu_set_t chosen;
    CPU_ZERO(&chosen);
    for (int cpu : cpus)
        CPU_SET(cpu, &chosen);
    return sched_setaffinity(0, sizeof(chosen), &chosen) == 0;
}

bool BenchProcessors::KeepToFirst(int count)
{
    std::vector<int> cpus = Allowed();
    if (int(cpus.size()) < count)
        return false;
    cpus.resize(size_t(count));
    return KeepTo(cpus);
}
