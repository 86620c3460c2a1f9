#include "game/common/map/openMenu.h"

#include "game/common/map/mapPopup.h"

void OpenMenu::show(const Shared<TileMapObject>& map, const Group& holder, Point anchor) {
    forget();
    if (!display::exists(holder)) return;
    holder_ = holder;
    anchor_ = anchor;
    map->insert(holder);
    holder->setPosition(anchor + map->scrollGroup->position());
}

void OpenMenu::showFor(const Shared<TileMapObject>& map, const MapElement& element) {
    const ElementMenu menu = element->clickListener();
    show(map, menu.holder, menu.anchor ? menu.anchor->position() : element->position());
}

void OpenMenu::follow(const TileMapObject& map) {
    constexpr double margin = 100;
    if (!display::exists(holder_)) return;
    holder_->setPosition(anchor_ + map.scrollGroup->position());
    if (Bounds{-margin, -margin, SCREEN_W + margin, SCREEN_H + margin}.contains(holder_->position())) return;
    mapUiMod::closeInfoGroup();
    forget();
}

void OpenMenu::hide() {
    if (holder_) holder_->isVisible = false;
}

void OpenMenu::forget() {
    // A holder with a menu goes when that has closed. An empty one would be filled at a place that nothing follows.
    if (!hasContent()) display::remove(holder_);
    holder_ = {};
}
