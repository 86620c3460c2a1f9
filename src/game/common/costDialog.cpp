/*
 * Asks the player to confirm a payment in ingots, and turns the same dialog into an offer to
 * recharge when the ingots do not suffice. Which of the two it is gets settled while the box is
 * built; the confirm button then swaps the box's close listener for the matching action and closes
 * the box. Stamina purchases pass straight to `roleChanges`.
 */
#include "game/common/costDialog.h"

#include "core/globals.h"
#include "core/runtime/runtime.h"
#include "game/common/dialogParts.h"
#include "game/role/model/roleChanges.h"
#include "game/rules/prices.h"
#include "game/shop/model/roleRtUtils.h"
#include "game/shop/sceneNames.h"
#include "platform/scene.h"
#include "platform/timer.h"
#include "platform/tween.h"
#include "ui/media/sounds.h"
#include "ui/widgets/popups.h"

namespace gameUiMod {
namespace {

using namespace dialogParts;
using runtime::data::Role;

constexpr Millis slideTime = 300ms;

void showRechargeScene() {
    shopScenes::recharge.show({.effect = scenes::Effect::fromBottom, .time = slideTime});
}

// Without an overlay the recharge scene rises at once. With one, either a panel slides in over it
// from below the screen, or the overlay leaves first and the scene follows when its 300 ms slide
// is over.
void goToRecharge(bool showInDialog) {
    if (!scenes::overlay()) {
        showRechargeScene();
    } else if (showInDialog) {
        const auto panel = rechargeDialog::create({.parent = globalGroup(), .isDialog = true});
        tween::from(panel, {.time = slideTime, .y = SCREEN_H});
    } else {
        scenes::hideOverlay(scenes::Effect::slideDown, slideTime);
        timer::after(scenes::current(), slideTime, showRechargeScene);
    }
}

void addAmount(const Group& box, double y, const char* label, std::int64_t amount, int color) {
    uiMod::anchored(addCaption(box, {300, y}, label), Anchor::right);
    addIngot(box, {330, y});
    addLabel(box, {355, y}, amount, 26, color);
}

}  // namespace

Group showCostGameGoldDialog(const CostDialogOptions& options) {
    const auto box = createPopupBoxBg(
        {.parent = globalGroup(), .titleText = options.title, .closeListener = options.cancelListener});
    // Decides the colour of the balance, the text and the action behind the confirm button
    // together, so they agree.
    const bool isShort = !logicMod::canPay(Price::ingots(options.costNum));

    addAmount(box, 425, "花费:", options.costNum, enoughColor);
    addAmount(box, 470, "当前拥有:", Role.GameGold, isShort ? shortColor : enoughColor);
    uiMod::plainText({.parent = box,
                      .x = HALF_W,
                      .y = 578,
                      .str = isShort ? "元宝不足,是否前往充值?" : options.desc,
                      .size = 26,
                      .color = bodyColor,
                      .width = 400,
                      .align = Align::center});

    // The caller's listener has to run first: it may close an overlay, and `goToRecharge` chooses
    // its way by whether one is still there.
    const std::function<void()> recharge = [closeListener = options.closeListener, inDialog = options.showInDialog] {
        if (closeListener) closeListener();
        goToRecharge(inDialog);
    };
    const auto confirm = [box, answer = isShort ? recharge : options.okListener] {
        // A box that is already closing has its way out: the confirmation must not take the cancel's place.
        if (box->isClosing()) return;
        // The box was made with `cancelListener` in this place. Replacing it before the removal
        // makes the closing run the answer instead of the cancel; the left button leaves it as it
        // is.
        box->closeListener = answer;
        box->removeGroup();
    };
    addButtonPair({.parent = box,
                   .y = 690,
                   .onLeft = [box] { box->removeGroup(); },
                   .onConfirm = confirm,
                   .confirmSound = sounds::buy.index});
    return box;
}

void showBuyPower(std::function<void()> callback) {
    roleChanges::buyStamina(std::move(callback));
}

// Does not look at the stamina itself; the caller decides that it is lacking.
void showIfNoPower() {
    showConfirmDialog({.content = "体力不足,不能进行战斗,是否购买体力?", .okListener = [] { showBuyPower(); }});
}

}  // namespace gameUiMod
