/*
 * Answers questions about the player's data by scanning the lists in runtime::data. Single rows
 * come back as the live ones, so a change made through them, as in addDisciple, changes the
 * player's data. Look-ups that find nothing return an empty row, which callers must test;
 * ensureDisciple adds one instead.
 */
#include "game/rules/runtimeLookups.h"

#include <algorithm>

#include "core/common/dates.h"
#include "core/runtime/runtime.h"
#include "core/tables/getSettingMod.h"
#include "game/rules/resourceOrder.h"

namespace logicMod {
namespace {

using namespace runtime::data;
using enums::fightStatus;

constexpr int defaultFavoriteLimit = 30;

}  // namespace

ResVector getResValue() {
    return {Role.Gold, Role.Iron, Role.Wood, Role.Stone, Role.Food};
}

bool holds(int resourceType, std::int64_t amount) {
    return nth(getResValue(), resourceType) >= amount;
}

// An amount of 0 counts as met without a look at the stock.
bool holdsAll(const ResVector& cost) {
    return std::ranges::all_of(resourceType::displayOrder, [&](int type) {
        const auto amount = nth(cost, type);
        return amount == 0 || holds(type, amount);
    });
}

// Techniques that are not being studied are left out, whatever end time they carry.
Row<Tech> getRecentTech() {
    return earliest(TbTechLevel, &Tech::UpgradeEndTime, [](const Tech& tech) { return tech.IsDoingUpgrade != 0; });
}

// Filters a copy of the list, so TbFightRecord itself keeps its marches.
Rows<FightRecord> getFightRecordByUseQueue(bool usesQueue) {
    auto marches = TbFightRecord;
    std::erase_if(marches, [=](const auto& march) { return (march->IsUseQueue != 0) != usesQueue; });
    return marches;
}

int getUseQueueFightRecordNum() {
    return static_cast<int>(getFightRecordByUseQueue(true).size());
}

Row<Tech> getTechInfo(int techId) {
    return findRow(TbTechLevel, &Tech::TechId, techId);
}

Row<Disciple> getDiscipleInfo(int discipleType) {
    return findRow(TbDisciple, &Disciple::DiscipleType, discipleType);
}

// Looks before it adds, so that a type with a record does not get a second one.
Row<Disciple> ensureDisciple(int discipleType) {
    if (auto guards = getDiscipleInfo(discipleType)) return guards;
    return TbDisciple.emplace_back(makeRow(Disciple{.DiscipleType = discipleType}));
}

// Raises both counts. Where the total already holds the guards, only Count may change, as in
// handleDiscipleReturn.
void addDisciple(int discipleType, std::int64_t number) {
    const auto guards = ensureDisciple(discipleType);
    guards->Count += number;
    guards->Total += number;
}

const Rows<RecruitBatch>& getDiscipleProduceQueue(int position) {
    // The function returns a reference, so the empty list must outlive the call.
    static const Rows<RecruitBatch> none;
    const auto found = TbDiscipleProduceQueue.find(position);
    return found == TbDiscipleProduceQueue.end() ? none : found->second;
}

Row<RecruitBatch> getRecentDisciple(int position) {
    return earliest(getDiscipleProduceQueue(position), &RecruitBatch::EndTime, [](const auto&) { return true; });
}

// Adds up slots, so a type that fills two of them counts twice. With 100 guards of type 2 at home
// and a march of types 2, 3, 2 with 10, 20, 30 guards, type 2 gives 100 + 10 + 30 = 140.
std::int64_t getDiscipleTotalNum(int discipleType) {
    const auto atHome = getDiscipleInfo(discipleType);
    std::int64_t total = atHome ? atHome->Count : 0;
    for (const auto& march : TbFightRecord) {
        // Slots are numbered from 1 here, hence the <= against the size.
        for (int slot = 1; slot <= std::ssize(march->ArmyTypeList); ++slot) {
            if (nth(march->ArmyTypeList, slot) == discipleType) total += nth(march->ArmyNumList, slot);
        }
    }
    return total;
}

int howManyDiscipleNeedTreat() {
    return static_cast<int>(std::ranges::count_if(TbDisciple, [](const auto& row) { return row->RepairCount > 0; }));
}

Row<BagEntry> getItemInfo(enums::goodsType type, int itemId) {
    for (const auto& item : TbItem) {
        // Type and id must both match; the id alone does not identify an entry here.
        if (item->ItemType == type && item->ItemId == itemId) return item;
    }
    return {};
}

Row<FightRecord> getFightRecordData(const WireId& id) {
    return findRow(TbFightRecord, &FightRecord::Id, id);
}

bool isFightRecordExist(const WireId& id) {
    return getFightRecordData(id) != nullptr;
}

bool isArmyCollect(int x, int y) {
    return std::ranges::any_of(TbFightRecord, [=](const auto& march) {
        return march->Status == fightStatus::COLLECT && march->TargetX == x && march->TargetY == y;
    });
}

// Marches with a status other than GO_DEFEND are passed over, even if they end sooner.
Row<IncomingMarch> getRecentFriendFight() {
    return earliest(TbFriendFight, &IncomingMarch::ET,
                    [](const IncomingMarch& march) { return march.Status == fightStatus::GO_DEFEND; });
}

Row<Favorite> getFavoriteInfo(int x, int y) {
    for (const auto& favorite : TbFavorite) {
        if (favorite->X == x && favorite->Y == y) return favorite;
    }
    return {};
}

bool isHadCollect(int x, int y) {
    return getFavoriteInfo(x, y) != nullptr;
}

bool isCollectNumMax() {
    // With >= a list that is already beyond the limit counts as full too.
    return std::ssize(TbFavorite) >= getSettingMod::getEnvCfg("MaxPointCollectNum", defaultFavoriteLimit);
}

std::optional<std::array<bool, 3>> analyzeSignType(int mask) {
    if (mask < 0 || mask > 7) return {};
    // Bit by bit from the lowest: mask 5 is 1 + 4, so the first and third marks are set and the
    // second is not.
    return std::array{(mask & 1) != 0, (mask & 2) != 0, (mask & 4) != 0};
}

}  // namespace logicMod
