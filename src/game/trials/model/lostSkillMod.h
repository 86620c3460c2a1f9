#pragma once

#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "game/rules/prices.h"
#include "game/trials/model/lostSkillRecords.h"
#include "game/trials/model/lostSkillTables.h"

/// The lost skills of the four troop classes, their fragments and their potencies. Slots count from 1. What has no
/// record or row reads as 0 or empty. lostSkillRequests.h has what asks the server.
namespace lostSkillMod {

inline constexpr int jobCount = 4;
inline constexpr int maxRank = highestStarRank;

/// In class order.
Rows<LostSkills> getTbLostSKill();
/// The live record; its slots, attributes and power are read and written there.
Row<LostSkills> getRecord(int jobId);
int getRank(int jobId);
/// The power that the class's lost skills add to the role's, 0 without a record.
std::int64_t getPower(int jobId);
/// Always four, class 1 first.
std::vector<int> getSelfStarRankList();
/// The same as a formation view takes them.
std::map<int, int> getStarsByClass();

std::int64_t getEssenceNum();
void setEssenceNum(std::int64_t essence);

Ref<const JobRankRow> getJobRankCfg(int jobId, int rank);
std::array<int, 6> getTcSlot(int jobId, int rank);
/// The lost skill that the slot calls for.
int getSlotId(int jobId, int rank, int equipIndex);
Ref<const LostSkillRow> getLostSkillCfg(int skillId);
/// The fragments that composing it takes.
int getPiecesNum(int skillId);
/// Composing the skill, paid in its fragments.
Price composePrice(int skillId);

std::string getDesc(int pieceId);
int getQuanlity(int pieceId);
std::string getPieceName(int pieceId);
std::int64_t getCurPieces(int pieceId);
/// The class's fragments in the bag, ascending, and how many kinds they are.
std::vector<int> getAllPiecesId(int jobId);
int getAllPiecesNum(int jobId);

struct Potency {
    int PotencyId = 0;
    int Lv = 0;
};
RECORD(Potency, PotencyId, Lv)
/// Holds `Lv` to 0 to `mostPotencyLevel`.
void fromValue(const Value& value, Potency& potency);

/// Far beyond every table, so that the level after it can always be looked up.
inline constexpr int mostPotencyLevel = 100'000;
int heldPotencyLevel(int level);

/// The level cap at that rank, and the potencies that are unlocked.
std::pair<int, std::vector<int>> getPotencyMaxAndList(int jobId, int rank);
Ref<const PotencyRow> getPotencyCfg(int potencyId);
/// The essence that it takes to reach the level; nothing beyond the last.
std::optional<std::int64_t> getCost(int jobId, int potencyId, int level);
std::optional<Price> potencyPrice(int jobId, int potencyId, int level);
/// What that level adds, and what all levels up to it add.
double getPotencyAtr(int jobId, int potencyId, int level);
double getTotalAtr(int jobId, int potencyId, int level);
int getPotencyLv(const std::vector<Potency>& potencies, int potencyId);

/// `jobId` serves for a record that has no class of its own.
bool isCompound(const LostSkills& skills, int equipIndex, int jobId = 0);
bool isLevelUp(const LostSkills& skills);
bool isHeadExistRedPoint(const LostSkills& skills, int jobId = 0);
bool isExistRedPoint();

/// An attribute gives two bonuses: `a` is attack or health; `b` is precision, dodge, strike or armor.
enum class Bonus { a, b };
/// In percent, to one decimal.
double getAtrAdd(double value, Bonus bonus);

int getQualityByJob(int jobId);
/// The lost skills of the ranks whose quality is below that of the class's rank.
std::vector<int> getLessSlots(int jobId);
/// The mastered skills that the next rank no longer calls for in their slots.
std::vector<int> getCompareSlots(int jobId);

struct SpareFragments {
    std::vector<int> ids;
    std::int64_t count = 0;
    std::int64_t essence = 0;
};

/// The fragments in the bag that are of no further use.
SpareFragments getAllDecomPieceId();

}  // namespace lostSkillMod
