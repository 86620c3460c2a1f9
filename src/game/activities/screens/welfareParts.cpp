/*
 * Supplies the pieces that welfare dialogs are put together from: a frame that blocks touches, a
 * slide out of the screen, an animated recharge button, award icons with popups, and claim
 * buttons. A dialog is expected to call addFrame first, since its background covers the screen,
 * and closeDialog at the end. Icons go from addAwardIcon through addGoodsIcon, and a tap leads on
 * to showGoodsDetail and showGoodsPopup. The functions keep no state between calls. The recharge
 * button does own a timer and tweens, which run until stop is called.
 */
#include "game/activities/screens/welfareParts.h"

#include <fmt/format.h>

#include <array>

#include "base/random.h"
#include "core/common/text.h"
#include "core/globals.h"
#include "game/activities/model/welfareRules.h"
#include "game/common/awardBox.h"
#include "game/common/dialogParts.h"
#include "game/common/mainUiMod.h"
#include "game/shop/model/goodsMod.h"
#include "game/shop/sceneNames.h"
#include "platform/scene.h"
#include "platform/shapes.h"
#include "platform/timer.h"
#include "platform/tween.h"
#include "ui/media/imageMod.h"
#include "ui/media/sounds.h"
#include "ui/media/sprNewMod.h"
#include "ui/widgets/colors.h"
#include "ui/widgets/labels.h"
#include "ui/widgets/maskLayer.h"
#include "ui/widgets/popups.h"

namespace welfareParts {
namespace {

namespace palette = uiMod::palette;

// The light's path along the button: it begins at -140, and each time it has passed 160 it goes
// back to -160.
constexpr double lightStart = -140;
constexpr double lightBack = -160;
constexpr double lightEnd = 160;
constexpr double lightStep = 0.1;
// Offsets from the button's centre. The wandering star is created at the first and draws one of
// the four at random for each twinkle.
constexpr std::array<Point, 4> starPlaces{{{170, -20}, {-160, -30}, {-220, 10}, {-180, 0}}};

Millis randomMillis(int low, int high) {
    return Millis{rng::between(low, high)};
}

}  // namespace

void addFrame(const Group& dialog, const FrameOptions& options) {
    const auto background = display::newImage(dialog, options.background, SCREEN_CENTER);
    // Without this, taps on empty parts of the dialog would reach the list beneath it.
    background->swallowInput();
    // An empty path leaves out the picture and its rim, while the title and the close button are
    // still drawn. The picture is centred at 90 + 150 = 240 and the rim lies on its lower edge at
    // 390.
    if (!options.headerPath.empty()) {
        display::newImage(dialog, options.headerPath, {HALF_W, headerTop + headerHeight / 2});
        imageMod::create(dialog, "other", 1, "welfare_header_rim", {HALF_W, headerBottom});
    }
    imageMod::create(dialog, "other", 1, "welfare_title_bg", {HALF_W, titleY});
    uiMod::strokeText({.parent = dialog,
                       .x = HALF_W,
                       .y = titleY,
                       .str = options.title,
                       .size = 32,
                       .color1 = palette::title,
                       .color2 = palette::outline});
    // Added after the background, and so above it, where touches reach the button first.
    myWidget::closeButton(dialog, {SCREEN_W - 44, titleY}, options.onClose);
}

// Expects the caller to have stopped the dialog's own timers and tweens, because the dialog stays
// alive until the slide is over.
void closeDialog(const Group& dialog) {
    const auto blocker = uiMod::createTouchBlocker(globalGroup());
    // Almost invisible: it is there to take touches during the slide, not to be seen.
    blocker->alpha = 0.01;
    // The blocker keeps its own time: the dialog may go with the activities before its slide is over, and its tween
    // with it.
    timer::after(blocker, slideTime, [dialog, blocker] {
        display::remove(blocker);
        display::remove(dialog);
    });
    // Counted from where the dialog stands now, so it travels a full screen height from there.
    tween::to(dialog, {.time = slideTime, .y = dialog->y + SCREEN_H});
}

void RechargeButtonObject::build(const std::string& textPicture, double scale, std::function<void()> onRelease) {
    const auto button = myWidget::createButton({.parent = this,
                                                .defaultFile = "btn_gift",
                                                .overFile = "btn_gift_over",
                                                .audioIndex = sounds::click.index,
                                                .onRelease = std::move(onRelease)});
    imageMod::create(button, "text", 1, textPicture, {0, -4});

    light_ = display::newGroup(this);
    // Clips the strip to the button's shape, so the light is not seen beside it on its way in and
    // out.
    light_->setMask("assets/unpack/other/gift_btn_mask.png");
    const auto strip = display::newImage(light_, "assets/unpack/other/gift_btn_light.png", {lightStart, 0});
    // Held by pointer so that the speed carries over from one tick to the next and the callback
    // can reset it.
    auto step = std::make_shared<double>(lightStep);
    sweep_ = timer::every(this, 10ms, [strip, step] {
        *step += lightStep;
        // The step grows by 0.1 a tick, so the light starts slowly and speeds up: 0.2, 0.3, 0.4
        // and so on. The first crossing, 300 points from -140, takes 76 ticks, about 0.76 s.
        strip->x += *step;
        if (strip->x > lightEnd) {
            strip->x = lightBack;
            *step = lightStep;
        }
    });

    // Two stars: the first stays at {120, 26}, the second changes its place.
    for (const bool wanders : {false, true}) {
        const auto star = imageMod::create(this, "other", 1, "vip_start", wanders ? starPlaces[0] : Point{120, 26});
        stars_.push_back(star);
        twinkle(star, wanders);
    }
    setScale(scale);
}

// One twinkle: place, fade in, fade out, and then the same again from the last completion. With
// the random times and delays a round takes between 800 and 1800 ms, so the two stars fall out of
// step.
void RechargeButtonObject::twinkle(const Image& star, bool wanders) {
    if (wanders) {
        // The star moves between rounds, when it has faded out, so the jump is not seen. The draw
        // may give the same place twice running.
        const auto place = rng::pick(starPlaces);
        star->x = place.x;
        star->y = place.y;
    }
    star->setScale(0.1);
    star->alpha = 0;
    const auto fadeOut = [this, star, wanders] {
        tween::to(star, {.time = randomMillis(300, 600),
                         .delay = randomMillis(100, 300),
                         .scale = 0.1,
                         .alpha = 0,
                         .tag = "effect",
                         .onComplete = [this, star, wanders] { twinkle(star, wanders); }});
    };
    tween::to(star, {.time = randomMillis(300, 600),
                     .delay = randomMillis(100, 300),
                     .scale = 1,
                     .alpha = 1,
                     .tag = "effect",
                     .onComplete = fadeOut});
}

// A new twinkle is started only from the end of the last one, so cancelling the running tween ends
// the chain.
void RechargeButtonObject::stop() {
    timer::cancel(sweep_);
    for (const auto& star : stars_) tween::cancel(star);
}

void rechargeRoad(const Group& dialog) {
    closeDialog(dialog);
    const auto hud = mainUiMod::currentMainUi();
    // Tab 2 needs both a HUD and a gift shown on it. Without a HUD the screen opens at tab 1.
    const shopScenes::RechargeParams params{.showTabId = hud && hud->isGiftShown() ? 2 : 1};
    scenes::hideOverlay(scenes::Effect::slideDown, slideTime);
    // Hung on the global group because the dialog is removed after this same time. The wait lets
    // the activities slide out before the recharge screen slides in.
    timer::after(globalGroup(), slideTime, [params] {
        shopScenes::recharge.show(params, {.effect = scenes::Effect::slideUp, .time = slideTime});
    });
}

FramedIcon addGoodsIcon(const Group& parent, const Award& goods, Point position, std::optional<std::int64_t> count) {
    return headMod::newItemIcon({.parent = parent,
                                 .x = position.x,
                                 .y = position.y,
                                 .itemType = goods.Type,
                                 .itemId = goods.Id,
                                 .imgId = goods.ImgId,
                                 .itemLv = goods.ItemLv,
                                 .count = count});
}

void showGoodsPopup(const std::string& title, const Award& goods, const DetailLine& line) {
    const auto popup = gameUiMod::showBubblePopup({.height = 440, .title = title});
    const auto& box = popup->content();
    constexpr double top = HALF_H - 110;
    addGoodsIcon(box, goods, {150, top});
    const bool hasLine = !line.runs.empty();
    // With a detail line the name moves up 22 and the line sits 22 below, so the pair is centred
    // on the icon. A name alone is level with it.
    uiMod::plainText({.parent = box,
                      .x = 230,
                      .y = hasLine ? top - 22 : top,
                      .str = goodsMod::getNewGoodsName(goods),
                      .size = 26,
                      .color = dialogParts::headingColor,
                      .anchor = Anchor::left});
    if (hasLine) {
        uiMod::mulColorText(
            {.parent = box, .x = 230, .y = top + 22, .strs = line.runs, .colors = line.colors, .size = 22});
    }
    uiMod::plainText({.parent = box,
                      .x = 95,
                      .y = top + 80,
                      .str = goodsMod::getGoodsDesc(goods),
                      .size = 22,
                      .color = dialogParts::bodyColor,
                      .anchor = Anchor::topLeft,
                      .width = 450});
}

void showGoodsDetail(const Award& goods, bool showsCount) {
    const DetailLine count{{"数量 : ", std::to_string(goods.Count)}, {dialogParts::bodyColor, dialogParts::bodyColor}};
    showGoodsPopup("道具详情", goods, showsCount ? count : DetailLine{});
}

void showRules(const std::string& title, const std::vector<std::string>& lines, double height) {
    // Makes 21 Chinese characters to a line.
    constexpr double lineWidth = 42;  // display units: a Chinese character is 2
    constexpr double linePitch = 32;
    const auto popup = gameUiMod::showBubblePopup({.height = height, .title = title});
    // Follows the popup's height to start 110 below its top edge: a height of 480 gives HALF_H -
    // 130.
    double y = HALF_H - height / 2 + 110;
    for (const auto& rule : lines) {
        for (const auto& line : common::cut(rule, lineWidth)) {
            uiMod::plainText({.parent = popup->content(),
                              .x = 80,
                              .y = y,
                              .str = line,
                              .size = 22,
                              .color = dialogParts::bodyColor,
                              .anchor = Anchor::left});
            y += linePitch;
        }
        // A little extra space sets the rules apart: one that wraps to two lines takes 2 * 32 + 8
        // = 72.
        y += 8;
    }
}

FramedIcon addAwardIcon(const AwardIconOptions& options) {
    const Award award = welfareRules::toAward(options.goods, options.business);
    const auto icon = addGoodsIcon(options.parent, award, options.position, award.Count);
    icon->setScale(options.scale);
    if (options.mayGlow && welfareRules::glows(award.Type, welfareRules::goodsLevel(options.goods, options.business))) {
        // Slightly larger than the icon, so that it shows around the edge: at the usual scale of
        // 0.8 the glow gets 0.88.
        addGlow(options.parent, options.position, "activity_award_effect", options.scale * 1.1);
    }
    if (options.opensDetail) {
        // Takes its own copy of the award, since the options are gone by the time the player taps.
        icon->onTap([award] {
            showGoodsDetail(award);
            return true;
        });
    }
    return icon;
}

void addGlow(const Group& parent, Point position, std::string_view sprite, double scale) {
    const auto glow = sprNewMod::playSprite(parent, sprite, position, {.time = 1000ms, .loopCount = 0});
    glow->setScale(scale);
}

ImageButton addClaimButton(const Group& parent, Point position, ClaimLook look, int sound,
                           std::function<void()> onRelease) {
    const auto button = myWidget::textButton({.parent = parent,
                                              .x = position.x,
                                              .y = position.y,
                                              .text = "领   取",
                                              .isRed = look == ClaimLook::red,
                                              .scaleNum = 2.4,
                                              .audioIndex = sound,
                                              .isGray = look == ClaimLook::inert,
                                              .onRelease = std::move(onRelease)});
    // Painted grey afterwards and not through isGray, so the button still works: it plays its
    // sound and runs onRelease. The inert look goes through isGray instead.
    if (look == ClaimLook::grey) uiMod::setFillColor(button);
    return button;
}

void showClaimed(const Awards& awards, const Business& business, std::function<void()> onClosed) {
    gameUiMod::show_awardBox({.itemList = awards, .closeListener = std::move(onClosed), .business = business});
}

}  // namespace welfareParts
