#pragma once

#include <array>
#include <optional>

#include "game/rules/tableTypes.h"
#include "game/services/model/discipleRecords.h"
#include "game/services/model/techRecords.h"
#include "game/shop/model/goodsRecords.h"
#include "game/world/model/favoriteRecords.h"
#include "game/world/model/marchRecords.h"

/// Questions about the player's data. Rows are the live ones, and empty when there is none. Of several that end at the
/// same time, the first in its list counts as the earliest.
namespace logicMod {

ResVector getResValue();

/// The running study that ends first.
Row<Tech> getRecentTech();

Row<Disciple> getDiscipleInfo(int discipleType);
const Rows<RecruitBatch>& getDiscipleProduceQueue(int position);
/// The building's batch that ends first.
Row<RecruitBatch> getRecentDisciple(int position);
/// The healthy guards of the type, at home and on the march.
std::int64_t getDiscipleTotalNum(int discipleType);
/// The guards at home, or those inside the current dungeon, from the highest troop type down.
Rows<Disciple> sortDisciple(bool inDungeon = false);
/// The number of troop types that have wounded.
int howManyDiscipleNeedTreat();

Row<BagEntry> getItemInfo(enums::goodsType type, int itemId);

Row<FightRecord> getFightRecordData(const std::string& id);
bool isFightRecordExist(const std::string& id);
/// Whether an own march gathers at the tile.
bool isArmyCollect(int x, int y);
/// The hostile march that arrives first. For a member of an alliance, allies and reinforcements are not hostile.
Row<IncomingMarch> getRecentEnemyFight();
/// The allied reinforcement that arrives first.
Row<IncomingMarch> getRecentFriendFight();

Row<Favorite> getFavoriteInfo(int x, int y);
/// Whether the tile is bookmarked.
bool isHadCollect(int x, int y);
bool isCollectNumMax();
/// A bookmark's three marks; nothing for a mask outside 0 to 7.
std::optional<std::array<bool, 3>> analyzeSignType(int mask);

}  // namespace logicMod
