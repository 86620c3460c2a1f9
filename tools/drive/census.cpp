/*
 * Takes a reading of what the running client holds: live object counts, cache sizes and memory.
 * takeCensus gathers the numbers, describe prints them, and changedCounts and memoryGrowth compare
 * an earlier reading with a later one. The allocator's total covers the client and the rig alike,
 * so the rig's share is estimated by copying its data and subtracted to leave the client's.
 */
#include "tools/drive/census.h"

#include <fmt/format.h>
#include <fmt/ranges.h>
#include <unistd.h>

#include <fstream>

#include "base/heap.h"
#include "core/event/listenerCount.h"
#include "core/net/pushMod.h"
#include "platform/audio.h"
#include "platform/display.h"
#include "platform/http.h"
#include "platform/input.h"
#include "platform/textureMemory.h"
#include "platform/timer.h"
#include "platform/tween.h"
#include "tools/drive/rig.h"

namespace drive {
namespace {

constexpr double megabyte = 1024.0 * 1024.0;

double allocatedBytes() {
    return static_cast<double>(heap::inUse());
}

// The second figure of statm is the resident size in pages, hence the product with the page size.
// If the file cannot be read, both figures stay 0 and so does the result.
double residentBytes() {
    std::ifstream status("/proc/self/statm");
    std::size_t total = 0;
    std::size_t resident = 0;
    status >> total >> resident;
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE));
}

// A copy holds as much as what it copies.
double standInBytes(Rig* rig) {
    // Without a started rig there is nothing to weigh, and everything allocated then counts as the
    // client's.
    if (rig == nullptr || !rig->isStarted()) return 0;
    const double before = allocatedBytes();
    const Value state = rig->server().game().toSave();
    const auto requests = rig->traffic().allRequests();
    const auto sounds = rig->sounds;
    const auto urls = rig->openedUrls;
    const auto tweens = rig->tweens;
    // The copies above must still be alive here: their allocations are the difference being
    // measured.
    return allocatedBytes() - before;
}

}  // namespace

Census takeCensus(Rig* rig) {
    // The copies made for weighing are freed before the allocator's total is read below, so they
    // do not inflate it.
    const double standIn = standInBytes(rig);
    return {.counts = {{"display objects", display::DisplayObject::liveCount()},
                       {"timers", timer::count()},
                       {"tweens", tween::count()},
                       {"input listeners", input::listenerCount()},
                       {"event listeners", eventManager::listenerCount()},
                       {"push listeners", pushMod::listenerCount()},
                       {"requests awaiting a reply", http::pending()}},
            .cached = {{"pictures", display::textureCount()}, {"sounds", audio::soundCount()}},
            .allocatedMegabytes = allocatedBytes() / megabyte,
            .standInMegabytes = standIn / megabyte,
            .residentMegabytes = residentBytes() / megabyte};
}

std::string describe(const Census& census) {
    std::vector<std::string> parts;
    for (const auto& [kind, count] : census.counts) parts.push_back(fmt::format("{} {}", kind, count));
    std::vector<std::string> cached;
    for (const auto& [kind, count] : census.cached) cached.push_back(fmt::format("{} {}", kind, count));
    return fmt::format(
        "{}; cached {}; {:.2f} MB in use by the client, {:.2f} MB by the stand-in and the rig, {:.1f} MB resident",
        fmt::join(parts, ", "), fmt::join(cached, ", "), census.clientMegabytes(), census.standInMegabytes,
        census.residentMegabytes);
}

std::vector<std::string> changedCounts(const Census& before, const Census& after) {
    std::vector<std::string> changes;
    for (const auto& [kind, count] : after.counts) {
        const auto found = before.counts.find(kind);
        // A kind that the earlier census lacks counts as 0 there.
        const std::size_t earlier = found == before.counts.end() ? 0 : found->second;
        if (earlier != count) changes.push_back(fmt::format("{} {} → {}", kind, earlier, count));
    }
    return changes;
}

double memoryGrowth(const Census& before, const Census& after) {
    // From 100 MB to 105 MB gives 0.05. Without a positive earlier figure there is no ratio to
    // take, so growth is 0.
    return before.clientMegabytes() > 0 ? after.clientMegabytes() / before.clientMegabytes() - 1 : 0;
}

}  // namespace drive
