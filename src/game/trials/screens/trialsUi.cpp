// The cloud cover, the chapter scroll, the challenge offer and the guide arrow.
#include "game/trials/screens/trialsUi.h"

#include <fmt/format.h>

#include <array>
#include <cmath>
#include <numbers>

#include "core/globals.h"
#include "core/tables/getSettingMod.h"
#include "game/common/costDialog.h"
#include "game/common/dialogParts.h"
#include "game/rules/runtimeLookups.h"
#include "game/shop/model/goodsMod.h"
#include "game/shop/model/itemRequests.h"
#include "game/shop/model/vipMod.h"
#include "game/trials/model/trialsRequests.h"
#include "platform/shapes.h"
#include "platform/tween.h"
#include "ui/media/imageMod.h"
#include "ui/media/musicMod.h"
#include "ui/widgets/maskLayer.h"
#include "ui/widgets/placement.h"
#include "ui/widgets/popups.h"
#include "ui/widgets/toast.h"

namespace trialsUi {
namespace {

constexpr Size cloudSize{128, 128};
// Scaled up, a cloud is a square of 128 x 16 = 2048 units, and two of them from opposite corners
// cover the screen.
constexpr double cloudScale = 16;
constexpr Millis cloudTime = 100ms;
constexpr auto arrowTag = "trialsDownArrow";
constexpr double scrollDrop = 970;
constexpr Millis bobTime = 1000ms;

/// Down in the first half of the time, and back up in the second.
double downAndBack(double t) {
    // As an easing it gives 0 at the start, 1 at half time and 0 at the end, so a repeated tween
    // joins up without a jump.
    return (1 - std::cos(2 * std::numbers::pi * t)) / 2;
}

// One pair and one mask serve all the screens. The handles can outlive their display objects,
// hence the display::exists checks before reuse.
struct Clouds {
    Image turned;  ///< Comes from the top right.
    Image upright;
    Shape mask;
};

Clouds clouds;
Group arrow;
// Kept apart from the arrow's picture, so the picture can be removed and made again without losing
// the place that it points to.
std::optional<trialsMod::Place> arrowTarget;

// The anchor is the bottom left corner, so an upright cloud reaches up and right from its
// position. Turned by 180 degrees, the same picture serves for the opposite corner.
Image newCloud(double rotation) {
    auto cloud = uiMod::anchored(imageMod::create(globalGroup(), "uncompressed", 1, "cloud_left"), Anchor::bottomLeft);
    cloud->setSize(cloudSize);
    cloud->setScale(cloudScale, cloudScale);
    cloud->rotation = rotation;
    cloud->swallowInput();
    return cloud;
}

bool haveClouds() {
    return display::exists(clouds.turned) && display::exists(clouds.upright);
}

// Clearing the handle lets the next trialsChangeEffectShow() make a fresh mask. Calling it without
// a mask does no harm.
void removeMask() {
    if (clouds.mask) clouds.mask->removeSelf();
    clouds.mask = nullptr;
}

}  // namespace

// Can be called again while the clouds exist: it reuses them and starts the closing move afresh.
// The callback runs about 200ms after the call, 100ms of delay and 100ms of movement.
void trialsChangeEffectShow(std::function<void()> onCovered) {
    if (!haveClouds()) {
        clouds.turned = newCloud(180);
        clouds.upright = newCloud(0);
    }
    if (!display::exists(clouds.mask)) {
        clouds.mask = uiMod::createTouchBlocker(globalGroup());
        clouds.mask->alpha = 0.01;
    }
    for (const auto& cloud : {clouds.turned, clouds.upright}) {
        // Stops a parting that may still be under way, which would pull the clouds against the new
        // move. They also come to the front, above whatever has joined the global group since.
        tween::cancel(cloud);
        cloud->toFront();
    }
    clouds.turned->setPosition(SCREEN_W + 1200, -900);
    clouds.upright->setPosition(-1200, SCREEN_H + 900);
    const auto ease = easing::outSine;
    tween::to(clouds.turned, {.time = cloudTime, .delay = cloudTime, .x = SCREEN_W + 600, .y = -100, .easing = ease});
    // Both clouds take the same time, so one of them carries the callback and it runs once.
    tween::to(clouds.upright, {.time = cloudTime,
                               .delay = cloudTime,
                               .x = -600,
                               .y = SCREEN_H + 100,
                               .easing = ease,
                               .onComplete = std::move(onCovered)});
}

// Each cloud crosses the screen to the corner opposite its own, after 500ms of waiting and in
// 100ms. The images stay alive out of sight for the next closing. True means that there were no
// clouds, and `onGone` is then not called.
bool trialsChangeEffectHide(std::function<void()> onGone) {
    if (!haveClouds()) return true;
    constexpr Millis wait = 500ms;
    tween::to(clouds.turned, {.time = cloudTime, .delay = wait, .x = -1900, .y = SCREEN_H + 1900});
    tween::to(clouds.upright, {.time = cloudTime,
                               .delay = wait,
                               .x = SCREEN_W + 1900,
                               .y = -1900,
                               .onComplete = [onGone = std::move(onGone)] {
                                   // The mask goes first, so that whatever `onGone` opens can be
                                   // tapped at once.
                                   removeMask();
                                   if (onGone) onGone();
                               }});
    return false;
}

void trialsChangeEffectClean() {
    // Loops over pointers to the handles, because the handles themselves must be cleared and not
    // copies of them.
    for (auto* cloud : {&clouds.turned, &clouds.upright}) {
        if (*cloud) (*cloud)->removeSelf();
        *cloud = nullptr;
    }
    removeMask();
}

Group createChapterInfo(int chapter, Millis delay) {
    auto group = display::newGroup(globalGroup());
    auto mask = uiMod::createMaskLayer({.parent = group, .alpha = 0.7});
    auto window = display::newGroup(group, SCREEN_CENTER);
    auto picture = display::newImage(window, fmt::format("assets/unpack/bg/trials_chapter_describe{}.jpg", chapter));
    window->setMask("assets/unpack/other/trials_scroll_mask.png");
    // The rods stand at the picture's upper and lower edges. The window is centred on the screen,
    // so y = 0 within it matches HALF_H in the group.
    const double half = picture->height() / 2;
    imageMod::create(group, "other", 1, "trials_scroll_top", {HALF_W, HALF_H - half});
    auto bottomRod = imageMod::create(group, "other", 1, "trials_scroll_top", {HALF_W, HALF_H + half});
    // The picture and its lower rod drop into place, as if the scroll unrolled downwards.
    picture->y = -scrollDrop;
    // The rod starts as far above its goal as the picture does and takes the same time, so it
    // stays on the picture's lower edge. With a picture 600 high it moves from HALF_H - 670 to
    // HALF_H + 300.
    bottomRod->y -= scrollDrop;
    // Shared by the tween and the tap handler, both of which outlive this call. Taps before the
    // scroll is open are ignored.
    auto unrolled = std::make_shared<bool>(false);
    tween::to(picture, {.time = 300ms, .delay = delay, .y = 0});
    tween::to(bottomRod,
              {.time = 300ms, .delay = delay, .y = HALF_H + half, .onComplete = [unrolled] { *unrolled = true; }});
    mask->onTap([group, unrolled] {
        if (!*unrolled) return;
        musicMod::play(sounds::tabClick);
        group->removeSelf();
    });
    return group;
}

// offerChallenge() picks the branch. When the challenges are full nothing opens and neither
// callback runs; `onClose` serves the purchase and `afterUse` the item.
void showBuyAtkNumBox(std::function<void()> onClose, std::function<void()> afterUse) {
    const auto offer = trialsMod::offerChallenge();
    if (offer.kind == trialsMod::ChallengeOffer::Kind::full) return;
    if (offer.kind == trialsMod::ChallengeOffer::Kind::buy) {
        gameUiMod::showCostGameGoldDialog({.costNum = offer.price,
                                           .title = "购   买",
                                           .desc = "是否购买1点挑战次数?",
                                           .okListener = [] { trialsMod::confirmChallengePurchase(); },
                                           .closeListener = std::move(onClose)});
        return;
    }
    const auto item = logicMod::getItemInfo(enums::goodsType::VALUE_ITEM, trialsMod::challengeItemId);
    const std::string name =
        goodsMod::getNewGoodsName({.Type = enums::goodsType::VALUE_ITEM, .Id = trialsMod::challengeItemId, .Count = 1});
    const auto use = [afterUse] {
        // A caller that goes on with the challenge at once shows no gain for it.
        itemRequests::use(
            enums::goodsType::VALUE_ITEM, trialsMod::challengeItemId, 1,
            [afterUse](const ItemUseReply&) {
                if (afterUse) afterUse();
            },
            /*noEffect=*/afterUse != nullptr);
    };
    // Made without a parent and handed to the confirm dialog as its content. The captions stand 40
    // apart, from HALF_H - 130 for the first to HALF_H - 10 for the fourth.
    auto lines = display::newGroup();
    const std::array<std::string, 4> texts{"挑战次数不足!", fmt::format("是否使用{}以继续?", name), "花费 : 1",
                                           fmt::format("当前拥有 : {}", item ? item->Count : 0)};
    for (std::size_t index = 0; index < texts.size(); ++index) {
        dialogParts::addCaption(lines, {HALF_W, HALF_H - 130 + 40.0 * static_cast<double>(index)}, texts[index], 26);
    }
    gameUiMod::showConfirmDialog({.title = "使用" + name, .showG = lines, .okListener = use});
}

// Made on first use and again after a removal. The picture bobs inside the group, so a map can
// place the group without disturbing the movement.
Group getDownArrow() {
    if (display::exists(arrow)) return arrow;
    arrow = display::newGroup(globalGroup());
    auto picture = imageMod::create(arrow, "other", 1, "arrow_level_up");
    picture->rotation = 90;
    tween::to(picture, {.time = 2 * bobTime, .y = 20, .iterations = 0, .easing = downAndBack, .tag = arrowTag});
    return arrow;
}

// Stores the target and draws nothing; the overlay then tells its maps to check the arrow.
void setDownArrow(int chapter, int section) {
    arrowTarget = trialsMod::Place{chapter, section};
}

std::optional<trialsMod::Place> getDownArrowChapterSection() {
    return arrowTarget;
}

void cleanDownArrowGroup() {
    // The tween is cancelled before its picture is removed, so it isn't left moving an object that
    // is gone.
    tween::cancelTag(arrowTag);
    if (arrow) arrow->removeSelf();
    arrow = nullptr;
}

void cleanDownArrow() {
    arrowTarget.reset();
    cleanDownArrowGroup();
}

void showNotes(const NotesOptions& options) {
    auto popup = gameUiMod::showBubblePopup({.height = options.height, .title = options.title});
    double y = options.top;
    for (const auto& line : options.lines) {
        auto text = uiMod::plainText({.parent = popup->content(),
                                      .x = HALF_W - options.width / 2,
                                      .y = y,
                                      .str = line,
                                      .size = 20,
                                      .color = 10,
                                      .anchor = Anchor::topLeft,
                                      .width = options.width});
        // Uses the height after wrapping, so a long line pushes the next one down. A text 48 high
        // at y = 400 with a gap of 12 puts the next at 460.
        y += text->height() + options.gap;
    }
}

}  // namespace trialsUi
