#pragma once

#include <cstdint>
#include <optional>
#include <string>

/// The lord's stamina as the role card counts it between two replies.
namespace stamina {

int maximum();

/// Counts down to the next point, and credits it.
class Regeneration {
public:
    Regeneration();

    /// One second has passed. Answers the seconds to the next point, or nothing when no point is to come.
    std::optional<std::int64_t> tick();

private:
    std::string anchor_;
    std::int64_t countdown_ = 0;
};

/// The ingots that the next purchase costs; nothing when today's are used up. Forgets those of an earlier day.
std::optional<std::int64_t> nextPurchasePrice();

}  // namespace stamina
