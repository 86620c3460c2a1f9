#pragma once

#include <functional>
#include <string>
#include <vector>

#include "game/common/map/mapPopup.h"
#include "game/rules/mapPoint.h"

namespace positionInfoDialog {

struct MenuButton {
    /// A frame of the "button" sheet.
    std::string img;
    std::string txtLabel;
    std::function<void()> onRelease;
};

/// Where the buttons hang, in order.
using MenuLayout = std::vector<Point>;
/// Three buttons closer together than usual.
inline const MenuLayout narrowLayout{{-90, 100}, {0, 120}, {90, 100}};

/// A title box above a point of the map, and an arc of buttons below it. Each part grows out of the point as it is
/// added. The actions of its buttons may capture the menu.
class PointMenuObject : public MapPopupObject {
public:
    /// Whether the backdrop stays where it is while it shrinks away.
    bool shrinksInPlace = false;

    /// The backdrop and the buttons lie `drop` lower than usual.
    void build(double drop = 0);
    /// Without a layout, the usual one for their number.
    void addButtons(const std::vector<MenuButton>& buttons, MenuLayout layout = {});
    Group addTitleBox(double boxY = -80);
    /// The star on the title box that bookmarks the tile.
    void addFavoriteStar(MapTile tile, const std::string& remark);
    /// Lights the tile up.
    void addHighlight();
    void close() override;

private:
    double drop_ = 0;
    bool isClosing_ = false;
    Image backdrop_;
    Image titleFrame_;
    Group titleBox_;
    Object highlight_;
    std::vector<Group> buttons_;
};
using PointMenu = Shared<PointMenuObject>;

PointMenu newPointMenu(double drop = 0);
/// "X:12 Y:34"
std::string coordinateText(MapTile tile);
/// A line of a title box in gold, outlined.
void addTitleLine(const Group& titleBox, const std::string& text, Point center = {});
/// The same without the outline.
void addPlainTitleLine(const Group& titleBox, const std::string& text, Point center);

}  // namespace positionInfoDialog
