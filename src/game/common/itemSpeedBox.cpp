/*
 * Shows a popup that shortens a building's current work with speed items. Opening it fixes the
 * kind of work, builds the bar, item strip and slider, and starts the countdown. `select` sets the
 * chosen item and proposes a number on the slider; `use` checks that number against the time left,
 * and `send` makes the request. The answer updates the bag and then leads to `showUse`, which
 * refreshes the box or closes it.
 */
#include "game/common/itemSpeedBox.h"

#include "core/common/text.h"
#include "core/globals.h"
#include "core/runtime/serverClock.h"
#include "game/common/dialogParts.h"
#include "game/common/headMod.h"
#include "game/rules/numberText.h"
#include "game/rules/tableLookups.h"
#include "game/services/model/speedMod.h"
#include "game/shop/model/goodsMod.h"
#include "platform/scrollView.h"
#include "platform/timer.h"
#include "ui/media/imageMod.h"
#include "ui/widgets/buttons.h"
#include "ui/widgets/ninePatch.h"
#include "ui/widgets/popups.h"
#include "ui/widgets/progressBars.h"
#include "ui/widgets/slider.h"
#include "ui/widgets/toast.h"

namespace gameUiMod {
namespace {

using namespace dialogParts;
using enums::goodsType::SPEED_ITEM;

constexpr double cellStep = 160;
constexpr double iconY = 75;
constexpr double stripY = 520;

void requestSpeedUp(speedMod::Kind kind, const speedMod::SpeedUpRequest& request) {
    using enum speedMod::Kind;
    switch (kind) {
        case upgrade:
            return speedMod::buildLevelUp_speed(request);
        case recruit:
            return speedMod::recruit_speed(request);
        case research:
            return speedMod::study_speed(request);
        case cure:
            return speedMod::cure_speed(request);
        default:
            return;
    }
}

class ItemSpeedBox : public display::GroupObject {
public:
    void build(const ItemSpeedOptions& options) {
        title_ = options.titleText;
        position_ = options.pointID;
        // Kept from the opening on: `secondsLeft` compares against it to notice that the building
        // has gone on to other work.
        kind_ = speedMod::checkBuildingStatusTime(position_).kind;
        completeListener_ = options.completeListener;
        box_ = createPopupBoxBg(
            {.parent = this, .height = 640, .titleText = title_ + "中", .closeListener = options.closeListener});

        bar_ = createCutProgressBar(
            {.parent = this, .x = HALF_W, .y = 322, .barType = 6, .barName = "bar_blue", .anchor = Anchor::center});
        timeLeft_ = addCaption(this, {HALF_W, 291}, "", 24);
        addDivider(this, {HALF_W, 350});
        emptyNote_ = addCaption(this, {HALF_W, 580}, "没有任何加速道具", 28);
        controls_ = display::newGroup(this);
        addStrip();
        addUsePanel();
        startCountdown();
        // Comes last, because it selects a cell and so needs the strip, the selection mark and the
        // slider.
        updateList();
    }

private:
    // One item of the strip. The cell stays when its count falls to 0, so the indices held by the
    // tap handlers keep fitting.
    struct Cell {
        int itemId = 0;
        std::int64_t count = 0;
        double x = 0;
        FramedIcon icon;
    };

    /// Once an upgrade is done the building answers with the queue of its service, which is not this box's.
    std::int64_t secondsLeft() const {
        const auto status = speedMod::checkBuildingStatusTime(position_);
        return status.kind == kind_ ? status.endTime - serverClock::now() : 0;
    }

    void startCountdown() {
        // The status is read once and kept in the lambda. After a speed-up its end time is out of
        // date, so `startCountdown` has to run again.
        const auto tick = [this, status = speedMod::checkBuildingStatusTime(position_)] {
            const auto left = status.endTime - serverClock::now();
            // With 150 of 600 seconds left the bar stands at 1 - 150 / 600 = 0.75; from the end
            // time on it is held at 1.
            bar_->setBarScale(left > 0 ? 1 - static_cast<double>(left) / status.totalSeconds : 1);
            timeLeft_->setText(left > 0 ? logicMod::transSecond(left) : "已完成");
            return left > 0;
        };
        // An earlier countdown would go on writing its old end time to the same bar and text.
        timer::cancel(countdown_);
        // The first tick runs at once, so the display is filled without a second's wait, and work
        // already done starts no timer.
        if (tick()) countdown_ = timer::repeatWhile(this, 1s, tick);
    }

    void addStrip() {
        addCaption(controls_, {HALF_W, 382}, "点击使用道具加速", 22);
        uiMod::createRegularNinePatchImage(
            {.parent = controls_, .x = HALF_W, .y = stripY, .width = 490, .height = 220});
        addSideArrows(controls_, stripY, 263);
        const auto strip = widget::newScrollView({.parent = controls_,
                                                  .x = HALF_W,
                                                  .y = stripY,
                                                  .width = 3 * cellStep,
                                                  .height = 210,
                                                  .verticalScrollDisabled = true});
        for (const auto& entry : speedMod::filtrateSpeedItems(kind_)) addCell(strip->content(), *entry);
        strip->setScrollWidth(cellStep * std::ssize(cells_));
        selection_ = imageMod::create(strip->content(), "other", 1, "item_chosen", {0, iconY});
    }

    void addCell(const Group& strip, const BagEntry& entry) {
        const std::size_t index = cells_.size();
        const double cellX = cellStep * (index + 0.5);
        const auto icon = headMod::newItemIcon({.parent = strip,
                                                .x = cellX,
                                                .y = iconY,
                                                .itemType = entry.ItemType,
                                                .itemId = entry.ItemId,
                                                .count = entry.Count});
        const auto name = goodsMod::getNewGoodsName(goodsMod::toAward(entry));
        uiMod::plainText({.parent = strip,
                          .x = cellX,
                          .y = iconY + 65,
                          .str = name,
                          .color = bodyColor,
                          .anchor = Anchor::top,
                          .width = common::wlen(name) > 10 ? 115. : 0.,
                          .align = Align::center});
        // The handler holds the index, not a reference, since `cells_` may move its elements as it
        // grows. The count is read at the tap, so a used-up item no longer reacts.
        icon->onTap([this, index] {
            if (cells_.at(index).count > 0) select(cells_.at(index));
        });
        cells_.push_back({entry.ItemId, entry.Count, cellX, icon});
    }

    void addUsePanel() {
        gain_ = addCaption(controls_, {HALF_W, 668}, "", 24);
        const auto showGain = [this](std::int64_t number) {
            gain_->setText("加速时间:" + logicMod::transSecond(speedMod::secondsSaved(chosenId_) * number, false));
        };
        slider_ = createMySlider(
            {.parent = controls_, .x = HALF_W, .y = 730, .showNum = true, .haveSliderTxt = true, .updateUi = showGain});
        myWidget::textButton({.parent = controls_,
                              .x = HALF_W,
                              .y = 818,
                              .text = "使   用",
                              .isInk = myWidget::Backing::ink,
                              .onRelease = [this] { use(); }});
    }

    void select(const Cell& cell) {
        // Set before the slider is touched, because `showGain` works out the time from
        // `chosenId_`.
        chosenId_ = cell.itemId;
        chosenCount_ = cell.count;
        selection_->x = cell.x;
        const auto each = speedMod::secondsSaved(chosenId_);
        // Rounds up: with 3,700 seconds left and 900 for each item, (3700 + 899) / 900 gives 5, as
        // four would cover only 3,600.
        const auto needed = (secondsLeft() + each - 1) / each;
        slider_->setMaxValue(cell.count);
        // At least one, even when no time is left, and at most what is owned. The clamp needs a
        // count of 1 or more, which both callers check beforehand.
        slider_->setNeedValue(std::clamp<std::int64_t>(needed, 1, cell.count));
    }

    void updateList() {
        const auto items = speedMod::filtrateSpeedItems(kind_);
        const Cell* next = nullptr;
        for (auto& cell : cells_) {
            const auto entry = findRow(items, &BagEntry::ItemId, cell.itemId);
            // An item missing from the bag counts as used up. A cell that has reached 0 stays
            // there, even if the bag gets the item again while the box is open.
            cell.count = entry && cell.count > 0 ? entry->Count : 0;
            cell.icon->setItemCount(cell.count);
            // The first item still owned is the candidate, and the chosen one replaces it if some
            // are left. So the choice survives a use and moves on only when it is spent.
            if (cell.count > 0 && (!next || cell.itemId == chosenId_)) next = &cell;
        }
        controls_->isVisible = next != nullptr;
        emptyNote_->isVisible = next == nullptr;
        if (next) select(*next);
    }

    void use() {
        const auto left = secondsLeft();
        const auto number = slider_->getValue();
        if (left <= 0) return showMsgPopup(title_ + "已完成，无需使用加速");
        // Only a surplus is asked about: with 3,700 seconds left, four items of 900 go straight
        // through, while five make 4,500 and bring up the dialog.
        if (speedMod::secondsSaved(chosenId_) * number <= left) return send(number);
        showConfirmDialog({.title = "道具加速",
                           .content = "您所选择的时间大于剩余时间,是否确定加速?",
                           .okListener = owned(this, [this, number] { send(number); })});
    }

    void send(std::int64_t number) {
        // The remainder is worked out now, for example 8 owned less 5 used = 3, and held with the
        // item id as a copy, so a later selection cannot change what the answer writes to the bag.
        const auto used = [itemId = chosenId_, rest = chosenCount_ - number,
                           show = owned(this, [this] { showUse(); })]() mutable {
            // Has to come before `show`, since `updateList` reads the counts anew.
            goodsMod::updateItemNum(SPEED_ITEM, itemId, rest);
            show();
        };
        requestSpeedUp(kind_, {.pointID = position_,
                               .speedType = speedMod::SpeedType::item,
                               .itemId = chosenId_,
                               .itemNum = number,
                               .listener = used});
    }

    void showUse() {
        // `secondsLeft` is also 0 when the building has turned to another kind of work, so that
        // case ends the box as completed too.
        if (secondsLeft() > 0) {
            startCountdown();
            updateList();
        } else {
            completeListener_();
            box_->removeGroup();
        }
    }

    display::Callback<void()> completeListener_{this};
    std::string title_;
    int position_ = 0;
    speedMod::Kind kind_{};
    std::vector<Cell> cells_;
    int chosenId_ = 0;
    std::int64_t chosenCount_ = 0;
    timer::Handle countdown_;
    PopupBox box_;
    ProgressBar bar_;
    Text timeLeft_;
    Text emptyNote_;
    Group controls_;
    Image selection_;
    Text gain_;
    Slider slider_;
};

}  // namespace

Group createItemSpeedBox(const ItemSpeedOptions& options) {
    return display::make<ItemSpeedBox>(globalGroup(), options);
}

}  // namespace gameUiMod
