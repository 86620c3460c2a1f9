/*
 * Lists the wounded guards with a slider for each troop, shows the food and time that the choice
 * costs, and starts the cure. A slider reports to `choose`, which updates `selection_` and calls
 * `showCost`; `cure` then sends that same selection. `listWounded` rebuilds the rows and starts
 * again from an empty choice, both at the start and after a change made in a guard's details.
 * Capacity and stored food are read once in `build` and serve only for display and colour.
 */
#include "game/services/sceneNames.h"

#include <fmt/format.h>

#include "game/common/dialogParts.h"
#include "game/common/discipleInfoDialog.h"
#include "game/common/headMod.h"
#include "game/common/roleParts.h"
#include "game/common/smallWidgets.h"
#include "game/role/model/buffMod.h"
#include "game/rules/numberText.h"
#include "game/rules/resourceOrder.h"
#include "game/rules/runtimeLookups.h"
#include "game/rules/tableLookups.h"
#include "game/services/model/discipleMod.h"
#include "game/services/model/discipleStrength.h"
#include "game/services/screens/serviceParts.h"
#include "platform/scrollView.h"
#include "ui/media/imageMod.h"
#include "ui/media/sounds.h"
#include "ui/widgets/buttons.h"
#include "ui/widgets/slider.h"
#include "ui/widgets/toast.h"

namespace {

using namespace dialogParts;

// The list's lower edge on the screen, not its height: the height is this less `boardTop`, and the
// divider sits 4 below it.
constexpr double listBottom = 880;
// The distance from one row's centre to the next. The box is 6 shorter, 142, which leaves the gap
// between rows.
constexpr double rowHeight = 148;
constexpr double costY = 980;

class CureScreen : public display::GroupObject {
public:
    void build(std::function<void()> closeListener) {
        close_ = std::move(closeListener);
        // What the hospital holds and the food in store are read once; the lines follow only the choice.
        capacity_ = discipleMod::getHospitalCapacity();
        heldFood_ = nth(logicMod::getResValue(), resourceType::food);
        serviceParts::addBoard(this, "text_title_zhiliao", [this] { close_(); });
        list_ = widget::newScrollView({.parent = this,
                                       .left = 0,
                                       .top = serviceParts::boardTop,
                                       .height = listBottom - serviceParts::boardTop,
                                       // The last row keeps clear of the divider below, as the first does of the top.
                                       .bottomPadding = 12,
                                       .horizontalScrollDisabled = true});
        emptyTip_ = gameUiMod::createNullViewTips(this, 7);
        imageMod::create(this, "other", 1, "box_split_line_1", {HALF_W, listBottom + 4})->setWidth(600);
        wounded_ = addCaption(this, {HALF_W, 912}, "", 24);

        display::newImage(this, "assets/unpack/bg/box_cure.jpg", {HALF_W, costY});
        imageMod::create(this, "other", 1, fmt::format("small_res_{}", resourceType::food), {76, costY});
        food_ = uiMod::anchored(roleParts::addCentered(this, {108, costY}, ""), Anchor::left);
        clock_ = serviceParts::addClock(this, {420, costY}, 1);
        myWidget::textButton(
            {.parent = this, .x = 180, .y = 1074, .text = "全   选", .onRelease = [this] { toggle(); }});
        myWidget::textButton({.parent = this,
                              .x = 460,
                              .y = 1074,
                              .text = "治   疗",
                              .isRed = true,
                              .audioIndex = sounds::cure.index,
                              .onRelease = [this] { cure(); }});
        // Must come last, because it writes to the tip, the caption, the food text and the clock
        // made above.
        listWounded();
    }

private:
    // The rows, the sliders and the selection are dropped together. A selection kept from old rows
    // could name more guards than are still wounded.
    void listWounded() {
        list_->content()->removeChildren();
        sliders_.clear();
        selection_.clear();
        for (const auto& guards : logicMod::sortDisciple()) {
            // Troops without wounded get no row, so a slider's maximum is at least 1.
            if (guards->RepairCount > 0) addRow(guards->DiscipleType, guards->RepairCount);
        }
        // One slider is stored per row, so no sliders means no rows, and the tip appears.
        emptyTip_->isVisible = sliders_.empty();
        wounded_->setText(fmt::format("受伤侍卫: {} / {}", discipleMod::getTotalDiscipleRepairCout(), capacity_));
        // Called here as well as from the sliders, so that an empty list also shows its cost and
        // time.
        showCost();
    }

    void addRow(int type, std::int64_t wounded) {
        // The slider count is the number of rows so far: the first row is centred at 80, the
        // second at 228, the third at 376. The slider must therefore be stored after its row is
        // placed.
        const auto row = display::newGroup(list_->content(), {0, 80 + rowHeight * sliders_.size()});
        imageMod::create(row, "box", 1, "box_list", {HALF_W, 0})->setSize({596, rowHeight - 6});
        headMod::newDiscipleIcon({.parent = row, .x = 96, .discipleType = type})->onTap([this, type] {
            // The details may change how many are wounded, so the whole list is read again instead
            // of this row alone.
            const auto relist = owned(this, [this] { listWounded(); });
            gameUiMod::showDiscipleInfoDialog(type, {.isHurt = true, .updateListener = relist});
        });
        const auto troop = logicMod::getDiscipleCfg(type);
        addLabel(row, {174, -36}, troop ? troop->Name : "", 26, headingColor);
        const auto chosen = uiMod::anchored(addCaption(row, {586, -36}, "", 24), Anchor::right);
        imageMod::create(row, "other", 1, "line_4", {382, -10})->setWidth(430);
        // Moving a slider to 3 of 5 writes "3/5" and stores 3 for the troop. The text handle and
        // the numbers are captured by value, as they are used long after `addRow` returns.
        const auto choose = [this, type, wounded, chosen](std::int64_t number) {
            chosen->setText(fmt::format("{}/{}", number, wounded));
            selection_[type] = number;
            // A troop at 0 must leave no entry, because `cure` takes an empty map to mean that
            // nothing is chosen.
            if (number == 0) selection_.erase(type);
            showCost();
        };
        sliders_.push_back(gameUiMod::createMySlider(
            {.parent = row, .x = 382, .y = 28, .minNum = 0, .maxValue = wounded, .barType = 1, .updateUi = choose}));
    }

    // The buffs are applied to the food and the seconds as they are shown; `need` itself stays as
    // computed from the selection.
    void showCost() {
        const auto need = discipleMod::getCureNeed(selection_);
        const auto food = nth(need.resources, resourceType::food);
        food_->setText(logicMod::transNum(buffMod::getBuffedTime(buffType::cureCost, food)) + "/" +
                       logicMod::transNum(heldFood_));
        discipleMod::coversCureFood(need, heldFood_) ? food_->setFontColor(13, 12) : food_->setFontColor(shortColor, 2);
        clock_->show(buffMod::getBuffedTime(buffType::cureSpeed, need.seconds), false);
    }

    // Only the sliders are moved here. `selection_` is not touched directly, since `choose` is the
    // one place that fills it.
    void toggle() {
        isAllChosen_ = !isAllChosen_;
        for (const auto& slider : sliders_) isAllChosen_ ? slider->setCurValue() : slider->setCurValue(0);
    }

    // An empty choice is refused before a price is worked out. The price is then computed afresh
    // and tested with `holdsAll`, not against `heldFood_`, which dates from the opening of the
    // screen.
    void cure() {
        if (selection_.empty()) return gameUiMod::showMsgPopup("请选择要治疗的侍卫!");
        const auto price = discipleMod::getCureNeed(selection_).resources;
        if (!logicMod::holdsAll(price)) return gameUiMod::showMsgPopup("资源不足");
        // The screen closes from the callback, not straight after the call.
        discipleMod::discipleCure(selection_, owned(this, [this] { close_(); }));
    }

    display::Callback<void()> close_{this};
    widget::ScrollView list_;
    Group emptyTip_;
    Text wounded_;
    StrokeText food_;
    Shared<serviceParts::Clock> clock_;
    std::vector<Slider> sliders_;
    // The chosen number by troop type, without zero entries.
    TroopMap selection_;
    bool isAllChosen_ = false;
    std::int64_t capacity_ = 0;
    std::int64_t heldFood_ = 0;
};

}  // namespace

Group hospitalListDialog::create(const Group& parent, std::function<void()> closeListener) {
    return display::make<CureScreen>(parent, std::move(closeListener));
}
