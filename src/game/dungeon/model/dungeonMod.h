#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "core/hooks.h"
#include "core/net/push.h"

#include "game/dungeon/model/dungeonRecords.h"
#include "game/rules/discipleRecords.h"

/// The role's dungeons, and the one instance that is open. dungeonMap.h leads to its scene, dungeonLayout.h has the
/// ground of its map, and dungeonSettlement.h applies the outcomes of its marches.
namespace dungeonMod {

inline constexpr auto sceneName = "scene.dungeon.dungeonScene";

Rows<DungeonEntry>& getDungeonList();
Row<DungeonEntry> getDungeonDataByFortId(int fortId);
/// False when the role has no such dungeon.
bool setItemListDungeonId(int cfgId, const WireId& dungeonId);
void setDungeonIdToNil(const WireId& dungeonId);
void deleteDungeonDataByDungeonId(const WireId& dungeonId);

/// Both ask the server and then change to the dungeon scene.
void openDungeon(int cfgId);
/// The server has opened an instance of that design: the dungeon task that asks for it follows it (answered by the
/// tasks).
inline Hook<void(int cfgId, const std::string& dungeonId)> dungeonOpened;
void enterDungeon(const WireId& dungeonId);
void finishDungeon(const DungeonFinish& push);
inline constexpr net::Push<DungeonFinish> dungeonFinished{10401};
/// How far the open instance's win conditions are met.
void askDungeonProgress(std::function<void(const DungeonProgress&)> listener);
/// Gives the open instance up; it can be opened again from its fort.
void abandonDungeon(std::function<void()> onAbandoned);
/// Sends a spy from the own stronghold to a stronghold of the open instance.
void dungeonSpy(const WireId& npcId, int x, int y, std::function<void()> onSent);
/// Seconds for a spy from the own stronghold to that tile.
std::int64_t getDungeonSpyTime(int x, int y);

/// The own stronghold stays empty until `saveSelfDungeonData`.
void initDungeonRuntime(const DungeonReply& reply);
void cleanDungeonRuntime();

enum class Side { self, enemy };

const WireId& getDungeonId();
const std::string& getDungeonStartTime();
const std::string& getDungeonEndTime();
/// How many own marches may be out at once.
int getOutArmyNum();
const DungeonConditions& getDungeonWinCdt();
int getDungeonFlagId(Side side);
bool checkIsLocalDungeon();
bool checkDungeonIsFinish();
void setDungeonPhaseFinish();

/// Both are empty for what they do not know. A condition's text may hold one "%d", for its target.
std::string getDungeonTypeName(int type);
std::string getDungeonInfo(std::string_view conditionName);

void saveSelfDungeonData(const DungeonNpc& stronghold);
const WireId& getSelfDungeonNpcId();
std::pair<int, int> getSelfDungeonNpcPos();
/// In the past for a stronghold that does not burn.
const std::string& getSelfFireEndTime();
std::int64_t getDungeonLeadership();
Rows<Disciple> getSelfDiscipleData();
Row<Disciple> getDungeonDiscipleInfo(int discipleType);
/// Sets each `Total` to the guards in the stronghold plus those on the march.
void updateDiscipleTotal();
/// A number of guards plus another, held within the type's range: the server's figures may lie at its ends, and
/// settlements add them up for as long as the instance runs.
std::int64_t addGuards(std::int64_t number, std::int64_t more);

/// Each `update…` sets the number.
std::int64_t getSelfDeadArmyNum();
void updateSelfDeadArmyNum(std::int64_t number);
std::int64_t getFriendArmyRestNum();
void updateFriendArmyRestNum(std::int64_t number);
std::int64_t getEnemyArmyRestNum();
void updateEnemyArmyRestNum(std::int64_t number);

Rows<DungeonMarch>& getDungeonFightRecord();
Row<DungeonMarch> getDungeonFightRecordById(const WireId& id);
void addNewDungeonFightRecord(DungeonMarch march);
Rows<DungeonNpcMarch>& getDungeonEnemyFightRecord();
Rows<DungeonNpcMarch>& getDungeonFriendFightRecord();
/// The march that arrives first.
Row<DungeonNpcMarch> getDungeonRecentEenmyFight();
Row<DungeonNpcMarch> getDungeonRecentFriendFight();
void removeEnemyFightWithId(const std::string& id);
void removeFriendFightWithId(const std::string& id);

/// Newest first.
const Rows<DungeonFightReport>& getDungeonFightReportList();
const Rows<DungeonSpyReport>& getDungeonSpyReportList();
/// A new report goes to the front and counts as unread; a fetched one is appended. True when it was held already.
bool insertNewDungeonFightReport(DungeonFightReport report, bool isNew = false);
bool insertNewDungeonSpyReport(DungeonSpyReport report, bool isNew = false);

bool getHasGetFightReport();
void setHasGetFightReport(bool isFetched);
bool getHasGetSpyReport();
void setHasGetSpyReport(bool isFetched);
int getFightReportNum();
void setFightReportNum(int number);
int getSpyReportNum();
void setSpyReportNum(int number);
int getReportHaveUnread();
void setReportHaveUnread(int haveUnread);

}  // namespace dungeonMod
