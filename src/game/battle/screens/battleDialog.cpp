/*
 * Replays a fight that battle::decide has already worked out in full. build lays out the scene,
 * and start runs the entrance, whose end opens the versus panel, which in turn hands over to
 * controlAction. That method plays one entry of fight_.actions and is called again through handOn
 * until the list is used up. battleOver then picks a plain fade or a result screen. The skip
 * button calls battleOver directly, so hasShowResult_ has to stop an action chain that is still
 * running.
 */
#include "game/battle/screens/battleDialog.h"

#include <fmt/format.h>

#include "core/runtime/runtime.h"
#include "game/battle/screens/attackAnimation.h"
#include "game/battle/screens/playback.h"
#include "game/battle/screens/speedControl.h"
#include "game/common/battleResults.h"
#include "game/common/mysteryBattleResult.h"
#include "game/dungeon/sceneNames.h"
#include "game/role/model/fightPowerMod.h"
#include "platform/audio.h"
#include "platform/timer.h"
#include "ui/media/effectChains.h"
#include "ui/media/imageMod.h"
#include "ui/media/musicMod.h"
#include "ui/widgets/buttons.h"

using battle::Side;
using battleUiUtils::paced;
using enum enums::battleType;

namespace battleDialog {
namespace {

// build lowers this channel to 0.6, and fadeOut puts it back to 1.
constexpr int musicChannel = 1;
constexpr double shakeRange = 5;
// Stands in for the attack animation when an action has no hits.
constexpr Millis lostTurnPause = 500ms;

}  // namespace

void BattleScreenObject::build(BattleParams params) {
    params_ = std::move(params);
    // This must come before addArmies, which reads the armies from fight_. It reads params_
    // because params has been moved from.
    fight_ = battle::decide(params_.setup);

    // The scenery is made first because it supplies the background's path, then brought in front
    // of the background and armies. frontGroup_ comes after that, so the plates and controls lie
    // above the scenery.
    scenery_ = display::make<SceneryObject>(this);
    imgBg_ = display::newImageRect(this, scenery_->backgroundPath(), SCREEN_SIZE, SCREEN_CENTER);
    imgBg_->swallowInput();
    addArmies();
    scenery_->toFront();
    frontGroup_ = display::newGroup(this);
    addNamePlate(Side::A, params_.setup.AInfo, params_.setup.A);
    addNamePlate(Side::B, params_.setup.BInfo, params_.setup.B);
    addControls();

    musicMod::play(sounds::fightMusic);
    audio::setVolume(musicChannel, 0.6);
}

// Shadows get a layer of their own below the armies, so no shadow is drawn over a neighbouring
// army, whatever order the armies are made in.
void BattleScreenObject::addArmies() {
    const Group shadowLayer = display::newGroup(this);
    const Group armyLayer = display::newGroup(this);
    for (const Side side : battle::bothSides) {
        const SideInfo& info = side == Side::A ? params_.setup.AInfo : params_.setup.BInfo;
        for (const auto& army : fight_.armies[side]) {
            const int job = getSetting::TcDisciple.find(&DiscipleRow::DiscipleType, army.type)->Job;
            const battleUiUtils::ArmyGroupOptions options{side, army, nth(info.rank, job), shadowLayer};
            // Keyed by position, because actions and hits name their armies by side and position,
            // and armyAt looks them up that way.
            armies_[side][army.pos] = display::make<battleUiUtils::ArmyGroupObject>(armyLayer, options);
        }
    }
}

void BattleScreenObject::addNamePlate(Side side, const SideInfo& info, const SideSetup& setup) {
    const bool isLeft = side == Side::A;
    const auto& role = runtime::data::Role;
    // The names bind to the stored entry, so the plate and the versus panel show the same name and
    // power. Without a name, side A is called NPC and side B takes the player's own nickname.
    const auto& [name, power] = contenders_[side] = {info.name.value_or(isLeft ? "NPC" : role.NickName),
                                                     fightPowerMod::getBattleArrayFightPower(setup.armys)};
    const std::string level = info.lv.value_or(isLeft ? "???" : std::to_string(role.RoleLevel));

    const Group plate = namePlates_[side] = display::newGroup(frontGroup_);
    // Hidden until showVersus slides the plates in.
    plate->alpha = 0;
    const double edge = isLeft ? 0 : SCREEN_W;
    const double textX = isLeft ? 14 : SCREEN_W - 14;
    const Anchor anchor = isLeft ? Anchor::left : Anchor::right;
    // The one picture serves both sides: anchored left and flipped by a scale of -1, it reaches
    // inwards from the right edge. The name background has a picture for each side instead.
    uiMod::anchored(imageMod::create(plate, "battle", 1, "fight_power_bg", {edge, 68}), Anchor::left)->xScale =
        isLeft ? 1 : -1;
    uiMod::anchored(imageMod::create(plate, "battle", 1, isLeft ? "name_bg_1" : "name_bg_2", {edge, 29}), anchor);
    const auto title = fmt::format("{} Lv.{}", name, level);
    uiMod::strokeText({.parent = plate, .x = textX, .y = 28, .str = title, .size = 23, .color1 = 1, .anchor = anchor});
    const auto rating = fmt::format("战力 : {}", power);
    uiMod::strokeText({.parent = plate, .x = textX, .y = 68, .str = rating, .color1 = 13, .anchor = anchor});
}

void BattleScreenObject::addControls() {
    gSpeed_ = createSpeedControl(frontGroup_);
    btnSkipBattle_ = myWidget::createButton({.parent = frontGroup_,
                                             .x = SCREEN_W - 10,
                                             .y = SCREEN_H,
                                             .defaultFile = "btn_ignore_clicked",
                                             .anchor = Anchor::bottomRight,
                                             .onRelease = [this] { battleOver(true); }});
    // Both controls stay invisible until handOver fades them in.
    gSpeed_->alpha = 0;
    btnSkipBattle_->alpha = 0;
}

void BattleScreenObject::start() {
    timer::after(this, 0ms, [this] {
        battleEntrance::Entrance entrance{
            .ground = imgBg_, .onThud = [this] { scenery_->sway(); }, .onEnd = [this] { showVersus(); }};
        // Only side B drops in; side A already stands on the field. The map yields positions in
        // ascending order, which sets the order of landing.
        for (const auto& [pos, army] : armies_.B) entrance.armies.push_back(army);
        battleEntrance::battleEntrance_view(entrance);
    });
}

void BattleScreenObject::showVersus() {
    battleEntrance::battleVersus_view({.parent = frontGroup_,
                                       .sides = contenders_,
                                       .startSide = params_.setup.startSide(),
                                       .randomSeed = params_.setup.RandomSeed,
                                       .handOver = [this](Millis delay) { handOver(delay); }});
    for (const Side side : battle::bothSides) {
        // The panel has just been added to the same group and would cover the plates.
        namePlates_[side]->toFront();
        namePlates_[side]->alpha = 1;
        animations::apply21(namePlates_[side], {.time = 600ms, .birthX = side == Side::A ? -SCREEN_W : SCREEN_W});
    }
}

void BattleScreenObject::handOver(Millis delay) {
    const animations::Steps fadeIn{{.time = 400ms, .delay = delay, .alpha = 1}};
    animations::chain(gSpeed_, fadeIn, battleUiUtils::playbackTag);
    // Only the button's chain carries the callback, so the first action starts once. After a
    // cut-short panel that is 200 ms of delay plus 400 ms of fade.
    animations::chain(btnSkipBattle_, fadeIn, battleUiUtils::playbackTag, [this] { controlAction(); });
}

void BattleScreenObject::controlAction() {
    // A handOn that was pending when the battle was ended arrives here and goes no further.
    if (hasShowResult_) return;
    if (nextAction_ == fight_.actions.size()) return battleOver(false);

    // The index moves on before the action is played, so the call made by handOn takes the next
    // one.
    const battle::Action& action = fight_.actions[nextAction_++];
    const ArmyGroup army = armyAt(action.side, action.pos);
    // The status is cleared only when the action is over, so the last damage still shows with it
    // on.
    const auto handOn = [this, army, isCured = action.endsDamageOverTime] {
        if (isCured) army->setNSHJC(false);
        controlAction();
    };
    // Damage over time is shown before the army's own attack, and also when it then makes none.
    if (action.damageOverTime) army->showBeAttack(*action.damageOverTime);
    // attackAnimation needs at least one target, so an action without hits just waits and goes on.
    if (action.hits.empty()) return battleUiUtils::after(this, lostTurnPause, handOn);

    battleUiUtils::Attack attack{.army = army,
                                 .atkWay = action.atkWay,
                                 .onHit = [this, action](std::size_t index) { showHit(action, action.hits.at(index)); },
                                 .onQuake = [this] { shakeGround(); },
                                 .handOn = handOn};
    // Targets are added in the order of action.hits, so the index given to onHit fits both lists.
    for (const auto& hit : action.hits) attack.beAttackEnemys.push_back(armyAt(getEnemySide(action.side), hit.pos));
    battleUiUtils::attackAnimation(attack);
}

// Both status settings come before the dodge check, so a dodged hit updates them too.
void BattleScreenObject::showHit(const battle::Action& action, const battle::Hit& hit) {
    const ArmyGroup& attacker = armyAt(action.side, action.pos);
    const ArmyGroup& target = armyAt(getEnemySide(action.side), hit.pos);
    attacker->setTJJJC(hit.stacks);
    target->setNSHJC(hit.hasDamageOverTime);
    if (hit.isDodged) return target->showDodge();
    target->showBeAttack(hit, attacker->troopType());
}

void BattleScreenObject::shakeGround() {
    animations::apply22(imgBg_, {.time = paced(40ms), .range = shakeRange, .tag = battleUiUtils::playbackTag});
    scenery_->shake();
}

void BattleScreenObject::battleOver(bool isSkip) {
    // The skip button and the end of the action list can both get here; only the first call
    // counts.
    if (std::exchange(hasShowResult_, true)) return;
    btnSkipBattle_->isVisible = false;
    const Millis wait = isSkip ? 0ms : 400ms;
    // showResult reads params_.result unchecked and relies on this test. A natural end waits 400
    // ms longer than a skip: before pacing, 700 against 300 ms for the fade, 900 against 500 ms
    // for the result.
    if (!params_.result || params_.battleType == WM_RESOURCE_BATTLE || params_.battleType == WM_BASE_BATTLE) {
        timer::after(this, paced(300ms + wait), [this] { fadeOut(); });
    } else {
        timer::after(this, paced(500ms + wait), [this] { showResult(); });
    }
}

void BattleScreenObject::freeze() {
    scenery_->removeFlowerFall();
    battleUiUtils::cancelBattleAnimation();
}

void BattleScreenObject::fadeOut() {
    freeze();
    musicMod::stop(true);
    audio::setVolume(musicChannel, 1);
    tween::to(this,
              {.time = paced(700ms), .alpha = 0, .easing = easing::outExpo, .onComplete = [this] { removeSelf(); }});
}

void BattleScreenObject::showResult() {
    freeze();
    const auto kind = params_.battleType;
    // The winner comes from the given result, not from fight_. With no battle type, none of the
    // comparisons below match and the simple view is shown.
    const BattleResultOptions options{
        .isWinner = params_.result->isWon(kind), .battleDialog = this, .battleResult = *params_.result};
    if (kind == ALLN_MYSTERY_ATK || kind == HEGEMONY_BATTLE_MANOR || kind == HEGEMONY_BATTLE_MONSTER) {
        gameUiMod2::showAllnMysteryBattleResult(options);
    } else if (kind == EXPRESS_ATK) {
        gameUiMod2::showExpressBattleResult(options);
    } else if (kind == WORLD_BOSS_CHALLENGE_PLAYER) {
        worldBossUi::showChallengeResult(options);
    } else {
        gameUiMod::battleResult_simpleView(options);
    }
}

// The screen stands still, with plates and controls hidden, until start is called.
Shared<BattleScreenObject> create(BattleParams params) {
    return display::make<BattleScreenObject>(globalGroup(), std::move(params));
}

}  // namespace battleDialog
