#pragma once

#include <functional>
#include <optional>
#include <string>

#include "game/common/model/navigation.h"
#include "platform/display.h"
#include "ui/widgets/colors.h"

/// Takes the player to a building, a scene or a point of the world map.
namespace convertMod {

void goto_(const Navigation& request);
/// A world map that has to be opened is handed `x` and `y` as the fields of its parameters, which must be a `RECORD`.
/// With `openInfo`, the dialog of the fixed building on that tile opens too.
void gotoWorldMapPos(int x, int y, bool openInfo = false, std::function<void()> callback = {});
/// The world map, wherever it was left.
void gotoWorldMapPos();
void gotoAllnHeadquarters();

/// How a tile is written.
enum class TileForm { labelled = 1, comma = 2, point = 3 };

struct SkipPosOptions {
    Group parent;
    /// The tile.
    int x = 0;
    int y = 0;
    double fontSize = 24;
    int colorId1 = uiMod::palette::green;
    int colorId2 = uiMod::palette::darkBrown;
    /// A plain text in this colour instead of an outlined one.
    std::optional<int> textColorId;
    /// "X:123 Y:45", "123, 45" or "123. 45".
    TileForm style = TileForm::labelled;
    bool isNotSkip = false;
    /// Acts on a tap instead of a touch.
    bool isNotTouch = false;
    /// Before the navigation.
    std::function<void()> listener;
};

/// An underlined link to a tile, with its top left corner at its origin.
Group createSkipPos(const SkipPosOptions& options);

}  // namespace convertMod
