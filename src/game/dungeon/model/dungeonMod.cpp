#include "game/dungeon/model/dungeonMod.h"

#include "base/fault.h"

namespace dungeonMod {

Rows<Disciple> getSelfDiscipleData() {
    notBuilt("dungeonMod.getSelfDiscipleData");
    return {};
}

std::pair<int, int> getSelfDungeonNpcPos() {
    notBuilt("dungeonMod.getSelfDungeonNpcPos");
    return {};
}

}  // namespace dungeonMod
