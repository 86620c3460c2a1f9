/*
 * Lets the player place troops in the slots of a formation and hands the result to the caller's
 * atkFunc. rows_ holds the line-up: choosing, clearing, swapping and recommending all change it
 * first and then call updateDialog, which draws the slots and the header from it. touchSlot tells
 * a tap from a drag. confirm checks the line-up and the stamina before it passes anything on.
 */
#include "game/battle/screens/setArmiesDialog.h"

#include "game/battle/model/preparationRules.h"
#include "game/battle/screens/armyHeader.h"
#include "game/battle/screens/guardCard.h"
#include "game/battle/screens/guardChooser.h"
#include "game/common/costDialog.h"
#include "game/rules/numberText.h"
#include "platform/timer.h"
#include "ui/media/imageMod.h"
#include "ui/media/musicMod.h"
#include "ui/widgets/buttons.h"
#include "ui/widgets/maskLayer.h"
#include "ui/widgets/popups.h"
#include "ui/widgets/tabPanel.h"
#include "ui/widgets/toast.h"

using enum enums::battleType;

namespace setArmiesDialog {
namespace {

constexpr Millis nextFrame = 1ms;
// A release less than this far from the slot's centre on both axes is a tap; anything further is a
// drag.
constexpr double tapSlack = 5;
// Columns are 180 apart, so the reaches of two neighbours overlap by 20; dropTarget settles that
// by taking the lower slot.
constexpr double dropReach = 100;
// The tutorial's formation steps point at these two buttons.
constexpr Point recommendPlace{161, 1026};
constexpr Point confirmPlace{471, 1026};

// Tests a square, not a circle, and an offset equal to the reach is already outside.
bool isWithin(Point offset, double reach) {
    return std::abs(offset.x) < reach && std::abs(offset.y) < reach;
}

// A battle without a type compares unequal to all three, so it does not count as saving.
bool isSaving(std::optional<enums::battleType> kind) {
    return kind == SAVE_EXPRESS_FORMATION || kind == SAVE_HEGEMONY_BATTLE || kind == HEGEMONY_BATTLE_EMBATTLE;
}

std::string confirmLabel(const BattlePreparation& battle) {
    if (preparation::isGathering(battle)) return "采    集";
    if (battle.battleType == SELF_DEFEND_FRIEND) return "驻   防";
    return isSaving(battle.battleType) ? "保   存" : "进   攻";
}

/// Slots are counted from 0 here.
class ArmySetup : public tabPanel::TabContent {
public:
    // The rows and the header must exist before updateDialog, which reads both. The slot layer is
    // made after the field and the buttons, so the cards lie above them.
    void build(const BattlePreparation& battle) {
        battle_ = battle;
        rows_ = preparation::startingRows(battle);
        header_ = display::make<ArmyHeaderObject>(this, battle);
        addField();
        addButtons();
        slotLayer_ = display::newGroup(this);
        updateDialog();
    }

private:
    // Lets go of atkFunc, and with it whatever that callback holds.
    void release() override { battle_ = {}; }

    // Three slots to a row: slot 0 lies 180 left of the middle at 531, slot 4 in the middle at
    // 795. One battle type moves everything 30 down.
    Point slotCenter(int slot) const {
        const double drop = battle_.battleType == HEGEMONY_BATTLE_EMBATTLE ? 30 : 0;
        return {HALF_W + (slot % 3 - 1) * 180, (slot < 3 ? 531 : 795) + drop};
    }

    void addField() {
        const auto kind = battle_.battleType;
        imageMod::create(this, "box", 1, "box_formation", slotCenter(1) + Point{0, 124});
        for (int slot = 0; slot < formationSlots; ++slot) {
            const Point center = slotCenter(slot) - Point{0, 21};
            imageMod::create(this, "other", 1, "army_slot", center);
            // The plus sign appears only where a tap can fill the slot; touchSlot applies the same
            // test.
            if (!preparation::hasFixedTroops(battle_)) imageMod::create(this, "other", 1, "army_slot_add", center);
        }
        if (!isSaving(kind) && kind != HEGEMONY_BATTLE && kind != WORLD_BOSS_BATTLE) {
            imageMod::create(this, "text", 1, "text_set_armies", {HALF_W, 360});
        }
    }

    void addButtons() {
        const bool canRecommend = !preparation::hasFixedTroops(battle_);
        myWidget::textButton({.parent = this,
                              .x = confirmPlace.x,
                              .y = confirmPlace.y,
                              .text = confirmLabel(battle_),
                              .isRed = true,
                              .onRelease = [this] { confirm(); }});
        // Without a march time neither the text nor its clock is drawn.
        if (const auto seconds = preparation::marchSeconds(battle_)) {
            const Point place = confirmPlace - Point{0, 58};
            const auto time = uiMod::plainText({.parent = this,
                                                .x = place.x + 17,
                                                .y = place.y,
                                                .str = logicMod::transSecond(*seconds),
                                                .size = 22,
                                                .color = 1});
            // Placed from the measured left edge of the text, so a longer time does not run into
            // the clock.
            imageMod::create(this, "other", 1, "march_clock", {time->boundsInParent().xMin - 20, place.y});
        }
        // With fixed troops updateHint_ stays unset. Only recommend uses it later, and the button
        // made below is the only way there.
        if (!canRecommend) return;

        myWidget::textButton(
            {.parent = this, .x = recommendPlace.x, .y = recommendPlace.y, .text = "推荐阵容", .onRelease = [this] {
                 recommend();
             }});
        updateHint_ = display::newGroup(this, recommendPlace - Point{0, 58});
        updateHint_->isVisible = preparation::canBeImproved(battle_);
        uiMod::strokeText({.parent = updateHint_, .str = "可更新", .size = 22, .color1 = 6});
        imageMod::create(updateHint_, "other", 1, "num_red_point", {50, -6})->setScale(0.55);
    }

    // Throws away all slot widgets and makes them again, which also undoes any shift left by a
    // drag.
    void updateDialog() {
        slotLayer_->removeChildren();
        for (int slot = 0; slot < formationSlots; ++slot) addSlot(slot);
        header_->update(preparation::embattleOf(rows_));
    }

    void addSlot(int slot) {
        const Group widget = slots_[slot] = display::newGroup(slotLayer_, slotCenter(slot));
        // An almost invisible disc that gives even an empty slot something to touch.
        display::newCircle(widget, {}, 80, Color::black(0.01));
        widget->onTouch([this, slot](const TouchEvent& event) { touchSlot(slot, event); });
        const FormationRow& row = rows_[slot];
        // An empty slot keeps its touch area but gets no card, count or name.
        if (row.discipleNum <= 0) return;
        addGuardCard(widget, row.discipleType, {0, -25});
        uiMod::strokeText({.parent = widget, .y = 63, .str = row.discipleNum, .size = 18});
        uiMod::strokeText({.parent = widget, .y = 90, .str = guardName(row.discipleType), .size = 21, .color1 = 1});
    }

    // Follows one finger from press to release. While heldSlot_ is set, events of the other slots
    // are dropped, so two cards cannot be dragged at once.
    void touchSlot(int slot, const TouchEvent& event) {
        const Group widget = slots_[slot];
        if (event.phase == TouchPhase::began && !heldSlot_) {
            heldSlot_ = slot;
            widget->toFront();
            // Keeps the events of this finger coming to the slot after it has moved off the disc.
            input::setFocus(widget, event.id);
        }
        if (heldSlot_ != slot) return;
        if (!event.isOver()) return widget->setPosition(slotCenter(slot) + event.travel());

        heldSlot_.reset();
        input::clearFocus(event.id);
        musicMod::play(sounds::commonClick);
        // Dragging also works with fixed troops, since it only changes their places; a tap, which
        // would change the troops themselves, does not.
        if (!isWithin(widget->position() - slotCenter(slot), tapSlack)) return discipleExchange(slot);
        widget->setPosition(slotCenter(slot));
        if (!preparation::hasFixedTroops(battle_)) tapSlot(slot);
    }

    // A filled slot is emptied at once. An empty one opens the chooser on a short timer, outside
    // the handling of this touch.
    void tapSlot(int slot) {
        if (rows_[slot].discipleNum > 0) return setSlot(slot, {});
        timer::after(this, nextFrame, [this, slot] {
            showGuardChooser(
                {.embattle = preparation::embattleOf(rows_),
                 .resource = preparation::gatheredResource(battle_),
                 .inDungeon = preparation::isInDungeon(battle_),
                 .onChosen = owned(this, [this, slot](const FormationSlot& guards) { setSlot(slot, guards); })});
        });
    }

    void setSlot(int slot, const FormationSlot& guards) {
        // Slots count from 0 here but positions in a row from 1, so slot 0 stores 1.
        rows_[slot] = {guards.type, guards.num, slot + 1};
        updateDialog();
    }

    // Takes the first slot within reach of the card. With none in reach it returns the card's own
    // slot, and the card glides home.
    int dropTarget(int dragged) const {
        for (int slot = 0; slot < formationSlots; ++slot) {
            if (isWithin(slots_[dragged]->position() - slotCenter(slot), dropReach)) return slot;
        }
        return dragged;
    }

    void glide(int slot, int destination, std::function<void()> onEnd = {}) {
        const auto [toX, toY] = slotCenter(destination);
        tween::to(slots_[slot], {.time = 200ms, .x = toX, .y = toY, .easing = easing::outBack, .onComplete = onEnd});
    }

    // Swaps two slots once the cards have glided across. Until then the widgets and rows_
    // disagree, so the blocker holds off touches for those 200 ms.
    void discipleExchange(int dragged) {
        const int target = dropTarget(dragged);
        const Object blocker = uiMod::createTouchBlocker(parent());
        // Dropped on its own slot, a card only glides back, and the swap below leaves the row as
        // it was.
        if (target != dragged) glide(target, dragged);
        glide(dragged, target, [=, this] {
            // Only the type and the count trade places; the position number stays with its slot.
            std::swap(rows_[dragged].discipleType, rows_[target].discipleType);
            std::swap(rows_[dragged].discipleNum, rows_[target].discipleNum);
            blocker->removeSelf();
            updateDialog();
        });
    }

    // Replaces the whole line-up, hand-picked troops included. The popup appears when the
    // recommendation is empty, and the slots are redrawn either way.
    void recommend() {
        updateHint_->isVisible = false;
        rows_ = preparation::recommendedRows(battle_);
        if (preparation::embattleOf(rows_).empty()) gameUiMod::showMsgPopup("当前没有可供派遣侍卫。");
        updateDialog();
    }

    // An empty line-up is turned away first, then a lack of stamina.
    void confirm() {
        const Formation embattle = preparation::embattleOf(rows_);
        if (embattle.empty()) {
            gameUiMod::showConfirmDialog({.content = "点击“推荐阵容”部署部队", .haveCancel = false});
            return;
        }
        if (preparation::lacksStaminaToSetOff(battle_)) return gameUiMod::showIfNoPower();
        // A copy, because the callback may remove the dialog.
        const auto atkFunc = battle_.atkFunc;
        if (!atkFunc) return;
        // The dialog stays open after this call; whoever receives the order closes it through
        // closeSetArmy. The quick-act choice is read from the header at this moment.
        atkFunc({.embattle = embattle,
                 .isDefend = battle_.battleType == WM_RESOURCE_BATTLE || battle_.battleType == SELF_DEFEND_FRIEND,
                 .positionData = battle_.positionData,
                 .closeSetArmy = owned(this, [this] { timer::after(this, nextFrame, [this] { closePanel(); }); }),
                 .trialInfo = battle_.trialInfo,
                 .chapterInfo = battle_.chapterInfo,
                 .newIfQuickAct = header_->isQuickAct,
                 .boss = battle_.boss});
    }

    void closePanel() {
        // Does nothing when the setup does not sit in a TabPanelObject.
        if (const auto host = panel().as<tabPanel::TabPanelObject>()) host->close();
    }

    BattlePreparation battle_;
    FormationRows rows_;
    Shared<ArmyHeaderObject> header_;
    Group slotLayer_;
    std::array<Group, formationSlots> slots_;
    Group updateHint_;
    // The slot being pressed or dragged; empty between touches.
    std::optional<int> heldSlot_;
};

}  // namespace

Group create(const Group& parent, const BattlePreparation& battle) {
    return display::make<ArmySetup>(parent, battle);
}

}  // namespace setArmiesDialog
