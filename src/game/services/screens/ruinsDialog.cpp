#include "game/services/screens/ruinsDialog.h"

#include "base/fault.h"

namespace ruinsDialog {

void createRestoreBox() {
    notBuilt("ruinsDialog.createRestoreBox");
}

}  // namespace ruinsDialog
