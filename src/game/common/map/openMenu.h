#pragma once

#include "game/common/map/tileMap.h"

/// The menu that stands over a tile of a map, and moves along with it.
class OpenMenu {
public:
    /// Whether there is one, and its content has arrived.
    bool hasContent() const { return display::exists(holder_) && holder_->numChildren() > 0; }

    /// Puts it into the map. `anchor` is in the coordinates of the scroll group.
    void show(const Shared<TileMapObject>& map, const Group& holder, Point anchor);
    /// Taps the element, and shows the menu that it gives.
    void showFor(const Shared<TileMapObject>& map, const MapElement& element);
    /// After the map has moved. A menu that has left the screen is closed.
    void follow(const TileMapObject& map);
    void hide();
    void forget();

private:
    Group holder_;
    Point anchor_;
};
