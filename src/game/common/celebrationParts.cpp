/*
 * Supplies the parts that celebration screens are assembled from: the masked screen itself,
 * lights, stars, gleaming titles, the lord's figure, level lines and award cells. A caller opens a
 * screen with newScreen, adds parts to it as children and ends it with close(). Award cells take
 * two steps: addAwardCells lays them out hidden, and revealCells then grows the icons in turn and
 * uncovers the names. The figures depend on the role's sect in the runtime data, read when they
 * are created.
 */
#include "game/common/celebrationParts.h"

#include <fmt/format.h>

#include <algorithm>

#include "base/random.h"
#include "core/globals.h"
#include "core/runtime/runtime.h"
#include "game/common/goodsIcon.h"
#include "game/shop/model/goodsMod.h"
#include "platform/sprite.h"
#include "platform/timer.h"
#include "ui/media/chain.h"
#include "ui/media/imageMod.h"
#include "ui/widgets/digits.h"
#include "ui/widgets/grid.h"
#include "ui/widgets/labels.h"
#include "ui/widgets/maskLayer.h"

namespace celebration {
namespace {

// Mask offset at which both kinds of sweep begin, left of the lettering's centre.
constexpr double gleamStart = -180;

// Shrinks the star to half size and back, then calls itself from the completion callback. Each
// round draws new durations of 200 to 600 ms, so the stars do not pulse in step.
void twinkle(const Object& star) {
    animations::chain(star,
                      {{.time = Millis(rng::between(200, 600)), .scale = 0.5, .alpha = 0.7},
                       {.time = Millis(rng::between(200, 600)), .scale = 1, .alpha = 1}},
                      {}, [star] { twinkle(star); });
}

}  // namespace

void ScreenObject::build(double maskAlpha) {
    mask = uiMod::createMaskLayer({.parent = this, .width = 3 * SCREEN_W, .height = 3 * SCREEN_H, .alpha = maskAlpha});
}

void ScreenObject::close(const std::function<void()>& onClosing, std::function<void()> onGone) {
    // The flag is set before onClosing runs, so a close() made from inside onClosing returns here.
    if (std::exchange(isClosing_, true)) return;
    // The callback holds its own reference to the screen, which keeps the object alive through
    // removeSelf() and until onGone has run.
    timer::after(this, 10ms, [screen = Group(this), onGone = std::move(onGone)] {
        screen->removeSelf();
        animations::notify(onGone);
    });
    animations::notify(onClosing);
}

Screen newScreen(double maskAlpha) {
    return display::make<ScreenObject>(globalGroup(), maskAlpha);
}

void growIn(const Object& object, Millis time, std::function<void()> onGrown) {
    // Cells from addAwardCells arrive hidden. The tween starts from the given values and ends at
    // the object's present ones, so set the final scale before calling this.
    object->isVisible = true;
    tween::from(
        object,
        {.time = time, .scale = 0.3, .alpha = 0.5, .easing = easing::outBack, .onComplete = std::move(onGrown)});
}

Object addAwardLight(const Group& parent, Point position, double scale) {
    const auto frames =
        display::Frame::ofFile("assets/unpack/sprites/other/award_light.png", display::Texture::Use::sheet)
            .grid({239, 239}, 8);
    const auto sequences = std::make_shared<const std::vector<display::Sequence>>(
        1, display::Sequence{.name = "all", .frames = frames, .time = 1800ms});
    const Sprite light = display::newSprite(parent, sequences, position);
    light->setScale(scale);
    light->play();
    return light;
}

Object addTurningLight(const Group& parent, Point position) {
    const Image light = imageMod::create(parent, "uncompressed", 1, "award_light_2", position);
    light->setScale(3);
    tween::to(light, {.time = 9s, .rotation = 360, .iterations = 0});
    return light;
}

Group addStarField(const Group& parent, Point bottomCenter) {
    constexpr int reach = HALF_W - 50;
    constexpr int height = HALF_H - 50;
    const Group field = display::newGroup(parent, bottomCenter);
    for (int left = rng::between(8, 10); left > 0; --left) {
        const Image star = imageMod::create(field, "other", 1, "vip_start");
        // Negative y is upwards: the stars spread to both sides of bottomCenter but not below it.
        star->setPosition(rng::between(-reach, reach), rng::between(-height, 0));
        twinkle(star);
    }
    return field;
}

void GleamingTitleObject::build(const ImageRef& name, GleamScale scale) {
    imageMod::create(this, name.pack, name.index, name.name + "_1");
    // Added after the plain frame, so the light copy lies over it and shows through the mask.
    light_ = imageMod::create(this, name.pack, name.index, name.name + "_2");
    light_->setMask("assets/unpack/other/role_mask.png");
    light_->maskScaleX = scale.across;
    light_->maskScaleY = scale.high;
    light_->maskX = gleamStart;
}

void GleamingTitleObject::startSweep() {
    // From -180 to 204 is 384 points in 960 ms, the same pace as the 4 points per 10 ms of
    // stepSweep().
    tween::to(light_, {.time = 960ms, .maskX = 204, .iterations = 0});
}

timer::Handle GleamingTitleObject::stepSweep() {
    constexpr double gleamEnd = 200;
    constexpr double gleamStep = 4;
    const Image light = light_;
    // The step from 196 reaches 200, which is not yet past the end; the next gives 204 and resets
    // to -180. One pass is therefore 96 ticks, or 960 ms.
    return timer::every(this, 10ms, [light] {
        light->maskX += gleamStep;
        if (light->maskX > gleamEnd) light->maskX = gleamStart;
    });
}

GleamingTitle addGleamingTitle(const Group& parent, Point position, const ImageRef& name, GleamScale scale) {
    const auto title = display::make<GleamingTitleObject>(parent, name, scale);
    title->setPosition(position);
    return title;
}

GleamingTitle addShineTitle(const Group& parent, Point position, const ImageRef& name) {
    const auto title = addGleamingTitle(parent, position, name);
    // The title's frames already exist at this point, so the ribbon has to be sent behind them.
    imageMod::create(title, "box", 1, "box_top_1")->toBack();
    return title;
}

int lordSect(int sectCount) {
    const int sect = runtime::data::Role.RegionId;
    // With eight sects, 3 stays 3, while 0 and 9 both become 1, so the result can be used in a
    // file name or, less one, as an index.
    return sect >= 1 && sect <= sectCount ? sect : 1;
}

Image addLordFigure(const Group& parent, Point ribbon) {
    // The heroes do not stand in the middle of their pictures.
    constexpr std::array<double, 8> xBySect{85, 110, 70, 85, -50, 88, 50, 45};
    // lordSect() gives 1 to 8 by default, which matches the eight offsets. A higher default needs
    // more entries, since at() throws past the end.
    const int sect = lordSect();
    const Point offset{xBySect.at(sect - 1), 20};
    const Image figure =
        display::newImage(parent, fmt::format("assets/unpack/role/role_whole_{}.png", sect), ribbon + offset);
    figure->setMask("assets/unpack/other/lv_up_role_mask.png");
    figure->maskScaleX = figure->maskScaleY = 13;
    // Cancels the figure's shift so that the mask stays centred on the ribbon: for sect 5 the
    // figure moves 50 left and its mask 50 right.
    figure->maskX = -offset.x;
    figure->maskY = 330;
    return figure;
}

Image addMaskedFigure(const Group& parent, Point place, Point maskOffset) {
    const Image figure =
        display::newImage(parent, fmt::format("assets/unpack/role/role_whole_{}.png", lordSect()), place);
    figure->setMask("assets/unpack/other/lv_up_role_mask.png");
    figure->maskScaleX = figure->maskScaleY = 13;
    figure->maskX = maskOffset.x;
    figure->maskY = maskOffset.y;
    return figure;
}

Group addLevelLine(const LevelLineOptions& options) {
    const Group line = display::newGroup(options.parent, options.position);
    line->anchorChildren = true;
    double x = 0;
    // Places a piece by its left edge at x and moves x past it with a gap of 5. After a first
    // piece 40 wide, the second starts at 45.
    const auto append = [&x](const Object& piece) {
        uiMod::setAnchor(piece, Anchor::left);
        piece->x = x;
        x += piece->width() + 5;
    };
    const auto appendLevel = [&](int level) {
        append(imageMod::create(line, "other", 1, options.word));
        // A negative level is drawn as 0.
        append(uiMod::numberUsingImage(
            {.parent = line, .value = std::max(level, 0), .set = options.digitSet, .step = options.step}));
    };
    appendLevel(options.oldLevel);
    append(imageMod::create(line, "other", 1, "next"));
    appendLevel(options.newLevel);
    return line;
}

Text addGainText(const Group& parent, Point leftEdge, const std::string& text) {
    return uiMod::plainText({.parent = parent,
                             .x = leftEdge.x,
                             .y = leftEdge.y,
                             .str = text,
                             .size = 27,
                             .color = 16,
                             .anchor = Anchor::left,
                             .isBold = true});
}

std::vector<AwardCell> addAwardCells(const Group& parent, const Awards& awards, const Awards& looks, Point firstCell,
                                     double pitch) {
    constexpr int columns = 3;
    constexpr double rowPitch = 200;
    std::vector<AwardCell> cells;
    // looks must be at least as long as awards, as looks.at(i) throws otherwise. The icon comes
    // from looks and the name from awards, so the two may differ for one cell.
    for (std::size_t i = 0; i < awards.size(); ++i) {
        const Point place = uiMod::Grid{firstCell, {pitch, rowPitch}, columns}.at(static_cast<int>(i));
        const auto [icon, name] = goodsMod::addAwardCell({.parent = parent,
                                                          .x = place.x,
                                                          .y = place.y,
                                                          .goods = looks.at(i),
                                                          .name = goodsMod::getNewGoodsName(awards.at(i)),
                                                          .nameSize = 24,
                                                          .nameColor = 13});
        icon->isVisible = name->isVisible = false;
        cells.push_back({icon, name});
    }
    return cells;
}

void revealCells(const std::vector<AwardCell>& cells, Millis interval, const std::function<void()>& onShown) {
    // onShown is called directly, here and after the last cell, so it must not be an empty
    // function.
    if (cells.empty()) return onShown();
    for (std::size_t i = 0; i < cells.size(); ++i) {
        const auto onGrown = [name = cells[i].name, isLast = i + 1 == cells.size(), onShown] {
            name->isVisible = true;
            if (isLast) onShown();
        };
        const Object icon = cells[i].icon;
        // Each icon starts as the one before finishes growing. Three cells at 200 ms start at 0,
        // 200 and 400 ms, and onShown follows at about 600 ms.
        timer::after(icon, interval * i, [icon, interval, onGrown] { growIn(icon, interval, onGrown); });
    }
}

}  // namespace celebration
