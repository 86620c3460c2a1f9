#pragma once

#include "game/rules/mapTile.h"
#include "ui/widgets/labels.h"

namespace mapUiMod {

/// Shows the tile at the centre of the view. A tap asks for a tile to go to.
class CoordinateBox : public display::GroupObject {
public:
    void build(Point place);
    void setCoordinateTxt(MapTile tile);

private:
    Text columnText_;
    Text rowText_;
};

Shared<CoordinateBox> createCoordinateSearch(const Group& parent, Point place);

}  // namespace mapUiMod
