#include "game/world/screens/fogInfoDialog.h"

#include "base/fault.h"

namespace fogInfoDialog {

void create(int, int, std::function<void(int)>) {
    notBuilt("fogInfoDialog.create");
}

}  // namespace fogInfoDialog
