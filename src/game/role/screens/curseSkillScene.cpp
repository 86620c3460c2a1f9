/*
 * Lists the players who raided the lord and lets him curse them. The scene sets up its widgets,
 * asks for the raiders shortly afterwards and makes a `RaiderRow` for each. A row counts down its
 * own time and calls `onChanged` when that has run out or a curse has been cast; the scene answers
 * with `layOut`, which drops the finished rows and refreshes the buttons. All rows share one curse
 * skill, so its cooldown greys every button together.
 */
#include <fmt/format.h>

#include "core/runtime/serverClock.h"
#include "game/common/convertMod.h"
#include "game/common/dialogParts.h"
#include "game/common/headCards.h"
#include "game/common/roleParts.h"
#include "game/common/smallWidgets.h"
#include "game/role/model/activateSkillMod.h"
#include "game/role/sceneNames.h"
#include "game/role/screens/curseEffects.h"
#include "game/rules/numberText.h"
#include "platform/scene.h"
#include "platform/scrollView.h"
#include "platform/timer.h"
#include "ui/media/imageMod.h"
#include "ui/media/musicMod.h"
#include "ui/widgets/board.h"
#include "ui/widgets/buttons.h"
#include "ui/widgets/popups.h"

namespace curseEnemyListDialog {
namespace {

using namespace dialogParts;

constexpr double listTop = 138;
constexpr double rowStep = 160;
constexpr int noEnemiesTip = 16;

void explain() {
    const Group content = gameUiMod::showBubblePopup({.height = 380, .title = "说明", .titlePadding = 0})->content();
    double y = 480;
    for (const char* rule : {"1、仇敌列表将记录24小时以内,袭击玩家成功的进攻者,进攻者在有效时间结束后将从列表消失。",
                             "2、玩家可对列表中的仇敌进行诅咒,诅咒后将随机击杀对方侍卫及消耗对方资源,"
                             "对方掠夺玩家的次数越多,诅咒成功的概率越大。"}) {
        const Text text = uiMod::plainText({.parent = content,
                                            .x = HALF_W,
                                            .y = y,
                                            .str = rule,
                                            .size = 23,
                                            .color = bodyColor,
                                            .anchor = Anchor::top,
                                            .width = 500});
        // Each paragraph starts 24 below the end of the one before, whatever height the wrapped
        // text takes: after one of 100 from 480, the next begins at 604.
        y += text->height() + 24;
    }
}

class RaiderRow : public display::GroupObject {
public:
    /// The raider's time has run out, or a curse has been cast.
    display::Callback<void()> onChanged{this};

    void build(const Raider& raider) {
        constexpr double textX = 172;
        raider_ = raider;
        imageMod::create(this, "box", 1, "box_list", {HALF_W, 0});
        headMod::newRoleHead({.parent = this, .x = 98, .y = 6, .masterId = raider.MasterId});
        addLabel(this, {textX, -44}, raider.NickName, 26, headingColor);
        // The `x` and `y` handed over here are the raider's coordinates, so the label's own place
        // on the row is set separately afterwards.
        convertMod::createSkipPos(
            {.parent = this, .x = raider.X, .y = raider.Y, .fontSize = 22, .textColorId = enoughColor})
            ->setPosition(440, -58);
        addLabel(this, {textX, 0}, fmt::format("掠夺次数:{}", raider.AttackCount), 22);
        timeLeft_ = addLabel(this, {textX, 38}, "", 22);
        button_ = myWidget::textButton({.parent = this,
                                        .x = 520,
                                        .y = 24,
                                        .text = "诅咒",
                                        .isRed = true,
                                        .scaleNum = 1.8,
                                        .audioIndex = sounds::commonClick.index,
                                        .onRelease = [this] { curse(); }});
        showTimeLeft();
        timer::every(this, 1s, [this] { tick(); });
    }

    void setCanCurse(bool canCurse) {
        // Touches the button only when its state differs from the wanted one, as the scene calls
        // this every second for each row.
        if (button_->isGray() == canCurse) button_->setGray(!canCurse);
    }

    bool isOver() const { return isOver_; }

private:
    void showTimeLeft() { timeLeft_->setText("有效时间:" + logicMod::transSecond(raider_.secondsLeft())); }

    void tick() {
        showTimeLeft();
        // Zero seconds still counts as valid, and the row ends at the first tick below that. The
        // flag is set before `onChanged`, because the scene's `layOut` reads it through `isOver`.
        isOver_ = raider_.secondsLeft() < 0;
        if (isOver_) onChanged();
    }

    void curse() {
        musicMod::play(sounds::curse);
        // The callback is bound to this row with `owned`, because it runs only after the reply and
        // the casting animation, and the row may have expired in the meantime.
        const auto onCast = owned(this, [this] { onChanged(); });
        activateSkillMod::useCurseSkill(
            raider_.AttackerRid,
            [name = raider_.NickName, onCast](const CurseReply& result) { showCurse(name, result, onCast); });
    }

    Raider raider_;
    Text timeLeft_;
    ImageButton button_;
    bool isOver_ = false;
};

class CurseSkillScene : public scenes::Scene {
    void create() override {
        const auto board = gameUiMod::createBoardBg({.parent = this,
                                                     .bgImgPath = "assets/unpack/bg/scene_bg_0.jpg",
                                                     .titleBgPath = "assets/unpack/bg/scene_tab_top_0.jpg"});
        imageMod::create(board->topBgGroup, "text", 1, "text_title_curse_enemy", {HALF_W, 28});
        myWidget::createButton({.parent = this, .x = 592, .y = 96, .defaultFile = "btn_info", .onRelease = explain});
        cooldown_ = roleParts::addOutlined(this, {30, 96}, "", 24, 8);
        list_ = widget::newScrollView({.parent = this,
                                       .left = 0,
                                       .top = listTop,
                                       .height = SCREEN_H - listTop - 10,
                                       .horizontalScrollDisabled = true});
        emptyTip_ = gameUiMod::createNullViewTips(this, noEnemiesTip);
        emptyTip_->isVisible = false;

        // The list and the cooldown label exist by now, and `showCooldown` needs the label at
        // once. The skill is fetched once, and its cooling state is read again every second.
        skill_ = activateSkillMod::getCurseSkillInfo();
        showCooldown();
        timer::every(this, 1s, [this] { showCooldown(); });
        // The request waits 300 ms after the scene is built, and its callback is bound to the
        // scene because the answer comes later still.
        timer::after(this, 300ms, [this] {
            activateSkillMod::requestRaiders(
                owned(this, [this](const std::vector<Raider>& raiders) { addRows(raiders); }));
        });
    }

    // Each row gets its `onChanged` before the common layout, which also sets the buttons of the
    // new rows.
    void addRows(const std::vector<Raider>& raiders) {
        for (const auto& raider : raiders) {
            rows_.push_back(display::make<RaiderRow>(list_->content(), raider));
            rows_.back()->onChanged = [this] { layOut(); };
        }
        layOut();
    }

    // Stacks the remaining rows from the top, centred at 80, 240, 400 and so on. A finished row
    // adds no height, so those below it move up. After a curse no row need go, but the call still
    // brings the buttons up to date without waiting for the next second.
    void layOut() {
        double height = 0;
        for (const auto& row : rows_) {
            if (row->isOver()) {
                row->removeSelf();
            } else {
                row->y = height + rowStep / 2;
                height += rowStep;
            }
        }
        // Erased only after the loop, since taking entries out of `rows_` while walking through it
        // would invalidate the iteration.
        std::erase_if(rows_, [](const auto& row) { return row->isOver(); });
        list_->setScrollHeight(height);
        // Set here and not at creation, so the tip does not appear before the raiders have
        // arrived.
        emptyTip_->isVisible = rows_.empty();
        showCooldown();
    }

    // Without a curse skill the label is hidden and every button is grey. With one, the buttons
    // are grey just while it cools down.
    void showCooldown() {
        const bool isCooling = skill_ && skill_->isCooling();
        cooldown_->isVisible = isCooling;
        if (isCooling)
            cooldown_->setText("诅咒冷却:" + logicMod::transSecond(serverClock::secondsUntil(skill_->CoolingEndTime)));
        for (const auto& row : rows_) row->setCanCurse(skill_ && !isCooling);
    }

    Row<ActiveSkill> skill_;
    StrokeText cooldown_;
    widget::ScrollView list_;
    Group emptyTip_;
    std::vector<Shared<RaiderRow>> rows_;
};

const scenes::Entry<CurseSkillScene> entry{roleScenes::curseSkill};

}  // namespace
}  // namespace curseEnemyListDialog
