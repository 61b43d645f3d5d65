#pragma once

#include <vector>

// The processors a benchmark may run on and keeping it (and what it starts
// afterwards, which inherits the mask) to some of them. Main thread only.
class BenchProcessors
{
public:
    // The processors this process may run on, in order.
    static std::vector<int> Allowed();
    // Keeps this process to `cpus`; false when the system refuses.
    static bool KeepTo(const std::vector<int>& cpus);
    // Keeps this process to the first `count` of the allowed processors;
    // false when there are fewer or the system refuses.
    static bool KeepToFirst(int count);
};
