#pragma once

#include <functional>
#include <string>
#include <vector>

#include "base/record.h"

namespace roleLabelSetDialog {

inline constexpr int systemSlots = 3;
inline constexpr int maxCustomSlots = 6;

/// A lord's tags, by slot. An empty text is an empty slot.
struct TagList {
    std::vector<std::string> System;
    std::vector<std::string> Custom;

    /// Of those that are shown.
    int count() const;
    bool hasSystemTag(const std::string& tag) const;
    /// Takes the tag out, or puts it into the first empty slot if there is one.
    void toggleSystemTag(const std::string& tag);
    /// Slots count from 0. A blank text empties the slot; one that is too long is refused.
    bool setCustomTag(int slot, const std::string& typed);
};
RECORD(TagList, System, Custom)

/// The tags as a player card sends them, in JSON text.
TagList readTags(const std::string& text);
TagList savedTags();
void saveTags(const TagList& tags, std::function<void()> done);

int customSlotCount();
bool canBuySlot();
void buySlot(std::function<void()> done);

}  // namespace roleLabelSetDialog
