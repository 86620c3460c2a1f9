/*
 * Edits a role's tags and counts and buys the custom tag slots. savedTags decodes the JSON text in
 * Role.TagList into a TagList of its own, and toggling or typing changes only that copy. saveTags
 * encodes the copy and sends it, and Role takes the new text when the reply arrives.
 */
#include "game/role/model/playerTags.h"

#include <ranges>

#include "base/json.h"
#include "core/common/text.h"
#include "core/runtime/runtime.h"
#include "core/tables/getSettingMod.h"
#include "game/mail/model/chatText.h"
#include "game/role/model/actions.h"
#include "game/rules/rounding.h"
#include "game/shop/model/roleRtUtils.h"

namespace roleLabelSetDialog {
namespace {

using roleActions::SlotReply;

using runtime::data::Role;

constexpr int firstCustomSlots = 3;
/// Five Chinese characters.
constexpr int maxTagUnits = 10;

// Entries past `slots` are left out of the count, and a list shorter than that is counted to its
// end.
int filledSlots(const std::vector<std::string>& tags, int slots) {
    return static_cast<int>(
        std::ranges::count_if(tags | std::views::take(slots), [](const auto& tag) { return !tag.empty(); }));
}

int slotLimit() {
    return getSettingMod::getEnvCfg("UnlockCustomTagNum", maxCustomSlots);
}

}  // namespace

int TagList::count() const {
    return filledSlots(System, systemSlots) + filledSlots(Custom, maxCustomSlots);
}

bool TagList::hasSystemTag(const std::string& tag) const {
    return std::ranges::find(System, tag) != System.end();
}

void TagList::toggleSystemTag(const std::string& tag) {
    if (const auto chosen = std::ranges::find(System, tag); chosen != System.end()) {
        // The text is cleared and the entry kept, so the tags behind it stay in their slots.
        chosen->clear();
    } else if (const auto gap = std::ranges::find(System, ""); gap != System.end()) {
        *gap = tag;
    } else if (std::ssize(System) < systemSlots) {
        // The list may still be shorter than the number of slots, so it grows only when it has no
        // gap. With three tags chosen, a fourth changes nothing.
        System.push_back(tag);
    }
}

bool TagList::setCustomTag(int slot, const std::string& typed) {
    const bool isBlank = typed.find_first_not_of(' ') == std::string::npos;
    // The length is measured on the text as typed, before replaceCharFunc changes it.
    if (!isBlank && common::wlen(typed) > maxTagUnits) return false;
    // Filling slot 2 of an empty list makes three entries, of which 0 and 1 stay empty.
    if (slot >= std::ssize(Custom)) Custom.resize(slot + 1);
    Custom.at(slot) = isBlank ? "" : chatMod::replaceCharFunc(typed);
    return true;
}

TagList readTags(const std::string& text) {
    return record::read<TagList>(json::decode(text).value_or(Value{}));
}

TagList savedTags() {
    return readTags(Role.TagList);
}

void saveTags(const TagList& tags, std::function<void()> done) {
    const std::string text = json::encode(record::write(tags));
    roleActions::saveTags.send({.TagList = text}, [text, done](const Reply&) {
        Role.TagList = text;
        done();
    });
}

int customSlotCount() {
    // An unset count means 3 slots, or 2 if the limit is 2. The inner max keeps the upper bound
    // from falling below 0, because std::clamp needs its bounds in order.
    return std::clamp(Role.CustomTagNum.value_or(firstCustomSlots), 0, std::max(slotLimit(), 0));
}

bool canBuySlot() {
    return customSlotCount() < slotLimit();
}

void buySlot(std::function<void()> done) {
    roleActions::buyTagSlot.send({}, [done](const SlotReply& reply) {
        rtUtils::role::updateRoleGameGold(reply.GameGold);
        // The new count starts from the clamped one, so a role whose count was unset goes from 3
        // to 4.
        Role.CustomTagNum = logicMod::plusOne(customSlotCount());
        done();
    });
}

}  // namespace roleLabelSetDialog
