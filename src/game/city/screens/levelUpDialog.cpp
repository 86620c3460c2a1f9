/*
 * Shows what a building gains at its next level, what that level needs, and the button that starts
 * the work. Tab::build() reads the level once and picks the matching row of figures. After that,
 * updateElement() clears the list and draws all of its rows again from that row and the role's
 * present state. Taps on the rows or the button lead to a speed-up, a jump, a resource box or the
 * start of the work, and their callbacks end in a redraw or in closePanel(). The level is not read
 * again, so a tab whose building has risen has to be closed, not redrawn.
 */
#include "game/city/screens/levelUpDialog.h"

#include <fmt/format.h>

#include "core/common/dates.h"
#include "core/runtime/serverClock.h"
#include "game/city/model/buildingWorks.h"
#include "game/city/model/levelFigures.h"
#include "game/common/convertMod.h"
#include "game/common/costDialog.h"
#include "game/common/dialogParts.h"
#include "game/common/headMod.h"
#include "game/common/panelParts.h"
#include "game/common/resourceBox.h"
#include "game/role/model/buffMod.h"
#include "game/rules/buildingMod.h"
#include "game/rules/numberText.h"
#include "game/rules/resourceOrder.h"
#include "game/rules/rounding.h"
#include "game/rules/runtimeLookups.h"
#include "game/services/model/speedMod.h"
#include "platform/timer.h"
#include "ui/media/imageMod.h"
#include "ui/widgets/progressBars.h"
#include "ui/widgets/toast.h"

namespace levelUpDialog {
namespace {

using namespace panelParts;
using dialogParts::addLabel;
using dialogParts::lineUp;

constexpr double effectRowHeight = 58;
constexpr double effectLeft = 44;
constexpr double listBottom = 1002;

// A type without a configuration row gives an empty name, and the text that a caller appends then
// stands alone.
std::string buildingName(int type) {
    const auto row = buildingMod::getTcBuilding(type);
    return row ? row->Name : "";
}

void addEffect(const Group& parent, int type, const levelFigures::Effect& effect, Point left) {
    Object label;
    // The label is chosen in this order: the text if there is one, else the icon of the resource,
    // else the building's own icon. A resource number of 0 means that the effect has none.
    if (!effect.label.empty()) {
        label = addLabel(parent, {}, effect.label, 22, valueColor);
    } else if (effect.resource != 0) {
        label = dialogParts::addResourceIcon(parent, effect.resource, {}, 46);
    } else {
        label = addBuildingIcon(parent, type);
    }
    lineUp({label, addLabel(parent, {}, effect.value, 22, valueColor),
            addLabel(parent, {}, fmt::format("+{}", effect.increase), 22, highlightColor)},
           left, 0, 8);
}

void addUnlockLine(const Group& parent, const DiscipleRow& guard, int nextLevel, Point left) {
    const auto name = addLabel(parent, {}, guard.Name, 22, highlightColor);
    // With a next level of 8, a guard of UnlockLevel 10 gets only the note "10级可解锁" and the name.
    // At a next level of 10 the comparison fails and the line with the icon is drawn.
    if (guard.UnlockLevel > nextLevel) {
        return lineUp({addLabel(parent, {}, fmt::format("{}级可解锁", guard.UnlockLevel), 22, valueColor), name}, left);
    }
    const auto icon =
        headMod::newDiscipleIcon({.parent = parent, .discipleType = guard.DiscipleType, .width = 56, .height = 56});
    lineUp({addLabel(parent, {}, "解锁 : ", 22, valueColor), icon, name}, left, 0, 8);
}

/// Answers where the next heading stands.
double addEffectSection(const Group& parent, int position, int type, int level) {
    const auto effects = levelFigures::nextLevelEffects(type, level);
    // Without effects nothing is drawn here, not even an unlock line, and the next heading moves
    // up into this one's place.
    if (effects.rows.empty()) return firstHeadingY;

    addHeading(parent, firstHeadingY, "● " + effects.heading, fmt::format("(下一等级: {})", logicMod::plusOne(level)));
    const int columns = type == buildingType::storehouse ? 2 : 1;
    double rowY = firstHeadingY;
    for (int index = 0; const auto& effect : effects.rows) {
        const int column = index++ % columns;
        // Only the first column moves down. In two columns, effects 0 and 1 share the row at
        // firstHeadingY + 58 with their left edges at 44 and 334, and effect 2 opens the row at
        // firstHeadingY + 116.
        if (column == 0) rowY += effectRowHeight;
        addEffect(parent, type, effect, {effectLeft + column * 290, rowY});
    }
    if (const auto guard = levelFigures::nextUnlock(position, level); guard && levelFigures::isRecruitHall(type)) {
        rowY += effectRowHeight;
        addUnlockLine(parent, *guard, logicMod::plusOne(level), {effectLeft, rowY});
    }
    // Three effects in one column without an unlock line give firstHeadingY + 3 * 58 + 58 + 4,
    // which is firstHeadingY + 236.
    return rowY + effectRowHeight + 4;
}

class Tab : public LevelUpTab {
public:
    void build(const Options& options) {
        position_ = options.position;
        type_ = options.buildingType;
        level_ = levelFigures::levelAt(position_);
        next_ = buildingMod::getTcBuildingLevel(type_, logicMod::plusOne(level_));
        // Level 0 means that nothing stands at this position yet, so the button constructs and
        // reports to buildListener. From level 1 on it upgrades and reports to levelUpListener.
        startListener_ = level_ == 0 ? options.buildListener : options.levelUpListener;
        jumpListener_ = options.closeListener;

        addDescription(this, levelFigures::description(type_, level_));
        const double headingY = addEffectSection(this, position_, type_, level_);
        addHeading(this, headingY, "● 需求");
        // Returning here leaves the widgets below uncreated. preShowTab() can still ask for a
        // redraw, which is why setResourceText() tests next_ before it touches them.
        if (!next_) {
            dialogParts::addCaption(this, {HALF_W, headingY + 150}, "等级已经达到最高！", 28, 1);
            return;
        }

        // The lower edge is fixed, so a longer effect section shortens the list: a heading at 400
        // puts its top at 426 and leaves a height of 576.
        const double listTop = headingY + 26;
        list_ = widget::newScrollView({.parent = this,
                                       .left = 0,
                                       .top = listTop,
                                       .height = listBottom - listTop,
                                       .horizontalScrollDisabled = true});
        time_ = addWorkTime(this, "");
        button_ = addWorkButton(this, level_ == 0 ? "建   造" : "升   级", [this] { startWork(); });
        addProgress();
        // Only a mithril mine that is not built yet gets this picture. For other buildings, and
        // until the timer fires, picture_ is empty, and removeTab() can meet it in that state.
        if (level_ == 0 && type_ == buildingType::mithrilMine) {
            timer::after(this, 200ms, [this] {
                picture_ = imageMod::create(this, "building", 1, "world_island_5", plotPicturePlace);
            });
        }
        // Has to come last, because the redraw writes to list_, time_ and button_.
        updateElement();
    }

    void updateElement() override { setResourceText(); }

    // The role's resources and the queue may have changed while another tab was in front.
    void preShowTab() override { updateElement(); }

    /// A building that does not exist yet offers no services.
    void afterShowTab() override {
        const auto tabs = panel();
        if (level_ >= 1 || !tabs || tabs->getShowTabId() != tabId()) return;
        // Reaches at most the two tabs that follow this one. If this is tab 1 of 2, tabCount()
        // ends the loop after tab 2.
        for (int id = tabId() + 1; id <= std::min(tabId() + 2, tabs->tabCount()); ++id) tabs->disappearTabContent(id);
    }

    // startWork() calls this as well, before it closes the panel. progressTimer_ is empty unless
    // work was already running here when the tab was built.
    void removeTab() override {
        display::remove(picture_);
        timer::cancel(progressTimer_);
    }

private:
    /// The requirements and the time, drawn afresh from the role's resources and the queue as they are now.
    void setResourceText() {
        if (!next_) return;
        // The old rows must go first, because nextRowY() counts the list's children and leftovers
        // would push the new rows down.
        list_->content()->removeChildren();
        time_->setText(
            logicMod::transSecond(buffMod::getBuffedTime(buffType::buildSpeed, next_->UpgradeSecond), false));

        // The order of these calls is the order on screen: the upgrade that blocks the queue, then
        // the premise buildings, then the costs. A resource of which nothing is needed gets no
        // row.
        if (const auto blocking = levelFigures::blockingUpgrade()) addQueueRow(*blocking);
        for (const auto& [type, level] : next_->Premise) addPremiseRow(type, level);
        for (const int resource : resourceType::displayOrder) {
            if (const auto need = nth(next_->Need, resource); need != 0) addCostRow(resource, need);
        }
        updateBtn();
    }

    // Gives the place of a row that is about to be added: half a row height for the first, 2.5 row
    // heights for the third. This holds only while each row is a single child of the content.
    double nextRowY() const { return needRowHeight * (list_->content()->numChildren() + 0.5); }

    void addQueueRow(const Building& building) {
        // The end time and, further down, the position are copied for the handlers, which run
        // after this call, when the reference to building may no longer hold.
        const auto endTime = building.UpgradeEndTime;
        const auto row = addNeedRow({.parent = list_->content(),
                                     .y = nextRowY(),
                                     .name = buildingName(building.BuildingType) + "升级中: ",
                                     .amount = logicMod::transSecond(serverClock::secondsUntil(endTime)),
                                     .color = warningColor,
                                     .remedy = "加   速",
                                     .onRemedy = [this, position = building.Position] { offerSpeedUp(position); }});
        imageMod::create(row, "other", 1, "panel_clock", NeedRow::iconPlace);
        row->setMet(false);
        // Each tick rewrites just the amount. Once the time is up the whole list is redrawn, which
        // removes this row, and a new one appears only if an upgrade still blocks the queue.
        timer::every(row, 1s, [this, label = row->amount, endTime] {
            const auto left = serverClock::secondsUntil(endTime);
            label->setText(logicMod::transSecond(left));
            if (left <= 0) updateElement();
        });
    }

    void addPremiseRow(int type, int level) {
        const auto row = addNeedRow({.parent = list_->content(),
                                     .y = nextRowY(),
                                     .name = buildingName(type),
                                     .amount = fmt::format("{}级", level),
                                     .remedy = "跳   转",
                                     .onRemedy = [this, type] { jumpTo(type); }});
        addBuildingIcon(row, type, NeedRow::iconPlace);
        row->setMet(levelFigures::meetsPremise(type, level));
    }

    void addCostRow(int resource, std::int64_t need) {
        const auto fetch = [this, resource, need] {
            // The box gets the full need and not the shortfall. Its callback redraws the whole
            // tab, so that the other rows and the button follow the new amounts too.
            gameUiMod2::getResourceBox(resource, need, owned(this, [this] { updateElement(); }));
        };
        const auto row = addResourceRow(resource, {.parent = list_->content(),
                                                   .y = nextRowY(),
                                                   .amount = logicMod::transNumToLong(need),
                                                   .remedy = "获   取",
                                                   .onRemedy = fetch});
        row->setMet(logicMod::holds(resource, need));
    }

    /// A construction is always offered: the server says what it lacks.
    void updateBtn() {
        // At level 3 a missing premise or too little of one resource greys the button. At level 0
        // the first operand is false and neither check counts.
        button_->setGray(level_ > 0 && !(levelFigures::meetsPremises(*next_) && levelFigures::canAfford(*next_)));
    }

    void addProgress() {
        const auto building = buildingMod::getBuildingInfo(position_);
        // Decided once, while the tab is built: no bar is made unless work is running at this
        // position at that moment.
        if (!building || building->IsDoingUpgrade != upgradeState::running) return;

        const auto group = display::newGroup(this, {200, workButtonPlace.y});
        const auto bar = gameUiMod::createCutProgressBar(
            {.parent = group, .barType = 2, .barName = "bar_blue", .anchor = Anchor::center});
        const auto label = uiMod::strokeText({.parent = group, .y = -28, .color1 = 20, .color2 = 12});
        // Keeps its own copies of the total and the end time, so it needs no building record, and
        // returns the seconds left for the timer to judge by.
        const auto show = [bar, label, total = next_->UpgradeSecond,
                           endTime = common::dateToSec(building->UpgradeEndTime)] {
            const auto left = endTime - serverClock::now();
            // With 150 of 600 seconds left the bar stands at 1 - 150 / 600 = 0.75. The cast forces
            // a division in floating point.
            bar->setBarScale(1 - static_cast<double>(left) / total);
            label->setText(logicMod::transSecond(left, false));
            return left;
        };
        // Fills the bar and the label at once instead of leaving them bare until the first tick.
        show();
        progressTimer_ = timer::every(group, 100ms, [this, group, show] {
            const auto current = buildingMod::getBuildingInfo(position_);
            // show() stands first so that the bar moves on each tick, whatever the state is. The
            // panel closes only when the time is below 0 and the building is idle or has no
            // record; at exactly 0 it still waits.
            if (show() >= 0 || (current && current->IsDoingUpgrade != upgradeState::idle)) return;
            group->removeSelf();
            closePanel();
        });
    }

    void startWork() {
        // Both ways of starting share this ending. The listener hears of the start while the panel
        // is still there, then the timer and the picture go, then the panel closes.
        const std::function<void()> started = owned(this, [this] {
            startListener_();
            removeTab();
            closePanel();
        });
        if (level_ == 0) return construct(position_, type_, started);
        buildingMod::buildingUpgrade({.Position = position_, .NeedT = next_->Need},
                                     [started](const UpgradeStartedReply&) { started(); });
    }

    // The position may be this tab's own building or another one that blocks the queue, and the
    // ending differs between the two.
    void offerSpeedUp(int position) {
        const auto finished = owned(this, [this, position] {
            gameUiMod::showMsgPopup("加速成功");
            // The tab of a building that has just risen would show the costs of a level that it has already.
            position == position_ ? closePanel() : updateElement();
        });
        gameUiMod::showCostGameGoldDialog(
            {.costNum = buildingMod::getCostGameGold(position),
             .title = "加速升级",
             .desc = "是否确认立即加速完成？",
             .okListener = [position,
                            finished] { speedMod::buildLevelUp_speed({.pointID = position, .listener = finished}); },
             .closeListener = owned(this, [this] { closePanel(); })});
    }

    void jumpTo(int type) {
        const auto design = buildingMod::getBuildingCfg(type);
        // 0 stands for no place to go: the panel then closes without a jump.
        const int fixedPosition = design ? design->Position : 0;
        // Plot types take the position that getBuildingMaxLevel() reports for the type, the others
        // the fixed one from their configuration.
        const int target =
            levelFigures::isPlotType(type) ? buildingMod::getBuildingMaxLevel(type).position : fixedPosition;
        // Closing may take this tab with it, so from here on the code uses only the local target
        // and type.
        jumpListener_ ? jumpListener_() : closePanel();
        if (target != 0) convertMod::goto_({.position = target, .buildingType = type, .delay = 400ms});
    }

    void closePanel() {
        // A tab that is in no panel has nothing to close.
        if (const auto tabs = panel()) tabs->closeListener();
    }

    display::Callback<void()> startListener_{this};
    display::Callback<void()> jumpListener_{this};
    int position_ = 0;
    int type_ = 0;
    int level_ = 0;
    /// Empty at the top level, where the tab has no list, time or button.
    Ref<const BuildingLevelRow> next_;
    widget::ScrollView list_;
    Text time_;
    ImageButton button_;
    Image picture_;
    timer::Handle progressTimer_;
};

}  // namespace

Shared<LevelUpTab> newLevelUpDialog(const Options& options) {
    // make() hands the options on to Tab::build(), which does all the drawing.
    return display::make<Tab>(options.parent, options);
}

}  // namespace levelUpDialog
