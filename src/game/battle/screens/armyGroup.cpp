/*
 * Draws one army as a card with a troop count, plus a shadow in another layer, and plays its
 * reactions. build must run first, since it creates the objects that the other methods use. A hit
 * tints and moves the card; after a rest the tint goes, the losses shorten the strip, and an army
 * with nobody left fades away. Reactions move body_ and shadowBody_ in step, while shadowOut and
 * shadowIn fade the outer shadow, so the two do not disturb each other.
 */
#include "game/battle/screens/armyGroup.h"

#include <fmt/format.h>

#include "core/tables/clientSetting.h"
#include "game/battle/screens/playback.h"
#include "ui/media/imageMod.h"
#include "ui/media/musicMod.h"
#include "ui/widgets/digits.h"

namespace battleUiUtils {
namespace {

using animations::Steps;

constexpr Size cardSize{208, 200};
constexpr Point shadowOffset{1.6, 48};
constexpr int stackBars = 3;
constexpr Color hitTint = Color::rgb(255, 50, 50);
constexpr Color poisonTint = Color::rgb(70, 230, 70);
constexpr SoundId hurtSounds[] = {{"battle_ls", 4}, {"battle_ck", 3}, {"battle_jk", 3}, {"battle_ds", 4}};

// The order matters: jobOf casts numbers to it, and hurtSounds is indexed by it.
enum class Job { lishi, cike, jianke, dushi };

// The jobs repeat every four troop types: 1 to 4 give the four in order, and 6 gives (6 - 1) % 4 =
// 1, cike. Zero and below count as type 1.
Job jobOf(int troopType) {
    return static_cast<Job>((std::max(troopType, 1) - 1) % 4);
}

enum class Cry { atStart, afterMotion, atEnd };

struct Reaction {
    Color tint;
    Steps motion;
    // The pause between the end of the motion and the loss of the tint.
    Millis rest;
    Cry cry;
};

Steps wobble(Millis delay) {
    return {
        {.time = 40ms, .delay = delay, .rotation = -10}, {.time = 60ms, .rotation = 10}, {.time = 40ms, .rotation = 0}};
}

// The attacker's job decides, not the victim's. Positions are offsets inside the army's group, so
// both knocks end at 0 to leave the card in its place. With away = -1, knockBack first goes to y =
// -30.
Reaction reactionTo(Job attacker, double away) {
    const Steps knockAside{{.time = 150ms, .delay = 100ms, .x = -30, .y = -30}, {.time = 100ms, .x = 0, .y = 0}};
    const Steps knockBack{{.time = 50ms, .y = 30 * away},
                          {.time = 40ms, .rotation = 10},
                          {.time = 40ms, .rotation = 0},
                          {.time = 50ms, .y = 0}};
    if (attacker == Job::lishi) return {hitTint, knockAside, 0ms, Cry::atEnd};
    if (attacker == Job::cike) return {hitTint, wobble(150ms), 160ms, Cry::afterMotion};
    if (attacker == Job::jianke) return {hitTint, knockBack, 100ms, Cry::atEnd};
    return {poisonTint, wobble(0ms), 160ms, Cry::atStart};
}

void flash(const Object& mark, Steps steps) {
    animate(mark, std::move(steps), [mark] { mark->removeSelf(); });
}

void showCriticalMark(const Group& layer, Point point) {
    const Image mark = imageMod::create(layer, "battle", 1, "crit", point);
    mark->alpha = 0.5;
    mark->setScale(0.5);
    flash(mark, {{.time = 150ms, .scale = 1.3, .alpha = 1},
                 {.time = 150ms, .scale = 1},
                 {.time = 300ms, .delay = 400ms, .alpha = 0}});
}

// The minus sign is added here, so a loss comes in as a positive number. It is drawn in the layer
// and not on the card, so it rises evenly while the card shakes.
void changeHp(std::int64_t damage, Point point, bool isStrike, const Group& layer) {
    const Group number = display::newGroup(layer, point);
    uiMod::numberUsingImage({.parent = number,
                             .value = fmt::format("-{}", damage),
                             .set = "red_yellow",
                             .anchorX = 0.5,
                             .step = 21,
                             .groupAnchorX = 0.5});
    number->alpha = 0.01;
    number->setScale(0.5);
    flash(number, {{.time = 100ms, .y = point.y - 30, .scale = 1.5, .alpha = 1, .easing = easing::outExpo},
                   {.time = 200ms, .y = point.y - 85, .scale = 1, .easing = easing::inExpo},
                   {.time = 400ms, .delay = 400ms, .y = point.y - 115, .alpha = 0}});
    if (isStrike) showCriticalMark(layer, point);
}

BattleCard addCard(const Group& parent, int troopType, int star) {
    return headMod::newBattleCard({.parent = parent,
                                   .discipleType = troopType,
                                   .star = star,
                                   .width = cardSize.width,
                                   .height = cardSize.height});
}

}  // namespace

void ArmyGroupObject::build(const ArmyGroupOptions& options) {
    const bool isDefender = options.side == battle::Side::A;
    troopType_ = options.armyData.type;
    maxNum_ = options.armyData.num;
    away_ = isDefender ? -1 : 1;
    // Must come before addShadow, which places the shadow relative to this position.
    setPosition(nth(clientSetting->battle.armyPosition.at(isDefender ? "A" : "B"), options.armyData.pos));

    body_ = display::newGroup(this);
    head_ = addCard(body_, troopType_, options.star);
    txtNum_ = uiMod::strokeText({.parent = body_, .y = 89.6, .str = maxNum_, .size = 16.8, .color2 = "numBlack"});
    addShadow(options.shadowLayer);
}

// The shadow is no child of the army, so moving the army does not carry it along.
void ArmyGroupObject::addShadow(const Group& layer) {
    shadow = display::newGroup(layer, position() + shadowOffset);
    shadowBody_ = display::newGroup(shadow);
    addCard(shadowBody_, troopType_, 0)->changeImgColor(std::vector<std::optional<Color>>{Color::black(0.45)});
}

void ArmyGroupObject::moveWithShadow(const Steps& steps, std::function<void()> onEnd) {
    animate(shadowBody_, steps);
    // onEnd hangs on the body alone, so that it runs once and not twice.
    animate(body_, steps, std::move(onEnd));
}

void ArmyGroupObject::showBeAttack(const battle::Hit& hit, int injuredType) {
    changeHp(hit.damage, position(), hit.isStrike, parent());

    const Reaction reaction = reactionTo(jobOf(injuredType), away_);
    const auto cryOut = [this, hit, when = reaction.cry](Cry moment) {
        // The cry is the victim's own, by its troop type, and needs at least one death.
        if (moment == when && hit.dieNum > 0) musicMod::play(hurtSounds[static_cast<int>(jobOf(troopType_))]);
    };
    const auto recover = [this, hit, cryOut] {
        head_->changeImgColor(Color::white());
        cryOut(Cry::atEnd);
        // A blow without deaths shows its damage but leaves the count and the strip as they were.
        if (hit.dieNum > 0) setNewNum(hit.troopsLeft);
    };
    head_->changeImgColor(reaction.tint);
    cryOut(Cry::atStart);
    moveWithShadow(reaction.motion, [this, cryOut, recover, rest = reaction.rest] {
        cryOut(Cry::afterMotion);
        after(this, rest, recover);
    });
}

// The strip is measured against the strength at build: 60 left of 80 gives 0.75. The text waits
// for the strip's listener, and zero there starts the fading.
void ArmyGroupObject::setNewNum(std::int64_t count) {
    head_->changeHpStrip({.xScale = static_cast<double>(count) / static_cast<double>(maxNum_),
                          .time = paced(280ms),
                          .delay = paced(120ms),
                          .tag = playbackTag,
                          .listener = [this, count] {
                              txtNum_->setText(count);
                              if (count <= 0) fadeAway();
                          }});
}

void ArmyGroupObject::fadeAway() {
    moveWithShadow({{.time = 250ms, .delay = 250ms, .xScale = -1, .alpha = 0.8},
                    {.time = 200ms, .xScale = 0.75, .alpha = 0.6},
                    {.time = 150ms, .xScale = -0.5, .alpha = 0}});
}

void ArmyGroupObject::showDodge() {
    const Image mark = imageMod::create(parent(), "battle", 1, "miss", position() + Point{105, 80});
    mark->setScale(0.8);
    flash(mark, {{.time = 100ms, .scale = 1.2, .easing = easing::outExpo},
                 {.time = 100ms, .scale = 0.8},
                 {.time = 100ms, .scale = 1.3},
                 {.time = 200ms, .delay = 300ms, .scale = 0.6, .alpha = 0}});
    moveWithShadow({{.time = 150ms, .x = 30, .y = 30 * away_, .scale = 0.8, .easing = easing::outExpo},
                    {.time = 150ms, .delay = 400ms, .x = 0, .y = 0, .scale = 1, .easing = easing::outExpo}});
}

// Made at the first showing and then only switched; hiding it before that does nothing.
void ArmyGroupObject::setNSHJC(bool isShown) {
    if (isShown && !nshjc_) {
        nshjc_ = display::newImageRect(body_, "assets/unpack/sprites/common/loading.png", {100, 60}, {0, 50});
    }
    if (nshjc_) nshjc_->isVisible = isShown;
}

// The bars are made once, at the first stack. Two stacks show the first two, more than three still
// show three, and zero hides them all.
void ArmyGroupObject::setTJJJC(int stacks) {
    if (stacks > 0 && tjjjc_.empty()) {
        for (int bar = 1; bar <= stackBars; ++bar) {
            tjjjc_.push_back(display::newRect(body_, {0, 15 * bar}, {30, 10}, {0.5, 0.1, 0.1}));
        }
    }
    for (int index = 0; index < std::ssize(tjjjc_); ++index) tjjjc_[index]->isVisible = index < stacks;
}

void ArmyGroupObject::shadowOut() {
    animate(shadow, {{.time = 100ms, .alpha = 0}});
}

void ArmyGroupObject::shadowIn() {
    animate(shadow, {{.time = 300ms, .alpha = 1}});
}

void ArmyGroupObject::setMotionBlur(bool isOn) {
    for (const auto& picture : head_->tImage) {
        picture->effect = isOn ? display::Effect::blurVertical : display::Effect::none;
    }
}

}  // namespace battleUiUtils
