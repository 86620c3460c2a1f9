#include <gtest/gtest.h>

#include "core/tables/clientSetting.h"
#include "game/hud/screens/hudParts.h"
#include "platform/texture.h"

namespace {

/// The map is dragged no further than puts its point 1080 at the screen's right edge, and lies 50 points down.
constexpr double farthestRight = 1080;
constexpr double mapTop = 50;
/// The HUD's round buttons on the right, with the labels under them, reach this far left.
constexpr double columnLeft = hud::rightColumnX - 56;
/// Where the alliance's top bar ends.
constexpr double topBarBottom = 150;

// The storehouse and the mystery realm stand where the map's own layout puts them: dragged to its right edge, the
// map shows them whole, left of the HUD's column of buttons, and below its top bar.
TEST(AllianceMapLayout, TheSpotsPlacedFreelyStandClearOfTheHud) {
    const auto& spots = clientSetting->allianceBuilding;
    for (const int spot : {4, 5}) {
        const auto& row = spots.at(static_cast<std::size_t>(spot - 1));
        SCOPED_TRACE(row.pic);
        const auto picture = display::Texture::find("assets/unpack/buildings/" + row.pic);
        ASSERT_TRUE(picture);
        const double right = row.xPos + picture->width() / 2.0 - (farthestRight - SCREEN_W);
        const double top = row.yPos - picture->height() / 2.0 + mapTop;
        EXPECT_LE(right, columnLeft);
        EXPECT_GE(top, topBarBottom);
    }
}

}  // namespace
