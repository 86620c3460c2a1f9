#pragma once

#include <cstddef>
#include <map>
#include <string>
#include <vector>

namespace drive {

class Rig;

/// What the engine and the core keep alive, counted so that what a screen fails to give back shows up as growth.
struct Census {
    /// Display objects, timers, tweens, listeners and requests, by kind: what must come back to the same numbers.
    std::map<std::string, std::size_t> counts;
    /// Pictures and sounds, which stay loaded a while after their last use and are bounded by the catalogues.
    std::map<std::string, std::size_t> cached;
    /// What the allocator has handed out and not had back, the stand-in's share included.
    double allocatedMegabytes = 0;
    /// The share of the stand-in's state and of what the rig remembers of the traffic and the sounds, by what a copy
    /// of them takes. It grows as the server keeps its records.
    double standInMegabytes = 0;
    double residentMegabytes = 0;

    /// What the client holds: all in use, less the stand-in's and the rig's share.
    double clientMegabytes() const { return allocatedMegabytes - standInMegabytes; }
};

/// With a rig, the stand-in's and the rig's share is weighed too.
Census takeCensus(Rig* rig = nullptr);

/// One line: every count, the caches, then the memory.
std::string describe(const Census& census);

/// "timers 12 → 14", for each kind whose count differs.
std::vector<std::string> changedCounts(const Census& before, const Census& after);

/// How much more memory the client holds than before, as a share: 0.05 is 5 % more.
double memoryGrowth(const Census& before, const Census& after);

}  // namespace drive
