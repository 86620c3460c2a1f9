/*
 * Decides from a bag entry and its design row whether the item can be used, how many at once, and
 * what the player is told. `planUse` is the centre: it answers with a refusal, with a slider range
 * from `batchOf`, or with an empty plan for a single use. The functions only read the bag, the
 * role and the alliance; they change nothing.
 */
#include "game/shop/model/bagRules.h"

#include <algorithm>
#include <map>

#include "core/common/dates.h"
#include "core/runtime/serverClock.h"
#include "game/rules/allianceRecords.h"
#include "game/rules/roleBuffRtUtils.h"
#include "game/shop/model/goodsMod.h"
#include "game/shop/model/roleRtUtils.h"

namespace bagRules {
namespace {

using enum enums::goodsType;

constexpr int resourceTab = 1;
constexpr int largeTianDaoBook = 49;
constexpr int smallTianDaoBook = 50;
constexpr int mostSpecialItems = 100;
constexpr std::int64_t donationWait = 12 * 3600;

bool isAnyOf(enums::goodsType type, std::initializer_list<enums::goodsType> types) {
    return std::ranges::find(types, type) != types.end();
}

// `MixCount` items make one step, and the maximum counts steps, not items: 25 items with a
// `MixCount` of 10 give step 10 and maximum 2. A `MixCount` of 0 becomes 1, which avoids dividing
// by zero. The maximum never falls below 1, even when too few are held.
Batch batchOf(const BagEntry& entry, const ItemRow& item, std::optional<std::int64_t> cap = {}) {
    const int step = std::max(item.MixCount, 1);
    const std::int64_t held = entry.Count / step;
    return {.step = step, .maximum = std::max<std::int64_t>(std::min(held, cap.value_or(held)), 1)};
}

// The level limit is checked before the count, so even a single book can be refused. Several books
// open the slider at its maximum: with 30 held, a `MixCount` of 1 and 12 needed, both maximum and
// preset are 12.
UsePlan planTianDaoBooks(const BagEntry& entry, const ItemRow& item) {
    if (!rtUtils::role::tiandaoLimit()) return {.refusal = "天道等级达到上限，请提升城主等级"};
    if (entry.Count == 1) return {};
    Batch batch = batchOf(entry, item, rtUtils::role::getTianDaoUpgradeNeedNum(entry.ItemId));
    batch.preset = batch.maximum;
    return {.batch = batch};
}

// An empty text means that donating is allowed. The comparison includes the limit, so a member of
// exactly 43200 seconds is still refused.
std::string donationRefusal() {
    if (!allianceMod::getAllianceInfo()) return "暂未加入联盟，请城主先行加盟！";
    const auto membership = serverClock::now() - common::dateToSec(runtime::data::TbAllianceMember.JoinTime);
    return membership <= donationWait ? "入盟超过12小时后才可捐献" : "";
}

}  // namespace

bool isSpecialItem(const BagEntry& entry, int itemId) {
    return entry.ItemType == SPECIAL_ITEM && entry.ItemId == itemId;
}

bool keepsButtonRoom(const BagEntry& entry) {
    return goodsMod::getItemCfg(entry.ItemType, entry.ItemId).CanUse != 0 && entry.ItemType != SPEED_ITEM;
}

bool hasUseButton(const BagEntry& entry) {
    const ItemRow item = goodsMod::getItemCfg(entry.ItemType, entry.ItemId);
    if (!keepsButtonRoom(entry) || isAnyOf(entry.ItemType, {PIECES, CHARGE_FLAG, BOOZE_ITEM})) return false;
    // Skill pieces get the button only once there are enough for one whole step.
    if (entry.ItemType == SKILL_PIECES && entry.Count < item.MixCount) return false;
    // Goods known only by the placeholder row get no button, except business items.
    return !item.IsDefault || entry.ItemType == BUSINESS_ITEM;
}

UsePlan planUse(const BagEntry& entry, int smallTab) {
    const auto type = entry.ItemType;
    const ItemRow item = goodsMod::getItemCfg(type, entry.ItemId);
    // This must come before the general batch test, which would give these books a plain range on
    // the resource tab, without the level check or the cap.
    if (type == VALUE_ITEM && (entry.ItemId == largeTianDaoBook || entry.ItemId == smallTianDaoBook)) {
        return planTianDaoBooks(entry, item);
    }
    // Only the resource tab asks for more than one: a single book or task item still goes through the dialog.
    const bool comesInBatches = (entry.Count > 1 && smallTab == resourceTab) ||
                                (type == TASK_ITEM && item.CanUse == 1) || isAnyOf(type, {SKILL_PIECES, SKILL_BOOK});
    if (comesInBatches) return {.batch = batchOf(entry, item)};
    if (type != SPECIAL_ITEM || item.BatchUse != 1) return {};

    const std::string refusal = entry.ItemId == donationItem ? donationRefusal() : "";
    if (!refusal.empty()) return {.refusal = refusal};
    // The cap counts steps: 250 items with a `MixCount` of 1 give a slider up to 100.
    return {.batch = batchOf(entry, item, mostSpecialItems)};
}

// Looks up the role's field for the item's `BuffType` and compares that buff's end with the
// server's time. A type outside the map never counts as overwriting.
bool overwritesBuff(const BagEntry& entry) {
    static const std::map<std::string, std::string> buffFields{
        {"damage", "DamageImprove"}, {"protect", "ProtectImprove"}, {"homeprotect", rtUtils::roleBuff::warProtect}};
    if (entry.ItemType != FIGHT_BUFF_ITEM) return false;
    const auto field = buffFields.find(goodsMod::getItemCfg(entry.ItemType, entry.ItemId).BuffType);
    return field != buffFields.end() && rtUtils::roleBuff::getBuffLatestSeconds(field->second) > serverClock::now();
}

bool showsOwnEffect(enums::goodsType type) {
    return isAnyOf(type, {VALUE_ITEM, BOX_ITEM, TASK_ITEM, BUSINESS_ITEM, SKILL_PIECES, SKILL_BOOK});
}

}  // namespace bagRules
