#include "game/dungeon/screens/mapWorldBoss.h"

#include "base/fault.h"

namespace worldBossUi {

Group createMapWorldBoss(const Row<WorldBoss>&, std::function<void()>) {
    notBuilt("worldBossUi.createMapWorldBoss");
    return display::newGroup();
}

}  // namespace worldBossUi
