#pragma once

#include "game/rules/goodsRecords.h"

/// What the bag lets the player do with an entry.
namespace bagRules {

/// Special items with a way of their own.
inline constexpr int renameItem = 6;
inline constexpr int sectChangeItem = 7;
inline constexpr int donationItem = 9;

bool isSpecialItem(const BagEntry& entry, int itemId);

bool hasUseButton(const BagEntry& entry);
/// Whether the row keeps the button's room beside its description: all but items that are never used from the bag.
bool keepsButtonRoom(const BagEntry& entry);

/// The range of the batch dialog's slider, in steps of `step` items.
struct Batch {
    int step = 1;
    std::int64_t maximum = 1;
    std::int64_t preset = 1;

    bool operator==(const Batch&) const = default;
};

/// With neither a refusal nor a batch, one item is used.
struct UsePlan {
    std::string refusal;
    std::optional<Batch> batch;
};

UsePlan planUse(const BagEntry& entry, int smallTab);

/// Whether using it would replace a fight buff that still runs.
bool overwritesBuff(const BagEntry& entry);

/// Whether its results are shown by an effect, so that no message need report the use.
bool showsOwnEffect(enums::goodsType type);

}  // namespace bagRules
