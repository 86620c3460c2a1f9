// The own cart on the endless road, with the carts around it and the bandits beside it.
#include <array>

#include "core/common/dates.h"
#include "core/globals.h"
#include "core/runtime/runtime.h"
#include "core/runtime/serverClock.h"
#include "game/alliance/model/allianceMod.h"
#include "game/common/battleDoors.h"
#include "game/common/goodsIcon.h"
#include "game/common/headCards.h"
#include "game/inn/model/innAction.h"
#include "game/inn/screens/expressScene.h"
#include "game/inn/screens/expressUi.h"
#include "game/rules/allianceRecords.h"
#include "game/rules/numberText.h"
#include "game/shop/model/goodsMod.h"
#include "platform/audio.h"
#include "platform/shapes.h"
#include "platform/timer.h"
#include "platform/tween.h"
#include "ui/media/imageMod.h"
#include "ui/media/musicMod.h"
#include "ui/media/sprNewMod.h"
#include "ui/widgets/buttons.h"
#include "ui/widgets/colors.h"
#include "ui/widgets/labels.h"
#include "ui/widgets/ninePatch.h"
#include "ui/widgets/popups.h"
#include "ui/widgets/toast.h"

namespace expressParts {
namespace {

constexpr Point ownPlace{487, 770};
// Index 0 here is place 1 in the model, because slot id 0 stands for the own cart.
constexpr std::array<Point, 7> places{
    {{119, 674}, {371, 661}, {213, 793}, {121, 898}, {298, 973}, {417, 863}, {529, 970}}};
constexpr auto hideTag = "hideCar";
// Bandit ids from this number up get a glow on their awards.
constexpr int rareBandits = 1000;

// Measured against the server clock, not the device's: 90 for a moment a minute and a half ahead,
// -5 for one five seconds ago.
std::int64_t secondsTo(const std::string& time) {
    return common::dateToSec(time) - serverClock::now();
}

// A time that converts to 0 counts as not set and so has never passed. The very second itself has
// not passed yet either, since 0 is not below 0.
bool hasPassed(const std::string& time) {
    return common::dateToSec(time) != 0 && secondsTo(time) < 0;
}

struct Slot {
    int id = 0;  ///< 0 for the own cart, else the place.
    Group group;
    expressUi::DartCar car;
    Text name;
    // Set while the fade tween runs, so that the tick each second does not start another fade on
    // the same cart.
    bool isFading = false;
};

void addDetailLine(const Group& parent, double y, const std::string& text) {
    uiMod::plainText(
        {.parent = parent, .x = 140, .y = y, .str = text, .size = 22, .color = 11, .anchor = Anchor::left});
}

/// The time left to the cart's arrival, counted each second; the dialog goes once the cart is there.
void addTimeLine(const Group& dialog, double y, const std::string& endTime) {
    addDetailLine(dialog, y, "押镖时间 : ");
    imageMod::create(dialog, "other", 1, "icon_clock", {270, y})->setScale(0.7);
    const auto clock =
        uiMod::plainText({.parent = dialog, .x = 292, .y = y, .size = 22, .color = 7, .anchor = Anchor::left});
    const auto tick = [clock, endTime, dialog] {
        const auto left = secondsTo(endTime);
        // A remainder of 0 is still shown; the dialog removes itself on the first tick that finds
        // the time below zero.
        if (left < 0) return dialog->removeSelf();
        clock->setText(logicMod::transSecond(left));
    };
    // The first run fills the clock at once, where the timer alone would leave it blank for a
    // second.
    tick();
    timer::every(dialog, 1000ms, tick);
}

// Reads the cart again at the moment of the tap, as it may have left its place or arrived since
// the slot was last drawn. An empty place does nothing, and an arrived cart gives a short message
// instead of the dialog.
void openCartDetails(int place) {
    const auto cart = expressMod::getOtherCharger(place);
    if (!cart) return;
    if (hasPassed(cart->EndTime)) return gameUiMod::showMsgPopup("该镖车已经到达目标!");
    const auto dialog = display::newGroup(globalGroup());
    gameUiMod::createPopupBoxBg({.parent = dialog, .y = HALF_H + 20, .height = 745, .titleText = "镖车详情"});
    // The upper edge of the box, which is 745 high and centred at HALF_H + 20. The rows below are
    // placed by their distance from it, so a change of height here must match the one given to the
    // box.
    const double top = HALF_H + 20 - 745.0 / 2;
    display::newImage(dialog, "assets/unpack/other/express_car_info_bg.png", {HALF_W, top + 190});
    const auto car = expressUi::createDartCar(dialog, {HALF_W, top + 200});
    car->setQuality(cart->CarType);
    car->setStatus("stand");
    car->setScale(0.75);
    const std::string name = shownName(cart->NickName, cart->AllanceName);
    addDetailLine(dialog, top + 330, "押镖城主 : " + name);
    addTimeLine(dialog, top + 370, cart->EndTime);
    const int limit = expressMod::getCarRobLimtNum();
    // Once the cart has been robbed as often as the limit allows, the note is added and the button
    // turns grey: with a limit of 2, a LootNum of 1 still leaves a try and 2 does not.
    const bool isSpent = cart->LootNum >= limit;
    uiMod::mulColorText({.parent = dialog,
                         .x = 140,
                         .y = top + 410,
                         .strs = {"被劫次数 : " + std::to_string(cart->LootNum) + "/" + std::to_string(limit),
                                  isSpent ? "(无法再被劫镖)" : ""},
                         .colors = {11, 9},
                         .size = 24});
    uiMod::strokeLine({.parent = dialog, .x1 = 110, .y1 = top + 445, .x2 = 530, .color1 = {160, 120, 70}});
    addDetailLine(dialog, top + 475, "●劫镖奖励");
    expressUi::addAwardRow(dialog, {HALF_W, top + 550}, cart->AwardList, 73, 11);
    uiMod::plainText({.parent = dialog,
                      .x = HALF_W,
                      .y = top + 635,
                      .str = "是否对" + name + "立刻发起劫镖?",
                      .size = 22,
                      .color = 11});
    const int level = cart->CarType;
    myWidget::textButton({.parent = dialog,
                          .x = HALF_W,
                          .y = top + 700,
                          .text = "劫  镖",
                          .isRed = true,
                          .isGray = isSpent,
                          .onRelease = [dialog, name, level, place] {
                              dialog->removeSelf();
                              // The rob box opens a moment after the dialog has gone. The timer
                              // has no owner because the dialog that could own it has just been
                              // removed, and the lambda carries copies of all it needs.
                              timer::after(noOwner, 1ms, [name, level, place] {
                                  expressUi::showRobOtherBox({.targetName = name, .carType = level, .carId = place});
                              });
                          }});
}

std::vector<int> waitingBandits() {
    return expressMod::getBanditList();
}

// Builds one row of the bandit popup at height y. An id without a config row adds nothing,
// although openBandits() has already counted it in the height of the box.
void addBanditRow(const Group& popup, const Group& list, double y, int banditId) {
    const auto row = expressMod::getBanditCfg(banditId);
    if (!row) return;
    const auto group = display::newGroup(list, {HALF_W, y});
    uiMod::createRegularNinePatchImage({.parent = group, .width = 525, .height = 187});
    headMod::newRoleHead({.parent = group, .x = -180, .masterId = row->ImageId});
    // The texts start right of the portrait, so that two award icons after "奖励 : " clear the button.
    constexpr double textLeft = -122;
    uiMod::plainText({.parent = group,
                      .x = textLeft,
                      .y = -55,
                      .str = row->Name + "  lv" + std::to_string(row->Level),
                      .size = 26,
                      .color = 11,
                      .anchor = Anchor::left});
    const auto heading = uiMod::plainText(
        {.parent = group, .x = textLeft, .y = 10, .str = "奖励 : ", .size = 22, .color = 11, .anchor = Anchor::left});
    // The icons follow the heading, so that the first leaves it uncovered.
    constexpr double iconSize = 72;
    // The centre of the first icon: half its width plus a gap of 4 past the heading. If the
    // heading ends at -50, the centre is at -50 + 36 + 4 = -10 and the icon begins at -46.
    const double firstX = heading->boundsInParent().xMax + iconSize / 2 + 4;
    const auto awards = expressUi::awardsOf(row->AwardList);
    // Two awards at the most are drawn, 100 apart; further ones in the config are left out of the
    // row.
    for (std::size_t index = 0; index < awards.size() && index < 2; ++index) {
        const double x = firstX + 100.0 * static_cast<double>(index);
        const auto glow = [group, x, isRare = banditId >= rareBandits](const FramedIcon&) {
            if (!isRare) return;
            sprNewMod::playSprite(group, "activity_award_effect", {x, 10}, {.removeAtEnd = false})->setScale(0.9);
        };
        goodsMod::addAwardCell({.parent = group,
                                .x = x,
                                .y = 10,
                                .goods = awards[index],
                                .size = iconSize,
                                .count = goodsMod::CountBadge::unlessZero,
                                .between = glow,
                                .nameAt = {0, 52},
                                .nameSize = 16,
                                .nameColor = 11});
    }
    myWidget::textButton({.parent = group,
                          .x = 195,
                          .y = 45,
                          .text = "击  杀",
                          .isRed = true,
                          .scaleNum = 1.6,
                          .onRelease = [popup, banditId] {
                              innAction::fightBandit(banditId, [popup](const escortActions::BanditReply& reply) {
                                  // The reply is const and keeps the awards beside the result, so
                                  // they are put into a copy of the result before the battle is
                                  // played with it.
                                  auto result = reply.Result;
                                  result.AwardsList = reply.Award;
                                  gameUiMod::playBatlle(reply.InitData, enums::battleType::EXPRESS_ATK, result);
                                  popup->removeSelf();
                              });
                          }});
}

// Lays the rows 195 apart around y = 527 and lets the box grow with them. Two bandits give a box
// 159 + 390 = 549 high, rows at 429.5 and 624.5, and the dividing line at 734.5, which is 110
// below the last row.
void openBandits() {
    const auto bandits = waitingBandits();
    const auto count = static_cast<double>(bandits.size());
    const auto popup = display::newGroup(globalGroup());
    gameUiMod::createPopupBoxBg({.parent = popup, .height = 159 + 195 * count, .titleText = "强盗事件"});
    const double first = 527 - (count - 1) * 97.5;
    for (std::size_t index = 0; index < bandits.size(); ++index) {
        addBanditRow(popup, popup, first + 195 * static_cast<double>(index), bandits[index]);
    }
    const double below = first + 195 * (count - 1) + 110;
    uiMod::strokeLine({.parent = popup, .x1 = 80, .y1 = below, .x2 = 560, .color1 = {160, 120, 70}});
    uiMod::plainText(
        {.parent = popup, .x = HALF_W, .y = below + 22, .str = "击杀高级强盗,奖励越丰富", .size = 20, .color = 9});
}

// Keeps one slot for the own cart and one for each entry of places. updateDartCar() redraws the
// slots from the model when carts change, while update() runs each second to retire arrived carts,
// to show or hide the bandit button and to keep the road sound in step with the panel's
// visibility.
class SendPanel : public EscortPartObject {
public:
    void build() {
        // Unseen under the road, it spares the drawing of the town beneath the overlay.
        display::newImage(this, "assets/unpack/bg/scene_bg_4.jpg", SCREEN_CENTER);
        // Both roads move left, the near one five times as fast as the far one, which gives the
        // view its depth.
        farRoad_ = expressUi::createRollBg(this, expressUi::farRoad, -0.4);
        nearRoad_ = expressUi::createRollBg(this, expressUi::nearRoad, -2);
        banditButton_ = display::newGroup(this, {70, 322});
        const auto face = imageMod::create(banditButton_, "button", 1, "btn_express_rob_event");
        imageMod::create(banditButton_, "other", 1, "num_red_point",
                         {face->width() / 2 - 10, -face->height() / 2 + 10});
        gameUiMod2::btnClick(banditButton_, [this] { timer::after(this, 1ms, [] { openBandits(); }); });
        addSlot(0, ownPlace);
        for (std::size_t index = 0; index < places.size(); ++index) addSlot(static_cast<int>(index) + 1, places[index]);
        // The slots are filled first because this hides the empty places at once. update() would
        // otherwise find them still visible and fade each out over two seconds.
        updateDartCar();
        update();
    }

    void updateDartCar() override {
        for (auto& slot : slots_) {
            if (slot.id == 0) {
                slot.car->setQuality(expressMod::getDartCarLevel());
                const auto& shortName = runtime::data::TbAlliance.ShortName;
                const auto& nick = runtime::data::Role.NickName;
                // The alliance's short name is joined to the nickname while the player has
                // alliance info; without it the nickname stands alone.
                slot.name->setText(allianceMod::getAllianceInfo() ? shownName(nick, shortName) : nick);
                slot.name->fill = uiMod::getNewColorParams(16);
                slot.group->isVisible = true;
                continue;
            }
            const auto cart = expressMod::getOtherCharger(slot.id);
            // A place without a cart is hidden and otherwise left as it was; its old look and name
            // are overwritten when a cart next takes the place.
            slot.group->isVisible = cart.has_value();
            if (!cart) continue;
            slot.car->setQuality(cart->CarType);
            slot.name->setText(shownName(cart->NickName, cart->AllanceName));
            slot.name->fill = uiMod::getNewColorParams(1);
        }
    }

    void update() override {
        const auto bandits = waitingBandits();
        // Both conditions are needed: bandits may be listed before their time of appearance, and
        // an unset time counts as not passed, which keeps the button hidden.
        banditButton_->isVisible = !bandits.empty() && hasPassed(expressMod::getBanditAppearTime());
        for (auto& slot : slots_) {
            // The own cart never fades here, however late it is, and a slot already fading is left
            // to its tween.
            if (slot.id == 0 || slot.isFading) continue;
            const auto cart = expressMod::getOtherCharger(slot.id);
            const bool hasArrived = cart && hasPassed(cart->EndTime);
            // The model forgets the cart now, but the local copy is still filled in this tick,
            // which is why the next test asks for hasArrived as well as for a missing cart.
            if (hasArrived) expressMod::deleteChargerCar(slot.id);
            // The test for visibility keeps a place that is already empty from being faded again
            // every second.
            if ((!cart || hasArrived) && slot.group->isVisible) fadeOut(slot);
        }
        const bool isShown = isVisible;
        // The sound is started again whenever a tick finds it finished, so it goes on as long as
        // the panel is shown. Since update() also runs while the panel is hidden, the same tick
        // stops it after a change of panel.
        if (isShown && !audio::isPlaying(roadSound_)) roadSound_ = musicMod::play(sounds::cartRunning);
        if (!isShown && audio::isPlaying(roadSound_)) stopRoadSound();
    }

    // Stops the roads without resetting them, so they go on from the same spot when the panel
    // returns.
    void shownChanged(bool isShown) override {
        farRoad_->setRunning(isShown);
        nearRoad_->setRunning(isShown);
    }

    void clean() override {
        farRoad_->clean();
        nearRoad_->clean();
        // The fade tweens call back into this panel through a plain this, so they must not outlive
        // the cleaning.
        tween::cancelTag(hideTag);
        stopRoadSound();
    }

private:
    void addSlot(int id, Point place) {
        Slot slot{.id = id, .group = display::newGroup(this, place)};
        slot.car = expressUi::createDartCar(slot.group);
        slot.car->setScale(0.55);
        // A sprite takes no taps of its own.
        display::newTouchArea(slot.group, {0, -5}, {140, 90});
        slot.group->onTouch([] {});
        const auto plate = imageMod::create(slot.group, "other", 1, "world_map_element_name_bg", {0, 43});
        plate->yScale = 0.82;
        slot.name = uiMod::plainText({.parent = slot.group, .y = 43, .size = 18});
        // The tap keeps the id and not a reference to the slot, because the slots are copied into
        // a vector that may move them as it grows.
        slot.group->onTap([this, id] {
            timer::after(this, 1ms, [id] {
                musicMod::play(sounds::click);
                if (id != 0) return openCartDetails(id);
                // Held at zero, so an escort that ended three seconds ago reads as no time left
                // instead of -3.
                const auto left = std::max<std::int64_t>(secondsTo(expressMod::getChargeEndTime()), 0);
                gameUiMod::showMsgPopup("还剩" + logicMod::transSecond(left) + "完成押镖任务");
            });
        });
        slots_.push_back(slot);
    }

    // Fades a cart out over two seconds and then frees its slot. The callback keeps the group and
    // the id and looks the slot up again, so it does not rely on the reference still being good by
    // then.
    void fadeOut(Slot& slot) {
        slot.isFading = true;
        const auto group = slot.group;
        const int id = slot.id;
        tween::to(group, {.time = 2000ms, .alpha = 0, .tag = hideTag, .onComplete = [this, group, id] {
                              group->isVisible = false;
                              // Full opacity is restored once the group is hidden; without it the
                              // next cart at this place would be made visible but stay
                              // transparent.
                              group->alpha = 1;
                              for (auto& each : slots_) {
                                  if (each.id == id) each.isFading = false;
                              }
                          }});
    }

    void stopRoadSound() {
        audio::stop(roadSound_);
        // Zero is also the starting value and stands for no sound, so the old handle is not used
        // again.
        roadSound_ = 0;
    }

    expressUi::RollBg farRoad_;
    expressUi::RollBg nearRoad_;
    Group banditButton_;
    std::vector<Slot> slots_;
    int roadSound_ = 0;
};

}  // namespace

EscortPart createSendPanel(const Group& parent) {
    return display::make<SendPanel>(parent);
}

}  // namespace expressParts
