#include "game/world/screens/monsterInfoDialog.h"

#include "base/fault.h"

namespace monsterInfoDialog {

void create(const Row<MapPoint>&) {
    notBuilt("monsterInfoDialog.create");
}

}  // namespace monsterInfoDialog
