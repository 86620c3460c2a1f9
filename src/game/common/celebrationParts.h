#pragma once

#include <functional>
#include <string>
#include <vector>

#include "game/common/headMod.h"
#include "game/rules/goodsRecords.h"
#include "platform/display.h"
#include "platform/timer.h"
#include "ui/media/imageRef.h"

/// What the celebrations are built from. Every part moves by tweens, and so stops with its screen.
namespace celebration {

/// The HUD's bag button, to which awards fly.
inline constexpr Point bagButton{460, SCREEN_H - 50};

/// A screen above all scenes, on a mask that lets nothing through.
class ScreenObject : public display::GroupObject {
public:
    Object mask;

    void build(double maskAlpha = 0.9);
    /// Runs `onClosing`, and a moment later removes the screen and runs `onGone`. Only the first call counts.
    void close(const std::function<void()>& onClosing = {}, std::function<void()> onGone = {});

private:
    bool isClosing_ = false;
};
using Screen = Shared<ScreenObject>;

Screen newScreen(double maskAlpha = 0.9);

/// From small and faint to its present scale.
void growIn(const Object& object, Millis time, std::function<void()> onGrown = {});

Object addAwardLight(const Group& parent, Point position, double scale);
Object addTurningLight(const Group& parent, Point position);
/// Stars over the half screen above `bottomCenter`.
Group addStarField(const Group& parent, Point bottomCenter = SCREEN_CENTER);

/// Lettering, and a light copy of it that shows only where a gleam passes. The frames are `name` with "_1" and "_2".
/// The gleam is the mask picture at the given scale.
struct GleamScale {
    double across = 0.5;
    double high = 1;
};

class GleamingTitleObject : public display::GroupObject {
public:
    void build(const ImageRef& name, GleamScale scale);
    void startSweep();
    /// The gleam steps 4 points every 10 ms from its start to 200 and begins again, on a timer that the title owns.
    timer::Handle stepSweep();

private:
    Image light_;
};
using GleamingTitle = Shared<GleamingTitleObject>;

GleamingTitle addGleamingTitle(const Group& parent, Point position, const ImageRef& name, GleamScale scale = {});
/// The same on its ribbon.
GleamingTitle addShineTitle(const Group& parent, Point position, const ImageRef& name);

/// The lord's sect; 1 when it is none of the first `sectCount`.
int lordSect(int sectCount = 8);
/// The upper half of the sect's figure, rising from behind a ribbon at that place.
Image addLordFigure(const Group& parent, Point ribbon);
/// The lord's whole figure centred at that place, seen through the level-up mask moved by that offset from the
/// figure's centre.
Image addMaskedFigure(const Group& parent, Point place, Point maskOffset);

struct LevelLineOptions {
    Group parent;
    Point position;
    int oldLevel = 0;
    int newLevel = 0;
    std::string word = "lv";
    std::string digitSet = "lv_up";
    double step = 25;
};

/// "Lv 4 → Lv 5", centred.
Group addLevelLine(const LevelLineOptions& options);

/// A gain in bold green.
Text addGainText(const Group& parent, Point leftEdge, const std::string& text);

/// The icon of an award with its name beneath, both hidden.
struct AwardCell {
    Object icon;
    Text name;
};

/// Three to a row, the rows 200 apart, whatever their number. `looks` are the awards as their icons show them.
std::vector<AwardCell> addAwardCells(const Group& parent, const Awards& awards, const Awards& looks, Point firstCell,
                                     double pitch = 180);
/// Shows the cells one by one. `onShown` runs at once when there are none.
void revealCells(const std::vector<AwardCell>& cells, Millis interval, const std::function<void()>& onShown);

}  // namespace celebration
