#include "game/world/screens/smallMapDialog.h"

#include "base/fault.h"

namespace smallMapDialog {

void create(const WorldTileMap&) {
    notBuilt("smallMapDialog.create");
}

}  // namespace smallMapDialog
