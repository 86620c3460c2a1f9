#include "game/battle/screens/battlePrepareDialog.h"

#include "base/fault.h"

namespace battlePrepareDialog {

Group create(const BattlePreparation&) {
    notBuilt("battlePrepareDialog.create");
    return {};
}

}  // namespace battlePrepareDialog
