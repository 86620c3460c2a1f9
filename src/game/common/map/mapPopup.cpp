#include "game/common/map/mapPopup.h"

#include "platform/timer.h"

namespace mapUiMod {
namespace {

std::weak_ptr<MapPopupObject> openPopup;

}  // namespace

void saveNewInfoGroup(const MapPopup& popup) {
    openPopup = popup.pointer();
}

void closeInfoGroup() {
    const auto popup = std::exchange(openPopup, {}).lock();
    if (popup && !popup->isRemoved()) popup->close();
}

void fillHolder(const Group& holder, const MapPopup& menu) {
    // A late reply must not leave the popup of a later tap on the map for ever.
    closeInfoGroup();
    if (!display::exists(menu)) return holder->removeSelf();
    holder->insert(menu);
    saveNewInfoGroup(menu);
    menu->onRemove([holder] { timer::after(holder, 0ms, [holder] { holder->removeSelf(); }); });
}

}  // namespace mapUiMod
