// The role's dungeons, and how an instance begins and ends.
#include <algorithm>

#include "core/runtime/roleData.h"
#include "game/common/model/show.h"
#include "game/dungeon/model/dungeonData.h"
#include "game/dungeon/model/dungeonMap.h"
#include "game/dungeon/model/dungeonMod.h"
#include "game/login/model/loginData.h"
#include "game/tasks/model/taskHook.h"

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

bool setItemListDungeonId(int cfgId, const std::string& dungeonId) {
    const auto entry = findRow(DungeonList, &DungeonEntry::CfgId, cfgId);
    if (entry) entry->DungeonId = dungeonId;
    return entry != nullptr;
}

void setDungeonIdToNil(const std::string& dungeonId) {
    if (const auto entry = findRow(DungeonList, &DungeonEntry::DungeonId, dungeonId)) entry->DungeonId.clear();
}

void deleteDungeonDataByDungeonId(const std::string& dungeonId) {
    if (dungeonId.empty()) return;  // It would match the dungeons that are not open.
    const auto last = std::find_if(DungeonList.rbegin(), DungeonList.rend(),
                                   [&](const auto& entry) { return entry->DungeonId == dungeonId; });
    if (last != DungeonList.rend()) DungeonList.erase(std::prev(last.base()));
}

void openDungeon(int cfgId) {
    dungeonData::request_11301(cfgId, [cfgId](const DungeonReply& reply) {
        setItemListDungeonId(cfgId, reply.DungeonId);
        taskMod::recordTaskProgress(cfgId, reply.DungeonId);
        show::changeMap(sceneName, reply);
    });
}

void enterDungeon(const std::string& dungeonId) {
    dungeonData::request_11302(dungeonId, [dungeonId](DungeonReply reply) {
        reply.DungeonId = dungeonId;
        show::changeMap(sceneName, std::move(reply));
    });
}

void finishDungeon(const DungeonFinish& push) {
    const bool isPassed = push.IsPass == 1;
    if (const auto map = currentMap(); map && push.DungeonId == getDungeonId()) {
        map->showDungeonFinishBox(isPassed);
        setDungeonPhaseFinish();
        if (isPassed) setAllEnemyAllDie();
    } else {
        show::message(push.Name + (isPassed ? "挑战成功" : "挑战失败"));
    }

    if (isPassed) {
        deleteDungeonDataByDungeonId(push.DungeonId);
    } else {
        setDungeonIdToNil(push.DungeonId);
    }
}

}  // namespace dungeonMod

const loginMod::ReadsLoginData readsDungeons{loginMod::LoginStep::records, "DungeonList", runtime::data::DungeonList,
                                             loginMod::IfMissing::reset};
