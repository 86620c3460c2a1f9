// The first stage of a run: the escort master offers a cart.
#include "core/globals.h"
#include "game/inn/model/expressMod.h"
#include "game/inn/screens/escortDialogs.h"
#include "game/inn/screens/expressScene.h"
#include "game/inn/screens/expressUi.h"
#include "platform/timer.h"
#include "platform/tween.h"
#include "ui/media/imageMod.h"
#include "ui/media/musicMod.h"
#include "ui/widgets/buttons.h"
#include "ui/widgets/labels.h"
#include "ui/widgets/toast.h"

namespace expressParts {
namespace {

// Shows the escort master beside a waiting cart and leads from a tap on him to the cart's
// departure. The tap checks the hours and the remaining sends, then passes through the chat and
// the start dialog, and startSend() plays the drive off while the scene changes to the send panel.
// The mark above the master follows the same two conditions as the tap, so update() has to be
// called when either changes.
constexpr Point cartPlace{450, 780};
constexpr auto bobTag = "escortEffect";

class GetPanel : public EscortPartObject {
public:
    void build() {
        display::newImage(this, "assets/unpack/bg/express_get_bg.jpg", SCREEN_CENTER);
        car_ = expressUi::createDartCar(this, cartPlace);
        car_->setScale(1.2);
        car_->setStatus("stand");
        const auto master = display::newGroup(this, {170, 720});
        imageMod::create(master, "other", 1, "armed_escort");
        const auto plate = imageMod::create(master, "other", 1, "express_vertical_plate", {-120, -60});
        uiMod::strokeText(
            {.parent = master, .x = plate->x, .y = plate->y, .str = "龙门镖师", .size = 26, .color1 = 10, .width = 28});
        mark_ = imageMod::create(master, "other", 1, "express_exclamatory_mark", {0, -230});
        // Moves the mark between -230 and -250, a bob of 20 units. It runs under its own tag so
        // that clean() can stop it without touching the departure.
        tween::to(mark_, {.time = 600ms, .y = -250, .iterations = 0, .tag = bobTag, .onRepeat = {}});
        master->onTap([this] { timer::after(this, 1ms, [this] { talk(); }); });
        master->onTouch([] {});
        update();
    }

    void updateDartCar() override { car_->setQuality(expressMod::getDartCarLevel()); }

    void update() override {
        // Keep this in step with the two refusals in talk(), or the mark would invite a tap that
        // is turned down.
        mark_->isVisible = expressMod::getSendTaskFlag() && expressMod::getTodayRemaindSendNum() > 0;
    }

    void clean() override { tween::cancelTag(bobTag); }

    // Runs the scene change and the cart's drive side by side. The cart needs 1400 ms to pass the
    // right edge.
    void startSend() {
        musicMod::play(sounds::cartSetsOff);
        expressUi::dialogChangeEffect({.tag = "sendTag", .delay = 1000ms, .midListener = [] {
                                           // The overlay is looked up when the change is halfway,
                                           // not when it starts, since it may have been closed in
                                           // between.
                                           if (const auto overlay = ExpressSceneObject::current()) {
                                               overlay->showDialog(EscortPanel::send);
                                           }
                                       }});
        car_->setStatus("go");
        // Once out of sight, the cart is put back and set standing, ready for the next time this
        // panel is seen. The lambda holds the cart itself and does not need the panel.
        tween::to(car_, {.time = 1400ms, .x = SCREEN_W + 130, .tag = "sendTag", .onComplete = [car = car_] {
                             car->setStatus("stand");
                             car->setPosition(cartPlace);
                         }});
    }

private:
    // Hours are tested before the count, so outside them the player reads about the time even with
    // no sends left. The start dialog gets startSend() as its callback, so the cart does not move
    // before that dialog reports back.
    void talk() {
        if (!expressMod::getSendTaskFlag()) return gameUiMod::showMsgPopup("当前不在押镖时间!");
        if (expressMod::getTodayRemaindSendNum() <= 0) return gameUiMod::showMsgPopup("今日押镖次数已用完!");
        escortDialogs::openChat(
            [this] { escortDialogs::expresssStartSendDialog(owned(this, [this] { startSend(); })); });
    }

    expressUi::DartCar car_;
    Image mark_;
};

}  // namespace

EscortPart createGetPanel(const Group& parent) {
    return display::make<GetPanel>(parent);
}

}  // namespace expressParts
