#pragma once

#include <array>
#include <optional>

#include "core/common/dates.h"
#include "game/rules/discipleRecords.h"
#include "game/rules/favoriteRecords.h"
#include "game/rules/goodsRecords.h"
#include "game/rules/marchRecords.h"
#include "game/rules/tableTypes.h"
#include "game/rules/techRecords.h"

/// Questions about the player's data. Rows are the live ones, and empty when there is none. Of several that end at the
/// same time, the first in its list counts as the earliest.
namespace logicMod {

/// Of the rows that count, the one whose end time comes first.
template <class T, class Test>
Row<T> earliest(const Rows<T>& rows, std::string T::*endTime, Test counts) {
    Row<T> first;
    for (const auto& row : rows) {
        if (!counts(*row)) continue;
        if (!first || common::dateToSec((*row).*endTime) < common::dateToSec((*first).*endTime)) first = row;
    }
    return first;
}

ResVector getResValue();
/// Whether the player holds at least `amount` of the resource: what a line of a cost ticks, or marks as short.
bool holds(int resourceType, std::int64_t amount);
/// Whether the player holds each resource of the cost.
bool holdsAll(const ResVector& cost);

/// The marches that take one of the player's march queues, or those that take none.
Rows<FightRecord> getFightRecordByUseQueue(bool usesQueue);
int getUseQueueFightRecordNum();

/// The running study that ends first.
Row<Tech> getRecentTech();
Row<Tech> getTechInfo(int techId);

Row<Disciple> getDiscipleInfo(int discipleType);
/// The record of the type; an empty one is added when there is none.
Row<Disciple> ensureDisciple(int discipleType);
/// New guards: they count at home and in the total.
void addDisciple(int discipleType, std::int64_t number);
const Rows<RecruitBatch>& getDiscipleProduceQueue(int position);
/// The building's batch that ends first.
Row<RecruitBatch> getRecentDisciple(int position);
/// The healthy guards of the type, at home and on the march.
std::int64_t getDiscipleTotalNum(int discipleType);
/// The number of troop types that have wounded.
int howManyDiscipleNeedTreat();

Row<BagEntry> getItemInfo(enums::goodsType type, int itemId);

Row<FightRecord> getFightRecordData(const WireId& id);
bool isFightRecordExist(const WireId& id);
/// Whether an own march gathers at the tile.
bool isArmyCollect(int x, int y);
/// The allied reinforcement that arrives first.
Row<IncomingMarch> getRecentFriendFight();

Row<Favorite> getFavoriteInfo(int x, int y);
/// Whether the tile is bookmarked.
bool isHadCollect(int x, int y);
bool isCollectNumMax();
/// A bookmark's three marks; nothing for a mask outside 0 to 7.
std::optional<std::array<bool, 3>> analyzeSignType(int mask);

}  // namespace logicMod
