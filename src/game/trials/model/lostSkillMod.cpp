/*
 * Answers questions about the lost skills by joining the role's live records and bag with the
 * design tables. Most lookups go from a class to its rank, and from there to the rank's row with
 * its six slots. The red point checks rest on isCompound and isLevelUp, while getAllDecomPieceId
 * gathers skill ids from getLessSlots and getCompareSlots and matches them against the bag. Only
 * setEssenceNum writes data.
 */
#include "game/trials/model/lostSkillMod.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "core/runtime/runtime.h"
#include "game/rules/runtimeLookups.h"
#include "game/shop/model/goodsMod.h"

namespace lostSkillMod {
namespace {

using namespace getSetting;
using runtime::data::TbLostSkill;

// Has to equal the array size in getTcSlot's declared return type.
constexpr int slotCount = 6;
// Essence for one fragment, looked up by quality counted from 1: quality 3 gives 6.
constexpr std::array essenceByQuality{3, 4, 6, 10};

// Piece ids run through the classes in turn: 1 to 4 belong to classes 1 to 4, and 5 is class 1
// again. A remainder of 0, as for 8, means the last class.
int jobOfPiece(int pieceId) {
    return pieceId % jobCount == 0 ? jobCount : pieceId % jobCount;
}

Rows<BagEntry> fragments() {
    return goodsMod::getItemListWithItemType(enums::goodsType::PIECES);
}

// Returns a copy, so an unknown piece gives a default row and the getters below need no null
// check.
LostSkillPieceRow pieceRow(int pieceId) {
    const auto row = TcLostSkillPieces.find(&LostSkillPieceRow::PieceId, pieceId);
    return row ? *row : LostSkillPieceRow{};
}

Ref<const PotencyLevelRow> potencyLevel(int jobId, int potencyId, int level) {
    return TcPotencyLevel.findIf(
        [=](const auto& row) { return row.JobId == jobId && row.PotencyId == potencyId && row.Lv == level; });
}

}  // namespace

Rows<LostSkills> getTbLostSKill() {
    // Sorting a copy leaves the order of TbLostSkill itself untouched.
    auto records = TbLostSkill;
    std::ranges::stable_sort(records, {}, [](const auto& skills) { return skills->JobId; });
    return records;
}

Row<LostSkills> getRecord(int jobId) {
    return findRow(TbLostSkill, &LostSkills::JobId, jobId);
}

int getRank(int jobId) {
    const auto skills = getRecord(jobId);
    return skills ? skills->Rank : 0;
}

std::int64_t getPower(int jobId) {
    const auto skills = getRecord(jobId);
    return skills ? skills->Power : 0;
}

std::vector<int> getSelfStarRankList() {
    std::vector<int> ranks;
    // Runs over the classes and not over the records, so a class without a record still takes its
    // place with 0.
    for (int jobId = 1; jobId <= jobCount; ++jobId) ranks.push_back(getRank(jobId));
    return ranks;
}

std::map<int, int> getStarsByClass() {
    std::map<int, int> stars;
    for (int job = 1; job <= jobCount; ++job) stars[job] = getRank(job);
    return stars;
}

std::int64_t getEssenceNum() {
    return runtime::data::Role.Essence;
}

void setEssenceNum(std::int64_t essence) {
    runtime::data::Role.Essence = essence;
}

Ref<const JobRankRow> getJobRankCfg(int jobId, int rank) {
    return TcJobRank.findIf([=](const auto& row) { return row.JobId == jobId && row.Rank == rank; });
}

std::array<int, 6> getTcSlot(int jobId, int rank) {
    const auto row = getJobRankCfg(jobId, rank);
    return row ? row->Slots : std::array<int, slotCount>{};
}

int getSlotId(int jobId, int rank, int equipIndex) {
    return nth(getTcSlot(jobId, rank), equipIndex);
}

Ref<const LostSkillRow> getLostSkillCfg(int skillId) {
    return TcLostSkill.find(&LostSkillRow::Id, skillId);
}

int getPiecesNum(int skillId) {
    const auto row = getLostSkillCfg(skillId);
    return row ? row->UnlockCond.Num : 0;
}

// A skill's fragments carry the skill's own id, which is why skillId serves as the goods id. An
// unknown skill gives an amount of 0, which isCompound rejects.
Price composePrice(int skillId) {
    return Price::goods(enums::goodsType::PIECES, skillId, getPiecesNum(skillId));
}

std::string getDesc(int pieceId) {
    return pieceRow(pieceId).Desc;
}

int getQuanlity(int pieceId) {
    return pieceRow(pieceId).Quanlity;
}

std::string getPieceName(int pieceId) {
    return pieceRow(pieceId).Name;
}

std::int64_t getCurPieces(int pieceId) {
    const auto entry = logicMod::getItemInfo(enums::goodsType::PIECES, pieceId);
    return entry ? entry->Count : 0;
}

std::vector<int> getAllPiecesId(int jobId) {
    std::vector<int> ids;
    for (const auto& entry : fragments()) {
        if (jobOfPiece(entry->ItemId) == jobId) ids.push_back(entry->ItemId);
    }
    std::ranges::sort(ids);
    return ids;
}

int getAllPiecesNum(int jobId) {
    // Counts the kinds of fragment, not how many of each are held.
    return static_cast<int>(getAllPiecesId(jobId).size());
}

std::pair<int, std::vector<int>> getPotencyMaxAndList(int jobId, int rank) {
    const auto row = getJobRankCfg(jobId, rank);
    if (!row) return {};
    return {row->MaxPotencyLv, row->PotencyList};
}

Ref<const PotencyRow> getPotencyCfg(int potencyId) {
    return TcPotency.find(&PotencyRow::Id, potencyId);
}

std::optional<std::int64_t> getCost(int jobId, int potencyId, int level) {
    const auto row = potencyLevel(jobId, potencyId, level);
    // Empty means that there is no such level, which differs from a level that costs 0.
    if (!row) return {};
    return row->Cost;
}

std::optional<Price> potencyPrice(int jobId, int potencyId, int level) {
    const auto cost = getCost(jobId, potencyId, level);
    if (!cost) return {};
    return Price::essence(*cost);
}

double getPotencyAtr(int jobId, int potencyId, int level) {
    const auto row = potencyLevel(jobId, potencyId, level);
    return row ? nth(row->Effect, 1).Value : 0;
}

double getTotalAtr(int jobId, int potencyId, int level) {
    double total = 0;
    for (const auto& row : TcPotencyLevel) {
        // The given level is included. If levels 1 to 3 add 2, 3 and 4, level 3 totals 9, while
        // getPotencyAtr gives 4.
        if (row.JobId == jobId && row.PotencyId == potencyId && row.Lv <= level) total += nth(row.Effect, 1).Value;
    }
    return total;
}

int getPotencyLv(const std::vector<Potency>& potencies, int potencyId) {
    const auto found = std::ranges::find(potencies, potencyId, &Potency::PotencyId);
    return found == potencies.end() ? 0 : found->Lv;
}

bool isCompound(const LostSkills& skills, int equipIndex, int jobId) {
    // A slot that already holds a skill has nothing to compose.
    if (nth(skills.Slot, equipIndex) != 0) return false;
    // The record's own class comes first; the parameter counts only when that is 0.
    const int skillId = getSlotId(skills.JobId != 0 ? skills.JobId : jobId, skills.Rank, equipIndex);
    const auto price = composePrice(skillId);
    // The amount is tested first so that a skill without a fragment count is not taken for one
    // that can be composed for nothing.
    return price.amount > 0 && logicMod::canPay(price);
}

bool isLevelUp(const LostSkills& skills) {
    // A rank rises only from below maxRank and with no slot left empty.
    return skills.Rank < maxRank && std::ranges::count(skills.Slot, 0) == 0;
}

bool isHeadExistRedPoint(const LostSkills& skills, int jobId) {
    for (int slot = 1; slot <= slotCount; ++slot) {
        if (isCompound(skills, slot, jobId)) return true;
    }
    return isLevelUp(skills);
}

bool isExistRedPoint() {
    // Passes no class, so each record is judged by its own JobId.
    return std::ranges::any_of(TbLostSkill, [](const auto& skills) { return isHeadExistRedPoint(*skills); });
}

double getAtrAdd(double value, Bonus bonus) {
    // The bonus nears a ceiling as the value grows. For b, 2400 gives 2400 / 4800, or 50 percent;
    // for a, 1000 gives 1000 / 3300, which rounds to 30.3.
    const double whole = bonus == Bonus::a ? 0.75 * value + 2550 : value + 2400;
    // Attributes are never negative; one that comes so would divide by nothing and read as "inf%".
    const double share = value / whole;
    // A value of -2400 under b makes whole 0 and the share infinite; this turns such cases into 0.
    if (whole <= 0 || !std::isfinite(share)) return 0;
    return std::floor(share * 1000 + 0.5) / 10;
}

int getQualityByJob(int jobId) {
    const auto row = getJobRankCfg(jobId, getRank(jobId));
    return row ? row->Quanlity : 0;
}

std::vector<int> getLessSlots(int jobId) {
    const int quality = getQualityByJob(jobId);
    std::vector<int> ids;
    for (const auto& row : TcJobRank) {
        // The comparison is strict, so ranks of the same quality as the present one are left out.
        // Without a row for the class's rank the quality is 0.
        if (row.JobId == jobId && row.Quanlity < quality) ids.insert(ids.end(), row.Slots.begin(), row.Slots.end());
    }
    return ids;
}

std::vector<int> getCompareSlots(int jobId) {
    const auto skills = getRecord(jobId);
    // At maxRank there is no next rank to compare with.
    if (!skills || skills->Rank >= maxRank) return {};
    const auto current = getTcSlot(jobId, skills->Rank);
    const auto next = getTcSlot(jobId, skills->Rank + 1);
    std::vector<int> ids;
    for (int slot = 0; slot < slotCount; ++slot) {
        // An empty slot is skipped because the present rank still needs that skill's fragments.
        // These arrays are indexed from 0, unlike the slot numbers given to nth.
        if (current[slot] != next[slot] && skills->Slot[slot] != 0) ids.push_back(skills->Slot[slot]);
    }
    return ids;
}

SpareFragments getAllDecomPieceId() {
    // A set, because the same skill id can come from both lists or from several ranks.
    std::set<int> useless;
    for (int jobId = 1; jobId <= jobCount; ++jobId) {
        for (const auto& ids : {getLessSlots(jobId), getCompareSlots(jobId)}) useless.insert(ids.begin(), ids.end());
    }
    SpareFragments spare;
    for (const auto& entry : fragments()) {
        // Skill ids are compared with item ids directly, which works because a skill and its
        // fragments share one id.
        if (!useless.contains(entry->ItemId)) continue;
        spare.ids.push_back(entry->ItemId);
        spare.count += entry->Count;
        // Five fragments of quality 2 add 5 * 4 = 20 essence.
        spare.essence += entry->Count * nth(essenceByQuality, getQuanlity(entry->ItemId));
    }
    return spare;
}

}  // namespace lostSkillMod
