/*
 * Builds the boss's animated figure and life bar, and opens the popups for a final blow and for a
 * challenge suffered. The figure keeps its pictures in one inner group, body_, shifted by a
 * per-kind offset; stance and strike replace each other in sprite_, while the magic circle and the
 * fire are separate and can be cleared without touching it. The life bar is built full and then
 * redrawn from each life value it is given. The popups take their data by argument and keep no
 * state here.
 */
#include "game/dungeon/screens/worldBossUi.h"

#include <fmt/format.h>

#include <numeric>

#include "core/globals.h"
#include "core/tables/clientSetting.h"
#include "game/common/awardGain.h"
#include "game/common/dialogParts.h"
#include "game/common/mysteryBattleResult.h"
#include "game/dungeon/sceneNames.h"
#include "platform/timer.h"
#include "ui/media/imageMod.h"
#include "ui/media/spineMod.h"
#include "ui/widgets/buttons.h"
#include "ui/widgets/colors.h"
#include "ui/widgets/placement.h"
#include "ui/widgets/popups.h"

namespace worldBossUi {
namespace {

// Relative to body_, so both effects follow the offset of the boss's kind.
constexpr Point buffPlace{0, 130};

// Kinds 1 to 5 have their own picture; 0 or 7, for example, gives world_boss_1.
std::string spriteOf(int kind) {
    return fmt::format("world_boss_{}", kind >= 1 && kind <= figureKinds ? kind : 1);
}

}  // namespace

// The offset is looked up by the kind as given, while spriteOf replaces an unknown one. A kind
// without an entry stays at the group's origin.
void BossFigureObject::build(int kind, bool isStill) {
    kind_ = kind;
    const auto& offsets = clientSetting->worldBossOffset;
    body_ = display::newGroup(this, offsets.contains(kind) ? offsets.at(kind) : Point{});
    if (isStill) {
        sprite_ = sprNewMod::createSprite(body_, spriteOf(kind), {}, {.sequence = "standBy", .removeAtEnd = false});
        return;
    }
    playStandBy();
}

// Removes whatever sprite is there first, so it serves both as the start and as the return from a
// strike.
void BossFigureObject::playStandBy() {
    display::remove(sprite_);
    sprite_ = sprNewMod::playSprite(body_, spriteOf(kind_), {}, {.sequence = "standBy", .loopCount = 0});
}

void BossFigureObject::playAtk(std::function<void()> done) {
    display::remove(sprite_);
    sprite_ = sprNewMod::playSprite(body_, spriteOf(kind_), {}, {.sequence = "attack"});
    sprite_->listener = [this, done] {
        // playStandBy removes the sprite whose listener is running, so the change waits until that
        // listener has returned. The stance is back before done is called, and done may be empty.
        timer::after(this, 1ms, [this, done] {
            playStandBy();
            if (done) done();
        });
    };
}

void BossFigureObject::playMagicFront() {
    // A repeated call while the circle is up changes nothing; after clean it can be started again.
    if (display::exists(magic_)) return;
    magic_ = spineMod::playLooping(body_, "bossbuff_fazhen", buffPlace);
    magic_->toBack();
}

void BossFigureObject::playFire() {
    if (!display::exists(fire_)) fire_ = spineMod::playLooping(body_, "bossbuff_fire", buffPlace);
}

void BossFigureObject::setBossColor(double r, double g, double b) {
    uiMod::setFillColor(body_, Color{r, g, b});
}

// Takes off the two effects only; the figure and its colour stay.
void BossFigureObject::clean() {
    display::remove(magic_);
    display::remove(fire_);
}

BossFigure createItemBoss(const Group& parent, int kind, bool isStill) {
    return display::make<BossFigureObject>(parent, kind, isStill);
}

void LifeBarObject::build(std::int64_t maximum) {
    // Never negative, which also keeps the bounds of the clamp in setLifePoint in order.
    maximum_ = std::max<std::int64_t>(0, maximum);
    imageMod::create(this, "other", 1, "world_boss_life_bar_bg");
    fill_ = imageMod::create(this, "other", 1, "world_boss_life_bar");
    fill_->setMask("assets/unpack/other/compete_bar_mask.png");
    fullWidth_ = fill_->width();
    text_ = uiMod::strokeText({.parent = this, .str = fmt::format("{}/{}", maximum_, maximum_), .size = 18});
    // Comes last, since it uses the text, the fill and the full width set above.
    setLifePoint(maximum_);
}

void LifeBarObject::setLifePoint(std::int64_t life) {
    // With a maximum of 200, a life of 50 shows 50/200, a share of 0.25 and a mask moved left by
    // 0.75 of the width. A life of 250 shows as 200, and -5 as 0.
    const auto shown = std::clamp<std::int64_t>(life, 0, maximum_);
    text_->setText(fmt::format("{}/{}", shown, maximum_));
    // Without a maximum there is nothing to fill.
    const double share = maximum_ > 0 ? static_cast<double>(shown) / static_cast<double>(maximum_) : 0;
    fill_->isVisible = share > 0;
    // The mask slides off to the left, so that the fill keeps its rounded start and is cut where the life ends.
    fill_->maskX = -(1 - share) * fullWidth_;
}

LifeBar createWorldBossLifeBar(const Group& parent, std::int64_t maximum) {
    return display::make<LifeBarObject>(parent, maximum);
}

void showWorldBossFinalAtkAward(const Awards& awards, std::function<void()> done) {
    BattleResultOptions options{.isWinner = true, .awardHeading = "● 击杀奖励"};
    options.battleResult.isWinner = 1;
    options.battleResult.AwardsList = awards;
    // Runs after this function has returned, hence the copies of awards and done. done follows
    // directly on the call that starts the award effect.
    options.finishListener = [awards, done] {
        gameUiMod::showNewGettAwardEffect({.itemList = awards});
        if (done) done();
    };
    gameUiMod2::showAllnMysteryBattleResult(options);
}

void shwoBeChallengedResult(const worldBossMod::ChallengePush& push) {
    // The report may be absent; the name then stays blank and the rest of the popup is still
    // shown.
    const std::string challenger = push.BattleShortReport ? push.BattleShortReport->TargetName : "";
    // Summed in doubles: the server's numbers may be large enough for their sum to overflow.
    const auto left = std::accumulate(push.ArmyNumList.begin(), push.ArmyNumList.end(), 0.0);
    // Only a sum of nothing left is a lost defence; a damaged reply's negative count is not.
    const bool held = left != 0;
    const int resultColor = held ? 7 : 9;
    const auto box = gameUiMod::createPopupBoxBg({.parent = globalGroup(), .height = 420, .titleText = "挑战"});
    constexpr double left0 = 110;
    const double top = HALF_H - 110;
    uiMod::mulColorText({.parent = box,
                         .x = left0,
                         .y = top,
                         .strs = {"我方受到", challenger, "的挑战"},
                         .colors = {10, 8, 10},
                         .size = 26});
    const auto result = dialogParts::addLabel(box, {left0, top + 50}, "挑战结果 : ", 24);
    // Starts at the right edge of its caption, so the two stay together whatever width the caption
    // takes.
    dialogParts::addLabel(box, {result->boundsInParent().xMax, top + 50}, held ? "防守胜利" : "防守失败", 24,
                          resultColor);
    const auto power = dialogParts::addLabel(box, {left0, top + 96}, "剩余战力 : ", 24);
    dialogParts::addLabel(box, {power->boundsInParent().xMax, top + 96}, std::to_string(push.RemainPower), 24,
                          resultColor);
    dialogParts::addDivider(box, {HALF_W, top + 136});
    dialogParts::addCaption(box, {HALF_W, top + 170}, "因被挑战而损失的侍卫直接返回主城", 22);
    // The removal waits 1 ms, so that the box does not vanish inside its own button's handler.
    myWidget::textButton({.parent = box, .x = HALF_W, .y = top + 236, .text = "确   定", .onRelease = [box] {
                              timer::after(box, 1ms, [box] { box->removeGroup(); });
                          }});
}

}  // namespace worldBossUi
