/*
 * Lays a scrolling strip of the lord's active skills over the screen, with a box for the details
 * of the selected one. `SkillStrip` builds a `StripItem` for each listed skill that has a
 * configuration row. Each item runs its own countdown and reports through `onGone` when its skill
 * has left the list, and the strip then drops it and closes the gap. The strip holds the one
 * selection and the one box, and both the box's `onDone` and the preview button end the whole
 * strip.
 */
#include "game/role/sceneNames.h"

#include "core/globals.h"
#include "core/runtime/serverClock.h"
#include "game/common/activateSkillIcon.h"
#include "game/common/dialogParts.h"
#include "game/common/roleParts.h"
#include "game/role/screens/skillDetailBox.h"
#include "game/rules/numberText.h"
#include "platform/scene.h"
#include "platform/scrollView.h"
#include "platform/shapes.h"
#include "platform/timer.h"
#include "ui/widgets/buttons.h"
#include "ui/widgets/maskLayer.h"

namespace activateSkillBox {
namespace {

using namespace activateSkillMod;

constexpr double stripY = 830;
constexpr Size viewSize{555, 180};
constexpr double itemStep = 130;

/// A skill's icon with its countdown.
class StripItem : public display::GroupObject {
public:
    /// The countdown has ended, and the skill has left the list.
    display::Callback<void()> onGone{this};

    void build(const Row<ActiveSkill>& skill, const ActiveSkillRow& row) {
        skill_ = skill;
        coolingInterval_ = row.CoolingInterval;
        icon_ = createActivateSkillIcon(this, row.IconId);
        icon_->setScale(0.9);
        icon_->setInUse(skill->isTemporary() && checkSkillStatusActivate(skill->TalentType, skill->TalentId));
        label_ = display::newGroup(this, {0, 68});
        display::newRoundedRect(label_, {}, {124, 32}, 6, Color::black())->alpha = 0.7;
        time_ = dialogParts::addCaption(label_, {}, "", 24);
        setSelect(false);
        // The first tick fills in the text at once. The timer starts only if there is something to
        // count down, and it stops when `tick` returns false.
        if (tick()) timer::repeatWhile(this, 1s, [this] { return tick(); });
    }

    void setSelect(bool isSelected) {
        setScale(isSelected ? 1 : 0.8);
        icon_->setLight(isSelected);
    }

private:
    // Redraws the countdown and returns whether another tick is needed. That depends on the end
    // time being set, not on the seconds left, so an item at zero goes on ticking until its end
    // time is cleared.
    bool tick() {
        const std::int64_t left = serverClock::secondsUntil(skill_->endTime());
        icon_->setCDScale();
        // The shade is the share of the cooldown still to run: 30 seconds left of 120 gives 0.25.
        // The lower bound of 1 prevents a division by zero when the row has no interval.
        if (skill_->isCooling()) icon_->setCDScale(static_cast<double>(left) / std::max(coolingInterval_, 1));
        label_->isVisible = !skill_->endTime().empty();
        time_->setText(logicMod::transSecond(left, false));
        uiMod::setNewFontColorId(time_, skill_->isActive() ? 6 : 8);
        if (label_->isVisible) return true;
        // A skill that is still listed keeps its item, now without a label. Only one that has left
        // the list is reported.
        if (!getSkillInfo(skill_->TalentType, skill_->TalentId)) onGone();
        return false;
    }

    Row<ActiveSkill> skill_;
    int coolingInterval_ = 0;
    SkillIcon icon_;
    Group label_;
    Text time_;
};

class SkillStrip : public display::GroupObject {
public:
    void build() {
        uiMod::createMaskLayer({.parent = this})->onTap([this] {
            // While the box is open, a tap on the mask leaves the strip in place. Otherwise the
            // strip goes a moment later, once this tap handler has returned.
            if (!display::exists(box_)) timer::after(this, 1ms, [this] { removeSelf(); });
        });
        display::newImage(this, "assets/unpack/bg/active_skill_bg.png", {HALF_W, stripY})->swallowInput();
        dialogParts::addSideArrows(this, stripY, 298);
        view_ = widget::newScrollView({.parent = this,
                                       .x = HALF_W,
                                       .y = stripY,
                                       .width = viewSize.width,
                                       .height = viewSize.height,
                                       .verticalScrollDisabled = true,
                                       .friction = 0.8});
        for (const auto& skill : getSkillList()) {
            if (const auto row = getSkillCfg(skill->TalentType, skill->TalentId)) addItem(skill, *row);
        }
        // Items get their places only here, after the loop has added them all.
        layOut();
        if (getSkillList().empty())
            roleParts::addCentered(this, {HALF_W, stripY}, "加入联盟可解锁联盟天赋，获得联盟技能。");
        myWidget::createButton(
            {.parent = this, .x = HALF_W, .y = stripY + 160, .defaultFile = "btn_skill_preview", .onRelease = [this] {
                 openPreview();
             }});
    }

private:
    void addItem(const Row<ActiveSkill>& skill, const ActiveSkillRow& row) {
        const auto item = display::make<StripItem>(view_->content(), skill, row);
        item->onGone = [this, item] {
            item->removeSelf();
            layOut();
        };
        // The icon's frame has a clear margin that reaches over its neighbours.
        roleParts::onClick(display::newTouchArea(item, {}, {itemStep, 160}), [this, item, skill, row] {
            // A second tap on the selected item changes nothing. For another item the open box is
            // kept and given the new skill.
            if (item == selected_) return;
            select(item);
            openBox()->update(skill, row);
        });
    }

    // Centres item 0 at x 65, item 1 at 195 and so on, then fits the scroll width to the count:
    // three items take 390. Call it after any change to the content's children.
    void layOut() {
        int index = 0;
        for (const auto& item : view_->content()->children())
            item->setPosition((index++ + 0.5) * itemStep, viewSize.height / 2);
        view_->setScrollWidth(index * itemStep);
    }

    // An empty `item` clears the selection, which is how the closed box resets the strip.
    void select(const Shared<StripItem>& item) {
        if (selected_) selected_->setSelect(false);
        selected_ = item;
        if (selected_) selected_->setSelect(true);
    }

    // Keeps at most one box alive. A new one is made only if none exists, and its callbacks are
    // set just that once.
    Shared<SkillBox> openBox() {
        if (display::exists(box_)) return box_;
        box_ = display::make<SkillBox>(this);
        box_->onClosed = [this] { select({}); };
        box_->onDone = [this] { removeSelf(); };
        return box_;
    }

    void openPreview() {
        constexpr int skillsTab = 3;
        roleScenes::roleInfo.show({.showTabId = skillsTab}, {.effect = scenes::Effect::slideUp, .time = 300ms});
        removeSelf();
    }

    widget::ScrollView view_;
    Shared<StripItem> selected_;
    Shared<SkillBox> box_;
};

}  // namespace

void create() {
    display::make<SkillStrip>(globalGroup());
}

}  // namespace activateSkillBox
