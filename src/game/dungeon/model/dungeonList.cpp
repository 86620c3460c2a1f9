// The role's dungeons, and how an instance begins and ends.
#include <algorithm>
#include <cmath>

#include "core/runtime/serverClock.h"
#include "core/tables/getSettingMod.h"

#include "core/runtime/roleData.h"
#include "game/common/model/loginData.h"
#include "game/common/model/show.h"
#include "game/dungeon/model/dungeonData.h"
#include "game/dungeon/model/dungeonMap.h"
#include "game/dungeon/model/dungeonMod.h"

namespace runtime::data {
ROLE_DATA(DungeonList);
}

namespace dungeonMod {

using runtime::data::DungeonList;

Rows<DungeonEntry>& getDungeonList() {
    return DungeonList;
}

Row<DungeonEntry> getDungeonDataByFortId(int fortId) {
    return findRow(DungeonList, &DungeonEntry::FortId, fortId);
}

// Tells whether the configuration is listed; if not, nothing is stored.
bool setItemListDungeonId(int cfgId, const WireId& dungeonId) {
    const auto entry = findRow(DungeonList, &DungeonEntry::CfgId, cfgId);
    if (entry) entry->DungeonId = dungeonId;
    return entry != nullptr;
}

// The row stays in the list and merely counts as not open again.
void setDungeonIdToNil(const WireId& dungeonId) {
    if (const auto entry = findRow(DungeonList, &DungeonEntry::DungeonId, dungeonId)) entry->DungeonId = {};
}

void deleteDungeonDataByDungeonId(const WireId& dungeonId) {
    if (dungeonId.empty()) return;  // It would match the dungeons that are not open.
    const auto last = std::find_if(DungeonList.rbegin(), DungeonList.rend(),
                                   [&](const auto& entry) { return entry->DungeonId == dungeonId; });
    // The reverse iterator's base lies one past the row it names: for a match at index 1 it is
    // index 2, and the step back erases index 1.
    if (last != DungeonList.rend()) DungeonList.erase(std::prev(last.base()));
}

// The id is put into the list before the opening is announced and the scene changes, so both
// already find the dungeon as open.
void openDungeon(int cfgId) {
    dungeonData::request_11301(cfgId, [cfgId](const DungeonReply& reply) {
        setItemListDungeonId(cfgId, reply.DungeonId);
        dungeonOpened(cfgId, reply.DungeonId.text());
        show::changeMap(sceneName, reply);
    });
}

void enterDungeon(const WireId& dungeonId) {
    dungeonData::request_11302(dungeonId, [dungeonId](DungeonReply reply) {
        // The scene is handed the id that was asked for, whatever the reply holds; the reply is
        // taken by value so that it can be changed.
        reply.DungeonId = dungeonId;
        show::changeMap(sceneName, std::move(reply));
    });
}

// Ends an instance on the server's push, which may concern a dungeon the player is not looking at.
// The list is brought up to date in either case.
void finishDungeon(const DungeonFinish& push) {
    const bool isPassed = push.IsPass == 1;
    // The box, the finished phase and the fallen enemies belong only to the dungeon on screen; for
    // another one a message with its name is enough.
    if (const auto map = currentMap(); map && push.DungeonId == getDungeonId()) {
        map->showDungeonFinishBox(isPassed);
        setDungeonPhaseFinish();
        setAllEnemyAllDie();
    } else {
        show::message(push.Name + (isPassed ? "挑战成功" : "挑战失败"));
    }

    if (isPassed) {
        // A passed dungeon leaves the list, whereas a failed one keeps its row and loses only its
        // id.
        deleteDungeonDataByDungeonId(push.DungeonId);
    } else {
        setDungeonIdToNil(push.DungeonId);
    }
}

void askDungeonProgress(std::function<void(const DungeonProgress&)> listener) {
    dungeonData::request_11303(getDungeonId(), [listener](const dungeonData::ProgressReply& reply) {
        if (listener) listener(reply);
    });
}

void abandonDungeon(std::function<void()> onAbandoned) {
    // The id is captured when the request is sent, so the reply clears that dungeon's row even if
    // the current id has changed meanwhile.
    dungeonData::abandon(getDungeonId(), [onAbandoned, dungeonId = getDungeonId()](const Reply&) {
        setDungeonIdToNil(dungeonId);
        setDungeonPhaseFinish();
        if (onAbandoned) onAbandoned();
    });
}

// Once the server accepts, the march is built here from the reply's id and end time, with the
// server clock's present time as its start. It is recorded before the map is redrawn, so that its
// line appears at once.
void dungeonSpy(const WireId& npcId, int x, int y, std::function<void()> onSent) {
    dungeonData::spy(npcId, [x, y, onSent](const dungeonData::SpyReply& reply) {
        DungeonMarch spy;
        spy.Id = reply.SpyRecordId;
        spy.Status = enums::fightStatus::DUNGEON_GO_SPY;
        spy.TargetX = x;
        spy.TargetY = y;
        spy.StartTime = serverClock::nowText();
        spy.EndTime = reply.EndTime;
        addNewDungeonFightRecord(std::move(spy));
        updateMapElement();
        if (onSent) onSent();
    });
}

// The base time plus a time for each tile of the straight line, rounded up once at the end. From
// (2, 3) to (5, 7) is 5 tiles; with a base of 10 and 1.5 a tile, 17.5 becomes 18.
std::int64_t getDungeonSpyTime(int x, int y) {
    const auto [homeX, homeY] = getSelfDungeonNpcPos();
    const double tiles = std::hypot(x - homeX, y - homeY);
    return static_cast<std::int64_t>(std::ceil(getSettingMod::getEnvCfg("DungeonSpyMoveTimeBaseNpc", 0.0) +
                                               tiles * getSettingMod::getEnvCfg("DungeonSpyMoveUnitTimeNpc", 0.0)));
}

}  // namespace dungeonMod

// Nothing reads this object; constructing it is what ties the list to its part of the login data.
const loginMod::ReadsLoginData readsDungeons{loginMod::LoginStep::records, "DungeonList", runtime::data::DungeonList};
