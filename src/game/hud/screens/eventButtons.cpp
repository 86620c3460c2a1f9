/*
 * Runs a column of event buttons whose faces and places change with the scene, the clock and the
 * offers that arrive. build creates the groups and must come first, because the later calls use
 * them without a check. A scene change stores the scene, asks for a gift if none is shown and lays
 * the column out; a reply with an offer lays it out again. updateElement swaps the big event's
 * face and ends an expired gift, which starts the next request. The visibility of the gift group
 * doubles as the record that an offer is running.
 */
#include "game/hud/screens/eventButtons.h"

#include <fmt/format.h>

#include "core/common/dates.h"
#include "core/runtime/runtime.h"
#include "core/runtime/serverClock.h"
#include "game/activities/model/activityMod.h"
#include "game/alliance/model/allianceMod.h"
#include "game/common/alliancePop.h"
#include "game/common/mapScenes.h"
#include "game/contest/model/jianghuzhiMod.h"
#include "game/contest/sceneNames.h"
#include "game/dungeon/sceneNames.h"
#include "game/hud/screens/hudParts.h"
#include "game/shop/sceneNames.h"
#include "ui/media/imageMod.h"
#include "ui/media/particleMod.h"
#include "ui/media/spineMod.h"
#include "ui/media/sprNewMod.h"
#include "ui/widgets/buttons.h"
#include "ui/widgets/labels.h"

namespace hud {
namespace {

using scenes::Effect::fromBottom;

constexpr double firstY = 216;
constexpr double step = 108;
constexpr double frameScale = 0.88;
constexpr Point captionPlace{0, 37};

struct EventFace {
    std::string_view event;
    const char* skeleton;
    const char* caption;
};

constexpr std::array<EventFace, 3> animatedFaces{{
    {"boss", "worldboss", "text_btn_boss"},
    {"yuanzheng", "button_yuanzheng", "text_btn_cross_server"},
    {"longmen", "button_longmen", "text_btn_longmen"},
}};

void addFrame(const Group& button) {
    imageMod::create(button, "box", 1, "circle_box")->setScale(frameScale);
}

void addRibbon(const Group& button) {
    imageMod::create(button, "other", 1, "recharge_gift_ribbon", captionPlace + Point{0, 3});
}

void addCaption(const Group& button, const char* frame) {
    addRibbon(button);
    imageMod::create(button, "text", 1, frame, captionPlace);
}

// Frame, picture, ribbon and text are added in this order. A name that is neither in the table nor
// "competition", the empty one included, gets the last face.
void addEventFace(const Group& button, std::string_view event) {
    addFrame(button);
    if (const auto face = std::ranges::find(animatedFaces, event, &EventFace::event); face != animatedFaces.end()) {
        spineMod::playLooping(button, face->skeleton);
        addCaption(button, face->caption);
    } else if (event == "competition") {
        imageMod::create(button, "other", 1, "competition_drum", {0, -4});
        sprNewMod::playSprite(button, "competition_drum_hit", {0, -4}, {.loopCount = 0})->setScale(0.66);
        addCaption(button, "text_saishi");
    } else {
        imageMod::create(button, "button", 1, "btn_jianghuzhi", {0, -4});
        addCaption(button, "text_jianghuzhi");
    }
}

}  // namespace

void EventButtons::build() {
    giftGroup_ =
        addButton([this] { buyGiftDialog::createGiftDetailGroup(giftData_, owned(this, [this] { endGift(); })); });
    giftGroup_->isVisible = false;
    addActivityChest();
    // Whatever its face, it leads into the events hub.
    competitionGroup_ = addButton([] { openScreen(contestScenes::jianghuzhi, fromBottom, 300ms, {.showTabId = 1}); });
    updateBigEvent();
}

// The handler sits on the group, so a face can be removed and redrawn without wiring the button
// again.
Group EventButtons::addButton(std::function<void()> onPress) {
    constexpr double reach = 50;
    const auto button = display::newGroup(this, {rightColumnX, firstY});
    gameUiMod2::btnClick({.target = button,
                          .finishListener = std::move(onPress),
                          .minOffsetX = -reach,
                          .maxOffsetX = reach,
                          .minOffsetY = -reach,
                          .maxOffsetY = reach});
    return button;
}

void EventButtons::addActivityChest() {
    activityGroup_ = addButton([] { openScreen("scene.activity.activityScene", fromBottom, 400ms); });
    addFrame(activityGroup_);
    const auto chest = spineMod::playLooping(activityGroup_, "acitivitybox");
    timer::after(chest, 5s, [chest] { chest->changeAttachment("baoxiang_hz_02", "baoxiang_fz_01"); });
    addCaption(activityGroup_, "text_activity");
    // Must exist before the call of reflashRedBall below, which sets its visibility.
    activityPoint_ = imageMod::create(activityGroup_, "other", 1, "num_red_point", {32, -32});
    activityPoint_->setScale(0.7);
    reflashRedBall();
}

void EventButtons::reflashRedBall() {
    activityPoint_->isVisible = activityMod::getActivityAttentionNum() > 0;
}

void EventButtons::change(const std::string& sceneName) {
    // endGift passes sceneName_ itself, so the argument may be this very member; assigning a
    // string to itself leaves it intact.
    sceneName_ = sceneName;
    if (!isGiftShown()) askForGift();
    layOut();
}

// An offer takes the first place and moves the others down by one step. In an ordinary scene
// without a gift the chest stands at 216 and the event at 324; in the inn with a gift the three
// stand at 156, 264 and 372.
void EventButtons::layOut() {
    const bool isContest = sceneName_ == mapScenes::contest;
    const double top = firstY - (sceneName_ == mapScenes::inn ? 60 : 0);
    // In the contest scene the gift moves 800 up instead of being hidden: hiding it would turn
    // isGiftShown false, and the next change would ask for another offer.
    giftGroup_->y = top - (isContest ? 800 : 0);
    activityGroup_->y = top + (isGiftShown() ? step : 0);
    competitionGroup_->y = activityGroup_->y + step;
    activityGroup_->isVisible = competitionGroup_->isVisible = !isContest && !runtime::appleVerify;
}

void EventButtons::updateElement() {
    updateBigEvent();
    if (!isGiftShown()) return;
    // An end equal to the current time already counts as over.
    giftEnd_ > serverClock::now() ? updateGiftCountdown() : endGift();
}

void EventButtons::updateBigEvent() {
    const auto advertised = jianghuzhiMod::getCurActType();
    const std::string event = advertised ? advertised->name : "";
    // shownEvent_ starts without a value, which equals no string, so the first call draws a face
    // even when the name is empty. Later calls redraw only when the name has changed.
    if (std::exchange(shownEvent_, event) == event) return;
    competitionGroup_->removeChildren();
    addEventFace(competitionGroup_, event);
}

void EventButtons::askForGift() {
    rechargeMod::getGift(owned(this, [this](const GiftOffer& offer) {
        // A reply whose Id is 0 leaves the column as it is.
        if (offer.Id) showGift(offer);
    }));
}

void EventButtons::showGift(const GiftOffer& offer) {
    giftData_ = offer;
    // Needed before updateGiftCountdown below, which subtracts the clock from it.
    giftEnd_ = common::dateToSec(offer.EndTime);
    // Drops the drawing of an earlier offer, its countdown text included; giftCountdown_ is set
    // anew below.
    giftGroup_->removeChildren();
    giftGroup_->isVisible = true;

    const auto face = display::newGroup(giftGroup_);
    face->setScale(buttonScale());
    imageMod::create(face, "box", 1, "circle_box");
    const ImageRef icon{"icon", 1, fmt::format("recharge_gift_icon_{}", offer.BtnImgId)};
    imageMod::create(face, imageMod::exists(icon) ? icon : ImageRef{"icon", 1, "recharge_gift_icon_1"}, {0, -6});
    particleMod::create(face, particleMod::Kind::homeGiftEffect);
    addRibbon(face);
    giftCountdown_ = uiMod::plainText({.parent = face, .y = captionPlace.y, .color = 20});
    updateGiftCountdown();
    layOut();
}

void EventButtons::updateGiftCountdown() {
    giftCountdown_->setText(common::formatTime(giftEnd_ - serverClock::now()));
}

void EventButtons::endGift() {
    // Hiding comes first: change asks for a new offer only while no gift is shown, and layOut then
    // closes the gap.
    giftGroup_->isVisible = false;
    change(sceneName_);
}

// Two visibilities combine here: change switches the whole group by scene, updateEnterAlliance
// only the sprite inside it. A scene change therefore does not bring back the sprite of a player
// who has joined.
void EnterAllianceButton::build() {
    const auto holder = display::newGroup(this, {56, 752});
    holder->setScale(buttonScale());
    sprite_ = display::newGroup(holder);
    sprNewMod::playSprite(sprite_, "enter_alliance", {}, {.time = 1s, .loopCount = 0, .removeAtEnd = false});
    // The invitation stands in the HUD, in this group.
    gameUiMod2::btnClick(sprite_, [this] { gameUiMod::createAlliancePop(false, {}, Group(this)); });
    updateEnterAlliance(!allianceMod::checkIsNeverJoin());
}

void EnterAllianceButton::change(const std::string& sceneName) {
    isVisible = sceneName != mapScenes::inn && sceneName != mapScenes::contest;
}

}  // namespace hud
