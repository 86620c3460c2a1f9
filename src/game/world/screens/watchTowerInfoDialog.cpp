/*
 * Shows the details of a tower in a popup and gives its builder a button to demolish it and, if
 * durability is missing, one to repair it. Those buttons close the popup first and open the next
 * dialog from its close listener. Details and repair share one status view, which keeps a copy of
 * the reply and either counts a construction down or shows the durability. In the repair popup,
 * the slider's value determines the amount shown, the text's colour and which of two buttons is
 * visible.
 */
#include "game/world/screens/watchTowerInfoDialog.h"

#include <fmt/format.h>

#include "core/common/dates.h"
#include "core/globals.h"
#include "core/runtime/runtime.h"
#include "core/runtime/serverClock.h"
#include "game/common/dialogParts.h"
#include "game/common/goodsIcon.h"
#include "game/common/map/mapArt.h"
#include "game/common/smallWidgets.h"
#include "game/rules/numberText.h"
#include "game/rules/runtimeLookups.h"
#include "game/shop/sceneNames.h"
#include "game/world/model/mapDataMod.h"
#include "game/world/model/watchTowerMod.h"
#include "platform/scene.h"
#include "platform/timer.h"
#include "ui/media/imageMod.h"
#include "ui/widgets/buttons.h"
#include "ui/widgets/popups.h"
#include "ui/widgets/progressBars.h"
#include "ui/widgets/slider.h"
#include "ui/widgets/toast.h"

namespace watchTowerInfoDialog {
namespace {

using dialogParts::addLabel;

constexpr double pictureX = 145;
constexpr double textLeft = 255;

std::string placeText(const MapPoint& tower) {
    return fmt::format("(X:{} Y:{})", tower.x, tower.y);
}

/// The tower's picture and its line of status, which counts a construction down and then shows the durability.
class TowerStatusView : public display::GroupObject {
public:
    void build(const TowerReply& state, double pictureY, double lineY) {
        // Copied because the timer's later calls still read it, when the caller's reference may no
        // longer be valid.
        state_ = state;
        // Picture and label start in the state of construction; showDurability replaces both for a
        // finished tower.
        picture_ = imageMod::create(this, mapArt::unfinishedTower, {pictureX, pictureY});
        label_ = addLabel(this, {textLeft, lineY}, "建筑中:");
        const auto gauge = display::newGroup(this, {textLeft + 195, lineY});
        bar_ = gameUiMod::createCutProgressBar(
            {.parent = gauge, .barType = 3, .barName = "bar_green", .anchor = Anchor::center});
        countdown_ = uiMod::strokeText({.parent = gauge, .size = 18});
        if (state.TowerStatus != towerStatus::building) return showDurability();
        // The first call fills in the text and the bar without a second's wait. It also catches a
        // construction whose end has passed since the reply, and then no timer is started.
        if (countDown()) timer::repeatWhile(this, 1s, [this] { return countDown(); });
    }

private:
    /// Tells whether the construction goes on.
    bool countDown() {
        const auto end = common::dateToSec(state_.CompleteTime);
        const auto total = end - common::dateToSec(state_.StartTime);
        const auto remaining = end - serverClock::now();
        // The last second, with 0 remaining, still belongs to the countdown; the durability
        // appears once the end has passed.
        if (remaining < 0) {
            showDurability();
            return false;
        }
        countdown_->setText(logicMod::transSecond(remaining, false));
        // The bar grows with the time elapsed: with a start at 1000, an end at 1600 and the clock
        // at 1150, 450 seconds remain and the bar stands at 150 of 600.
        bar_->setProgress(static_cast<double>(total - remaining), static_cast<double>(total));
        return true;
    }

    // Runs at most once for a view, either from build or from the countDown that ends the timer by
    // returning false. A second run would work on a countdown text that is already removed. The
    // figures are those of the reply and are not fetched again.
    void showDurability() {
        picture_->setFrame(imageMod::frame(mapArt::tower));
        label_->setText("耐久:");
        bar_->setProgress(static_cast<double>(state_.Durable), static_cast<double>(state_.TotalDurable));
        countdown_->removeSelf();
        // Goes into the same gauge group as the bar, where the countdown stood.
        gameUiMod::createDurableStrokeText(
            {.parent = bar_->parent(), .current = state_.Durable, .total = state_.TotalDurable, .hideLabel = true});
    }

    TowerReply state_;
    Image picture_;
    Text label_;
    ProgressBar bar_;
    StrokeText countdown_;
};

/// A button that closes its popup, and then acts.
ImageButton addLeavingButton(const PopupBox& box, Point place, const char* text, std::function<void()> action,
                             bool isRed = false) {
    // The listener has to be set before removeGroup, which triggers the closing. The action
    // therefore starts after this popup has gone and must not depend on its widgets.
    const auto leave = [box, action] {
        box->closeListener = action;
        box->removeGroup();
    };
    return myWidget::textButton({.parent = box,
                                 .x = place.x,
                                 .y = place.y,
                                 .text = text,
                                 .isRed = isRed,
                                 .isInk = myWidget::Backing::ink,
                                 .onRelease = leave});
}

void openShop() {
    shopScenes::bagShop.show({.showTabId = 2, .showSmallTab = 3},
                             {.effect = scenes::Effect::fromBottom, .time = 400ms});
}

void repair(const PopupBox& box, const WireId& towerId, std::int64_t points) {
    // The popup stays open until the model calls back. The message names the points that were
    // asked for, not a figure from an answer.
    watchTowerMod::repairTower(towerId, points, [box, points] {
        gameUiMod::showMsgPopup(fmt::format("成功修复了{}点耐久。", points));
        box->removeGroup();
    });
}

void showRepair(const MapPoint& tower, TowerReply state) {
    const auto box = gameUiMod::createPopupBoxBg({.parent = globalGroup(), .height = 550, .titleText = "修    复"});
    // The reply is taken by value, so this changes only the local copy. It makes the status view
    // go straight to the durability, with no countdown, whatever status the reply had.
    state.TowerStatus = towerStatus::built;
    display::make<TowerStatusView>(box, state, 420.0, 480.0);
    addLabel(box, {textLeft, 375}, "哨塔", 28, dialogParts::headingColor);
    addLabel(box, {textLeft, 428}, "坐标:" + placeText(tower));

    const Award material{.Type = enums::goodsType::SPECIAL_ITEM, .Id = watchTowerMod::repairItemId};
    // Read once: the text keeps this figure as long as the popup is open, whereas canPay is asked
    // again at every move of the slider.
    const std::int64_t owned = logicMod::heldOf(watchTowerMod::repairPrice(0));
    const auto most = watchTowerMod::getMostRepairPoints(state, owned);
    const auto slider = gameUiMod::createMySlider(
        {.parent = box, .x = HALF_W, .y = 595, .maxValue = most, .showNum = true, .haveSliderTxt = true});
    addLabel(box, {195, 675}, "需消耗 : ");
    goodsMod::getGoodsIcon(box, material, 56, 56)->setPosition(330, 675);
    const auto count = addLabel(box, {368, 675}, "");

    constexpr Point buttonPlace{HALF_W, 770};
    // This button and the next share one place. updateUi shows exactly one of them: the way to the
    // shop when the price can't be paid, otherwise the repair.
    const auto buyButton = addLeavingButton(box, buttonPlace, "前往购买", openShop);
    const auto repairButton = myWidget::textButton(
        {.parent = box, .x = buttonPlace.x, .y = buttonPlace.y, .text = "修   复", .isInk = myWidget::Backing::ink});
    // The slider is read at the moment of the press, so the repair uses the value last chosen.
    repairButton->onRelease = [box, slider, id = tower.id] { repair(box, id, slider->getValue()); };
    // The capture copies the handles and the held amount, as the function outlives showRepair.
    // With 3 points chosen and 10 held, the text reads "3/10"; colour and buttons follow canPay
    // and not a comparison of these two numbers.
    slider->updateUi = [=](std::int64_t points) {
        const bool isShort = !logicMod::canPay(watchTowerMod::repairPrice(points));
        count->setText(fmt::format("{}/{}", points, owned));
        uiMod::setNewFontColorId(count, isShort ? dialogParts::shortColor : dialogParts::bodyColor);
        buyButton->isVisible = isShort;
        repairButton->isVisible = !isShort;
    };
    // Comes last, so that an update it causes finds updateUi and both buttons in place. The slider
    // starts at the largest possible repair.
    slider->setCurValue(most);
}

void offerDemolition(const MapPoint& tower) {
    gameUiMod::showConfirmDialog(
        {.title = "拆除哨塔",
         .content = fmt::format("是否拆除在({},{})设立的哨塔(拆除哨塔不返还资源)?", tower.x, tower.y),
         .okListener = [tower] { watchTowerMod::destroyTower(tower.id, tower.x, tower.y); }});
}

}  // namespace

void create(const MapPoint& tower, const TowerReply& state) {
    const auto box = gameUiMod::createPopupBoxBg({.parent = globalGroup(), .height = 470, .titleText = "哨塔详情"});
    // Ownership is decided by the role's id, not by the name or the alliance shown in the details.
    const bool isOwn = tower.rid == runtime::data::Role.RoleGuid;
    // Without buttons, the details stand in the middle of the box.
    const auto details = display::newGroup(box, {0, isOwn ? 0.0 : 65.0});
    addLabel(details, {textLeft, 420}, "建造者:" + mapDataMod::taggedName(tower.shortName, tower.name));
    addLabel(details, {textLeft, 475}, fmt::format("可视半径:{}里", state.VisibleRange));
    addLabel(details, {textLeft, 530}, "建筑坐标:" + placeText(tower));
    // These heights are relative to the details group: for a tower of somebody else, the line at
    // 585 ends up at 650.
    display::make<TowerStatusView>(details, state, 495.0, 585.0);
    if (!isOwn) return;

    constexpr double buttonY = 720;
    // The distance also serves as a flag. At full durability it is 0, so the demolition stands
    // alone in the middle and the function returns before the repair button; at 200 of 300 it is
    // 130, and the two buttons stand on either side.
    const double spread = state.Durable == state.TotalDurable ? 0 : 130;
    addLeavingButton(
        box, {HALF_W - spread, buttonY}, "拆   除", [tower] { offerDemolition(tower); }, true);
    if (spread == 0) return;
    // Tower and reply are captured by value, because the press comes long after the caller's
    // references were handed in.
    addLeavingButton(box, {HALF_W + spread, buttonY}, "修   复", [tower, state] { showRepair(tower, state); });
}

}  // namespace watchTowerInfoDialog
