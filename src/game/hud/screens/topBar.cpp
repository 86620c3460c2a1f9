/*
 * Draws the player's resources, VIP level, portrait, bars and fight power from the shared role
 * data. `build` creates the parts and fills them at once; afterwards `updateElement` refreshes the
 * bars, levels and amounts, while the fight power and the portrait have updates of their own, the
 * former also handed to `fightPowerMod` as a callback. The last drawn levels and power are
 * remembered, which spares needless redraws and tells the power animation where to start counting.
 * What hangs under `details_` is hidden as one.
 */
#include "game/hud/screens/topBar.h"

#include <fmt/format.h>

#include "core/runtime/runtime.h"
#include "game/city/model/buildingOutput.h"
#include "game/city/sceneNames.h"
#include "game/common/fightBox.h"
#include "game/common/headCards.h"
#include "game/hud/screens/hudParts.h"
#include "game/role/model/fightPowerMod.h"
#include "game/role/model/titleMod.h"
#include "game/role/sceneNames.h"
#include "game/rules/numberText.h"
#include "game/rules/resourceOrder.h"
#include "game/rules/rounding.h"
#include "game/rules/runtimeLookups.h"
#include "game/rules/tableLookups.h"
#include "game/shop/model/vipMod.h"
#include "game/shop/sceneNames.h"
#include "platform/tween.h"
#include "ui/media/imageMod.h"
#include "ui/media/musicMod.h"
#include "ui/media/sprNewMod.h"
#include "ui/media/textEffects.h"
#include "ui/widgets/buttons.h"

namespace hud {
namespace {

using runtime::data::Role;
using scenes::Effect::slideUp;

/// Where the resource flights aim.
constexpr double stripY = 20;
constexpr Point headPlace{62, 110};
/// What takes a tap on the head besides its picture: up to the VIP plate.
constexpr Bounds headReach{20, 41, 80, 80};
constexpr Point powerPlace{38, 0};
constexpr double levelY = 162;
constexpr double levelDigitStep = 12;
constexpr double fullStamina = 20;

struct ResourceSlot {
    double iconX;
    double rightEdge;
};

// The right edges must rise from left to right, because `resourceIndexAt` takes the first one
// beyond the finger. There must also be a slot for each resource drawn by `addResources`.
constexpr std::array<ResourceSlot, 4> resourceSlots{{{150, 255}, {270, 375}, {390, 495}, {510, 655}}};

/// From 1; 0 beyond the last.
int resourceIndexAt(double x) {
    // A finger at x = 300 is past 255 but short of 375, so the result is 2. The space left of a
    // slot counts as part of it, and 655 itself already gives 0.
    const auto slot = std::ranges::find_if(resourceSlots, [x](const auto& each) { return x < each.rightEdge; });
    return slot == resourceSlots.end() ? 0 : static_cast<int>(slot - resourceSlots.begin()) + 1;
}

void playTapMark(const Group& parent, Point onScreen) {
    sprNewMod::playSprite(parent, "current_location", parent->contentToLocal(onScreen), {.time = 400ms, .loopCount = 1})
        ->setScale(0.7);
}

// An empty bar hides its filling altogether instead of drawing it at scale zero.
void fillBar(const ProgressBar& bar, double share) {
    bar->setBarInsideVisible(share > 0);
    bar->setBarScale(share);
}

void showPowerBreakdown() {
    playerCard::request(runtime::getRoleGuid(), gameUiMod::createFightBox);
}

}  // namespace

void TopBar::build() {
    details_ = display::newGroup(this);
    addLord();
    addRecharge();
    addFightPower();
    addResources();
    // The head's touch reaches over the strip's lower edge, where the guides point at it.
    details_->toFront();
    // Added after `toFront`, so that the plate is drawn above the details.
    addVip();

    updateElement();
    updateHeadImg();
    updateTxtFightPower();
    fightPowerMod::setTopBar(this, [this] { updateTxtFightPower(); });
}

void TopBar::addResources() {
    // The release callback receives no position, so the other two callbacks note the finger's
    // latest point here. The shared pointer keeps the point alive for as long as the callbacks
    // exist, well after this method has returned.
    const auto finger = std::make_shared<Point>();
    const auto openDetails = [this, finger] {
        playTapMark(this, *finger);
        openScreen(cityScenes::resourceInfo, slideUp, 300ms, {.showIndex = resourceIndexAt(finger->x)});
    };
    myWidget::createButton({.parent = this,
                            .x = HALF_W,
                            .defaultFile = "btn_main_ui_res",
                            .anchor = Anchor::top,
                            .audioIndex = sounds::commonClick.index,
                            .onBegan = [finger](const TouchEvent& event) { *finger = event.point(); },
                            .onMoved = [finger](const TouchEvent& event, bool) { *finger = event.point(); },
                            .onRelease = openDetails});

    for (const int type : resourceType::displayOrder) {
        if (type == resourceType::crystal) continue;
        // The number of labels made so far picks the slot, so the skipped crystal leaves no gap in
        // the row.
        const double x = resourceSlots.at(amounts_.size()).iconX;
        imageMod::create(this, "other", 1, fmt::format("small_res_{}", type), {x, stripY})->setSize({38, 38});
        const auto label = uiMod::strokeText({.parent = this, .x = x + 23, .y = stripY, .anchor = Anchor::left});
        amounts_.push_back({type, label});
    }
}

void TopBar::addVip() {
    const auto plate = imageMod::create(this, "box", 1, "box_vip_bg", {62, stripY});
    // The label and the digits have a group apart from the plate, so `updateVip` can tint them
    // without touching the plate.
    vipMark_ = display::newGroup(this, plate->position());
    imageMod::create(vipMark_, "other", 1, "vip", {-17, 0})->setScale(0.8);
    vipDigits_ =
        uiMod::numberUsingImage({.parent = vipMark_, .x = 27, .set = "num_vip", .step = 15, .groupAnchorX = 0.5});

    plate->onTouch([] {});
    plate->onTap([this](const TapEvent& event) {
        musicMod::play(sounds::tabClick);
        playTapMark(this, event.point());
        openScreen(shopScenes::vip, slideUp, 400ms);
    });
}

void TopBar::addLord() {
    const auto frame = imageMod::create(details_, "box", 1, "box_main_ui_head", {2, 50});
    uiMod::anchored(frame, Anchor::topLeft)->swallowInput();
    const auto addBar = [this](double y, const char* name) {
        return gameUiMod::createCutProgressBar({.parent = details_, .x = 148, .y = y, .barType = 10, .barName = name});
    };
    experience_ = addBar(76, "bar_blue");
    stamina_ = addBar(102, "bar_green");

    // The tap handler belongs to the group and not to the picture, so it outlives `updateHeadImg`,
    // which throws away the group's children.
    head_ = display::newGroup(details_, headPlace);
    gameUiMod2::btnClick({.target = head_,
                          .finishListener = [] { openScreen(roleScenes::roleInfo, slideUp, 300ms); },
                          .musicType = sounds::commonClick.index});
    roleRedBall_ = imageMod::create(details_, "other", 1, "num_red_point", headPlace + Point{38, -38});
    roleRedBall_->setScale(0.7);
    roleRedBall_->isVisible = false;

    imageMod::create(details_, "box", 1, "box_role_lv_bg", {headPlace.x, levelY});
    levelDigits_ = uiMod::numberUsingImage({.parent = details_,
                                            .x = headPlace.x - 10,
                                            .y = levelY,
                                            .set = "role_lv",
                                            .step = levelDigitStep,
                                            .scale = 0.68,
                                            .groupAnchorX = 0.5});
    // Its x is only provisional: `updateLevel` moves it behind the digits.
    levelMark_ = imageMod::create(details_, "other", 1, "ji", {0, levelY});
    levelMark_->setScale(0.6);
}

void TopBar::addFightPower() {
    const auto button = display::newGroup(details_, {386, 78});
    imageMod::create(button, "other", 1, "fight_power_bg");
    gameUiMod2::btnClick({.target = button, .finishListener = showPowerBreakdown, .musicType = sounds::click.index});
    // A holder of its own lets the count scale and shift the number while the button behind it
    // stays still.
    powerHolder_ = display::newGroup(button, powerPlace);
    power_ = uiMod::strokeText({.parent = powerHolder_, .size = 22, .color1 = 19, .color2 = 12});
}

void TopBar::addRecharge() {
    const auto button = newRoundButton(details_, "btn_recharge", {rightColumnX, 106},
                                       [] { openScreen(shopScenes::recharge, slideUp, 300ms); });
    ingots_ = uiMod::plainText({.parent = button, .y = 42, .size = 18, .color = 20});
}

void TopBar::updateElement() {
    updateBars();
    updateLevel();
    updateVip();
    updateAmounts();
}

// Experience of 300 out of 1200 fills a quarter of its bar, as does stamina of 5 out of 20. When
// no row for the next level is found, the experience bar shows full.
void TopBar::updateBars() {
    const auto next = logicMod::getRoleUpgradeCfg(logicMod::plusOne(Role.RoleLevel));
    fillBar(experience_, next ? static_cast<double>(Role.RoleCurrentExp) / next->NeedExp : 1);
    fillBar(stamina_, Role.CurrentPower / fullStamina);
}

void TopBar::updateLevel() {
    // `exchange` stores the new level and returns the one drawn before. At the first call that is
    // an empty optional, which equals no number, so even level 0 gets drawn.
    if (std::exchange(drawnLevel_, Role.RoleLevel) == Role.RoleLevel) return;
    // The digit sets have no minus sign.
    levelDigits_->setValue(std::max(Role.RoleLevel, 0));
    // The width of the digits changes with the level, so their edge is measured after the new
    // value is set.
    levelMark_->x = levelDigits_->boundsInParent().xMax + 8;
}

void TopBar::updateVip() {
    if (std::exchange(drawnVipLevel_, Role.VipLv) != Role.VipLv) vipDigits_->setValue(std::max(Role.VipLv, 0));
    // Checked at every update, since the VIP status is separate from the level and the level alone
    // would not reveal a change.
    vipMod::checkVipIsActivate() ? uiMod::cancelFillColor(vipMark_) : uiMod::setFillColor(vipMark_);
}

void TopBar::updateAmounts() {
    ingots_->setText(logicMod::transNum(Role.GameGold));
    const auto owned = logicMod::getResValue();
    const auto protectedAmount = buildingMod::caculateStoreProtectNum();
    for (const auto& [type, label] : amounts_) {
        const auto amount = nth(owned, type);
        label->setText(logicMod::transNum(amount));
        // Marks what exceeds the protected amount in another colour; an amount exactly at the
        // limit still counts as protected.
        label->setFontColor(amount > protectedAmount ? 13 : 1, 12);
    }
}

void TopBar::updateTxtFightPower() {
    const auto power = fightPowerMod::getCurrentFightPower();
    // At the first call nothing has been drawn, so the last value falls back to the current one
    // and the number appears without a count. Later, a change from 1000 to 1200 enlarges the
    // number, lowers it by 30 and counts up between the two.
    const auto last = std::exchange(drawnPower_, power).value_or(power);
    if (last == power) return power_->setText(logicMod::transNumToLong(power));

    // A shrink still running from an earlier change would go on altering the scale and y that are
    // set next.
    tween::cancel(powerHolder_);
    powerHolder_->setScale(3);
    powerHolder_->y = powerPlace.y + 30;
    power_->setFontColor(20, 8);
    animations::numEffect(power_, {.beginNum = static_cast<double>(last),
                                   .endNum = static_cast<double>(power),
                                   .isTransLong = true,
                                   .onEnd = owned(this, [this] { shrinkFightPower(); })});
}

// Ends the count begun in `updateTxtFightPower`: it brings back the colours given in
// `addFightPower` and eases the holder to its usual place and size.
void TopBar::shrinkFightPower() {
    // Counts may overlap, and the last one to end need not be the newest.
    power_->setText(logicMod::transNumToLong(drawnPower_.value_or(0)));
    power_->setFontColor(19, 12);
    tween::to(powerHolder_, {.time = 600ms, .y = powerPlace.y, .scale = 1, .easing = easing::outExpo});
}

void TopBar::updateHeadImg() {
    head_->removeChildren();
    // This also went with the children, so it has to be made anew each time. The reach is given in
    // the bar's coordinates, hence the subtraction of the group's own place.
    display::newTouchArea(head_, headReach.center() - headPlace, {headReach.width(), headReach.height()});
    headMod::newRoleHead({.parent = head_,
                          .x = -headMod::rolePhotoOffset.x,
                          .y = -headMod::rolePhotoOffset.y,
                          .masterId = std::max(Role.MasterId, 1),
                          .notBg = true});
}

// Neither `build` nor `updateElement` calls this, so the dot stays hidden until the bar's owner
// does.
void TopBar::updateTitleMark() {
    roleRedBall_->isVisible = titleMod::getNewTitleNum() > 0;
}

}  // namespace hud
