#include "game/pets/screens/petSetFormationDialog.h"

#include "base/fault.h"

namespace petSetFormationDialog {

Group create(const Group& parent) {
    notBuilt("petSetFormationDialog.create");
    return display::newGroup(parent);
}

}  // namespace petSetFormationDialog
