#include "game/common/convertMod.h"

#include "base/fault.h"

namespace convertMod {

void goto_(const Navigation&) {
    notBuilt("convertMod.goto");
}

void gotoWorldMapPos(int, int, bool, std::function<void()>) {
    notBuilt("convertMod.gotoWorldMapPos");
}

void gotoAllnHeadquarters() {
    notBuilt("convertMod.gotoAllnHeadquarters");
}

Group createSkipPos(const SkipPosOptions& options) {
    notBuilt("convertMod.createSkipPos");
    return display::newGroup(options.parent);
}

}  // namespace convertMod
