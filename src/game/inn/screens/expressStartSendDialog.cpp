// The escort master's chat, and the start dialog where the cart is changed, upgraded and sent.
#include "core/globals.h"
#include "core/tables/getSettingMod.h"
#include "game/common/costDialog.h"
#include "game/inn/model/innAction.h"
#include "game/inn/screens/escortDialogs.h"
#include "game/inn/screens/expressScene.h"
#include "game/inn/screens/expressUi.h"
#include "platform/timer.h"
#include "platform/tween.h"
#include "ui/media/imageMod.h"
#include "ui/widgets/board.h"
#include "ui/widgets/buttons.h"
#include "ui/widgets/labels.h"
#include "ui/widgets/maskLayer.h"
#include "ui/widgets/toast.h"

namespace escortDialogs {
namespace {

using getSettingMod::getEnvCfg;

// Shared by the slide in and the slide out of the start dialog.
constexpr Millis slideTime = 300ms;
// From this level on, the upgrade button gives way to its grey twin.
constexpr int topLevel = 5;

/// Slides the board's dialog away, once, hearing no more touches from the start.
void slideAway(const Group& dialog, const Board& board) {
    if (!board->beginClosing()) return;
    // The dialog is removed when the tween ends, not before, so it stays alive for code that runs
    // just after slideAway().
    tween::to(dialog, {.time = slideTime, .y = SCREEN_H, .onComplete = [dialog] { dialog->removeSelf(); }});
}

Group chatChoice(const Group& parent, Point place, const char* textImage) {
    const auto choice = display::newGroup(parent, place);
    display::newImage(choice, "assets/unpack/box/box_narrow_list.png")->xScale = 0.76;
    imageMod::create(choice, "text", 1, textImage);
    return choice;
}

// The price label and the confirm dialog both take the price from here, so they read the same
// setting. The label is written once, when the dialog is built.
int upgradePrice() {
    return getEnvCfg("RefreshChargeCarGold", 0);
}

// The build lays out the fixed parts once; update() then refreshes what depends on the cart's
// level and runs again after a change or an upgrade. Sending hands over to the caller through
// startSend_.
class ExpresssStartSendDialog : public display::GroupObject {
public:
    void build(std::function<void()> startSend) {
        startSend_ = std::move(startSend);
        uiMod::createTouchBlocker(this);
        // The close listener reads board_ when it runs, not when it is made, so it finds the board
        // even though the member is assigned after this call returns.
        board_ = gameUiMod::createBoardBg({.parent = this,
                                           .bgImgPath = "assets/unpack/bg/scene_bg_4.jpg",
                                           .closeListener = [this] { slideAway(Group(this), board_); }});
        imageMod::create(this, "text", 1, "text_title_start_send", {HALF_W, 40});
        display::newImage(this, "assets/unpack/bg/express_start_send_bg.jpg", {HALF_W, 330});
        cartPanel_ = display::newGroup(this);
        car_ = expressUi::createDartCar(this, {HALF_W, 350});
        car_->setStatus("stand");
        car_->setScale(0.75);
        myWidget::textButton({.parent = this, .x = HALF_W, .y = 790, .text = "更换镖车", .onRelease = [this] {
                                  openChangeCar({.updateListener = owned(this, [this] { update(); })});
                              }});
        buildUpgradeBox();
        uiMod::plainText(
            {.parent = this, .x = HALF_W, .y = 990, .str = "(注:镖车等级越高收益越高)", .size = 20, .color = 14});
        myWidget::textButton(
            {.parent = this, .x = HALF_W, .y = 1060, .text = "开始押镖", .isRed = true, .onRelease = [this] {
                 start();
             }});
        update();
        // With everything in place, the dialog is set one screen height down and slides up to 0.
        // slideAway() takes the same way back.
        y = SCREEN_H;
        tween::to(this, {.time = slideTime, .y = 0});
    }

    void update() {
        const int level = expressMod::getDartCarLevel();
        const auto look = expressMod::getCarLevelColorName(level);
        car_->setQuality(level);
        // The level text and the awards live in this group so that they can be thrown away and
        // rebuilt together. The cart sprite is kept outside it and merely changes its quality.
        cartPanel_->removeChildren();
        uiMod::mulColorText({.parent = cartPanel_,
                             .x = HALF_W,
                             .y = 590,
                             .strs = {"当前的镖车等级为", look.name},
                             .colors = {4, look.colorId},
                             .size = 26,
                             .anchor = Anchor::center});
        // The awards are read from the row's Comment field. A level without a config row shows its
        // name but no awards.
        if (const auto row = expressMod::getDartCarCfg(level)) {
            expressUi::addAwardRow(cartPanel_, {HALF_W, 680}, expressUi::awardsOf(row->Comment));
        }
        updateUpgradeBox(level);
    }

private:
    // Creates every state of the box at once; updateUpgradeBox() decides which are seen. The two
    // upgrade buttons share one spot, so they must never be visible together.
    void buildUpgradeBox() {
        const auto box = display::newGroup(this, {HALF_W, 895});
        display::newImage(box, "assets/unpack/box/box_express_game_gold_change.jpg");
        price_ = display::newGroup(box, {-150, 0});
        imageMod::create(price_, "other", 1, "small_res_6", {-30, 0});
        uiMod::strokeText({.parent = price_, .str = upgradePrice(), .size = 24, .color1 = 10, .anchor = Anchor::left});
        upgrade_ = myWidget::textButton(
            {.parent = box, .x = 160, .text = "进  阶", .isRed = true, .onRelease = [this] { offerUpgrade(); }});
        greyUpgrade_ = myWidget::textButton({.parent = box, .x = 160, .text = "进  阶", .isGray = true});
        usedUp_ = imageMod::create(box, "other", 1, "use_up", {100, 0});
    }

    void updateUpgradeBox(int level) {
        // With a setting of 3, counts of 0 to 2 leave the price and one button: red below level 5,
        // grey from there on. At 3 both buttons and the price go and the used-up mark takes their
        // place, whatever the level.
        const bool hasUpgradesLeft = expressMod::getTodayCostRefreshNum() < getEnvCfg("GoldChangeCarTimes", 0);
        price_->isVisible = hasUpgradesLeft;
        upgrade_->isVisible = hasUpgradesLeft && level < topLevel;
        greyUpgrade_->isVisible = hasUpgradesLeft && level >= topLevel;
        usedUp_->isVisible = !hasUpgradesLeft;
    }

    // Nothing is requested until the player confirms, and nothing on screen changes until the
    // reply arrives.
    void offerUpgrade() {
        gameUiMod::showCostGameGoldDialog(
            {.costNum = upgradePrice(),
             .title = "进阶镖车",
             .desc = "是否确认进阶镖车",
             .okListener = owned(this,
                                 [this] {
                                     innAction::upgradeCart(owned(this, [this](const escortActions::UpgradeReply&) {
                                         // The overlay is looked up when the reply comes, as it
                                         // may be hidden by then. The carts, the message and this
                                         // dialog all read the level from the model, so it must
                                         // already hold the new one at this point.
                                         if (const auto overlay = ExpressSceneObject::current())
                                             overlay->updateSceneDartCar();
                                         expressUi::shwoChangeCarMsg(expressMod::getDartCarLevel(),
                                                                     expressUi::ChangeKind::upgrade);
                                         update();
                                     }));
                                 }),
             .showInDialog = true});
    }

    // Without an escort formation no cart is sent: the formation screen opens, the hint follows
    // 400 ms later, and the player has to press start again afterwards.
    void start() {
        if (!expressMod::checkHasExpressFormation()) {
            expressUi::showSaveFormation();
            timer::after(noOwner, 400ms, [] { gameUiMod::showMsgPopup("请城主先设置押镖阵容!"); });
            return;
        }
        innAction::sendCart(owned(this, [this](const escortActions::SendReply&) {
            slideAway(Group(this), board_);
            // The slide has merely begun, so this dialog still exists while the callback runs. The
            // callback may be empty, in which case the dialog just closes.
            if (startSend_) startSend_();
        }));
    }

    Board board_;
    Group cartPanel_;
    expressUi::DartCar car_;
    Group price_;
    ImageButton upgrade_;
    ImageButton greyUpgrade_;
    Image usedUp_;
    std::function<void()> startSend_;

    // Dropping the callback also lets go of whatever its captures keep alive.
    void release() override { startSend_ = {}; }
};

}  // namespace

// Two of the three choices, starting and leaving, close the chat; setting the formation keeps it
// open beneath. onStart is called without a test and so must not be empty.
void openChat(std::function<void()> onStart) {
    const auto chat = display::newGroup(globalGroup());
    uiMod::createMaskLayer({.parent = chat, .alpha = 0.8});
    const auto box = display::newGroup(chat, {410, 870});
    display::newImage(box, "assets/unpack/box/box_escort_bg.png");
    const auto plate = imageMod::create(box, "other", 1, "express_vertical_plate", {-190, -115});
    // A width of 28 leaves room for one character of size 26, so the name runs down the plate.
    uiMod::strokeText(
        {.parent = box, .x = plate->x, .y = plate->y, .str = "龙门镖师", .size = 26, .color1 = 10, .width = 28});
    uiMod::plainText({.parent = box,
                      .x = -150,
                      .y = -175,
                      .str = "最近和京城往来繁忙,好多镖车需要押送。城主您要帮忙押镖吗?",
                      .size = 22,
                      .color = 4,
                      .anchor = Anchor::topLeft,
                      .width = 350});
    uiMod::mulColorText({.parent = box,
                         .x = -150,
                         .y = -85,
                         .strs = {"押镖成功获得", "天书、资源", "等好奖,镖车等级越高收益越高。"},
                         .colors = {14, 16, 14},
                         .size = 22,
                         .width = 350});
    const auto start = display::newImage(box, "assets/unpack/box/box_start_express.jpg", {0, 10});
    // Each way out closes the chat a frame later; until then it hears no touch, so that only the first runs.
    start->onTap([chat, onStart] {
        uiMod::createTouchBlocker(chat);
        // The chat is removed before onStart runs, so whatever that opens does not share the
        // screen with it. The timer has no owner, since the chat itself goes away inside it.
        timer::after(noOwner, 1ms, [chat, onStart] {
            chat->removeSelf();
            onStart();
        });
    });
    const auto lineUp = chatChoice(box, {0, 95}, "text_express_set_formation");
    const auto redPoint = imageMod::create(lineUp, "other", 1, "num_red_point", {190, -10});
    redPoint->isVisible = expressMod::checkNeedUpdateFormation();
    lineUp->onTap([redPoint] {
        // The red point is worked out afresh when the formation screen closes, so it goes out if
        // the player has put the formation right and stays if not.
        expressUi::showSaveFormation([redPoint] { redPoint->isVisible = expressMod::checkNeedUpdateFormation(); });
    });
    chatChoice(box, {0, 150}, "text_express_exit")->onTap([chat] {
        uiMod::createTouchBlocker(chat);
        timer::after(noOwner, 1ms, [chat] { chat->removeSelf(); });
    });
    display::newImage(chat, "assets/unpack/other/escort_chat_role.png", {105, 900});
}

void expresssStartSendDialog(std::function<void()> startSend) {
    display::make<ExpresssStartSendDialog>(globalGroup(), std::move(startSend));
}

}  // namespace escortDialogs
