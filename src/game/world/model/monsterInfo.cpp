/*
 * Supplies the texts and sample goods that describe a monster. Lines and names fall back to empty
 * ones when the kind is not in the tables, so callers need no check of their own.
 */
#include "game/world/model/monsterInfo.h"

#include <algorithm>
#include <map>

#include "core/tables/dataModule.h"
#include "game/world/model/worldLookups.h"

namespace monsterInfo {
namespace {

DataModule<std::map<int, WorldMonsterTalk>> worldMonsterConfig{"config.world.worldMonsterConfig"};

}  // namespace

WorldMonsterTalk talkOf(int monsterType) {
    const auto found = worldMonsterConfig->find(monsterType);
    return found == worldMonsterConfig->end() ? WorldMonsterTalk{} : found->second;
}

std::string nameOf(const MapPoint& monster) {
    if (monster.showCfg && monster.showCfg->Name) return *monster.showCfg->Name;
    const auto kind = worldMapLogicMod::getMonsterTypeCfg(monster.monsterType);
    return kind ? kind->Name : "";
}

Awards shownDrops(const Awards& drops) {
    constexpr std::size_t mostShown = 3;
    Awards shown;
    for (const auto& drop : drops) {
        const auto isSame = [&drop](const Award& other) { return other.Type == drop.Type && other.Id == drop.Id; };
        // Goods are the same when type and id agree. Drops A, A, B, C, D give A, B, C.
        // `emplace_back` returns the new copy, so the count is cleared there and not in `drops`.
        if (shown.size() < mostShown && std::ranges::none_of(shown, isSame)) shown.emplace_back(drop).Count = 0;
    }
    return shown;
}

}  // namespace monsterInfo
