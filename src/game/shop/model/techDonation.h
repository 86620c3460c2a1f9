#pragma once

#include <cstdint>
#include <vector>

#include "base/record.h"

struct ItemUseReply;

/// What the alliance's technologies gained from donation items.
namespace techDonation {

struct TechState {
    int TechId = 0;
    int TechLv = 0;
    int TechExp = 0;
};
RECORD(TechState, TechId, TechLv, TechExp)

/// The `UpdateFields` of the item's use.
struct Result {
    std::vector<TechState> OldAllianceTech;
    std::vector<TechState> NewAllianceTech;
    std::int64_t Donate = 0;
    std::int64_t Bill = 0;
};
RECORD(Result, OldAllianceTech, NewAllianceTech, Donate, Bill)

/// What a donation item's use changed, from the fields that its reply updates.
Result resultOf(const ItemUseReply& reply);

struct Rise {
    TechState before;
    TechState after;
};

/// Both lists in the order of their ids, paired place by place; the new list's entries beyond the old one's end rise
/// from nothing.
std::vector<Rise> risenTechs(const Result& result);

std::int64_t expGained(const Rise& rise);

/// One filling of a technology's bar.
struct Fill {
    int level = 0;
    std::int64_t from = 0;
    std::int64_t to = 0;
    std::int64_t need = 0;

    /// The hundredths of the bar that it covers, rounded up, and one more.
    int steps() const;
    bool operator==(const Fill&) const = default;
};

/// One for each level that the rise touches; never none.
std::vector<Fill> fillsOf(const Rise& rise);

}  // namespace techDonation
