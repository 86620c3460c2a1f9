#include "game/world/screens/buildingInfoDialog.h"

#include "base/fault.h"
#include "game/world/model/worldLookups.h"

namespace buildingInfoDialog {

void create(const Options&) {
    notBuilt("buildingInfoDialog.create");
}

void openAt(int x, int y) {
    const auto object = worldMapLogicMod::getWorldResource(x, y);
    if (!object || object->kind != worldMapLogicMod::FixedObject::Kind::building) return;
    create({.buildingId = object->id, .dialogId = object->dialogId});
}

}  // namespace buildingInfoDialog
