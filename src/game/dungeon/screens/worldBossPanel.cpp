// The world boss overlay's fight panel: the boss and the top three's armies, the two kinds of strike and their
// cool-downs, and the panel's life while the overlay shows.
#include "game/dungeon/screens/worldBossPanel.h"

#include <fmt/format.h>

#include "base/random.h"
#include "core/common/dates.h"
#include "core/runtime/runtime.h"
#include "core/runtime/serverClock.h"
#include "core/tables/getSettingMod.h"
#include "game/common/battleDoors.h"
#include "game/common/costDialog.h"
#include "game/common/headCards.h"
#include "game/dungeon/model/events.h"
#include "game/dungeon/model/worldBoss.h"
#include "game/dungeon/model/worldBossFight.h"
#include "game/dungeon/model/worldBossMod.h"
#include "game/dungeon/sceneNames.h"
#include "game/dungeon/screens/picturePreload.h"
#include "game/dungeon/screens/worldBossTabs.h"
#include "game/dungeon/screens/worldBossUi.h"
#include "game/rules/allianceRecords.h"
#include "game/rules/numberText.h"
#include "platform/timer.h"
#include "platform/tween.h"
#include "ui/media/imageMod.h"
#include "ui/media/musicMod.h"
#include "ui/widgets/buttons.h"
#include "ui/widgets/colors.h"
#include "ui/widgets/digits.h"
#include "ui/widgets/labels.h"
#include "ui/widgets/maskLayer.h"
#include "ui/widgets/popups.h"
#include "ui/widgets/smallTabPanel.h"
#include "ui/widgets/toast.h"

namespace worldBossPanel {

// Each button keeps a pointer to its kind, and the strike animation passes that pointer on, so
// both kinds must live as long as the program. The interval index counts from zero: 0 picks the
// first number of the interval setting and 1 the second. The scale here also sizes the hits that
// others' pushes report.
const AttackKind normalKind{AttackType::normal, "普通攻击", 0, "ck_attack", 0.8, {"battle_ck", 2}};
const AttackKind skillKind{AttackType::skill, "技能攻击", 1, "ds_attack1", 1.4, {"battle_ds", 3}};

namespace {

using enums::fightStatus;

// The stage is clamped to this range when its picture is picked, so a stage of 5 would borrow the
// lettering of stage 3.
constexpr int bossStages = 3;  ///< The enraged stages that have a name in lettering.

/// The hits' and the strike-back's sprites, first drawn in the middle of a strike.
const std::vector<std::string> strikePictures{"assets/pack/battle_effect.png",
                                              "assets/unpack/sprites/fight/ds_attack1.png"};

}  // namespace

// The slide takes closeTime, and the dispatch button waits the same time before it opens the next
// dialog, so the two must stay equal.
void closeOverlay() {
    scenes::hideOverlay(scenes::Effect::slideDown, closeTime);
}

/// A passing message about the fight.
void bossMessage(std::string text, Millis time) {
    gameUiMod::showMsgPopup({.text = std::move(text), .showTime = time});
}

namespace {

/// "魔王进入", the stage's name in its lettering, "状态,技能攻击伤害提高", centred on the group's origin.
Group stageAnnouncement(int stage) {
    // The parts are laid out by their measured widths, because the lettering differs from stage to
    // stage. With widths of 100, 60 and 200 and gaps of 6 the total is 372, so x starts at -186
    // and the centres fall at -136, -50 and 86.
    const auto group = display::newGroup();
    const auto before = uiMod::strokeText({.parent = group, .str = "魔王进入", .size = 27, .color1 = 1, .color2 = 12});
    const auto name =
        imageMod::create(group, "text", 1, fmt::format("text_world_boss_stage_{}", std::clamp(stage, 1, bossStages)));
    const auto after =
        uiMod::strokeText({.parent = group, .str = "状态,技能攻击伤害提高", .size = 27, .color1 = 1, .color2 = 12});
    constexpr double gap = 6;
    const double total = before->width() + name->width() + after->width() + 2 * gap;
    double x = -total / 2;
    for (const Object& part : std::initializer_list<Object>{before, name, after}) {
        part->x = x + part->width() / 2;
        part->y = -10;
        x += part->width() + gap;
    }
    return group;
}

// The length of the cool-down in seconds. A setting with fewer than two numbers is dropped whole
// rather than mixed with the fallback, which gives 5 for the normal strike and 10 for the skill.
std::int64_t intervalOf(const AttackKind& kind) {
    const std::vector<int> fallback{5, 10};
    const auto intervals = getSettingMod::getEnvCfg<std::vector<int>>("WorldBossAttackInterval", fallback);
    return nth(intervals.size() >= 2 ? intervals : fallback, kind.intervalIndex + 1);
}

}  // namespace

std::int64_t skillCost() {
    return worldBossMod::skillStrikePrice().amount;
}

namespace {

// The two kinds cool down apart from each other, so each has its own last time in the battle info.
std::string lastTimeOf(const AttackKind& kind) {
    const auto& fight = worldBossMod::getBattleInfo();
    return kind.type == AttackType::normal ? fight.LastAttackTime : fight.LastSkillAttackTime;
}

}  // namespace

// The soldiers are drawn once, while the name, head and cup sit in a group of their own that
// update can clear and redraw. That group must exist before update runs. The update is forced
// because roleGuid is still empty, and an entry with an empty id would otherwise pass for the
// player already shown.
void ArmyBlock::build(const BossRank& entry) {
    soldiers_ = display::newGroup(this);
    for (int index = 0; index < 9; ++index) {
        const bool isFront = index < 5;
        // Five soldiers stand in front at x -52, -26, 0, 26 and 52. The other four stand behind,
        // shifted by half a step into the gaps, at -39, -13, 13 and 39.
        const Point place{(isFront ? index : index - 5 + 0.5) * 26.0 - 52, isFront ? 20.0 : -8.0};
        sprNewMod::playSprite(soldiers_, "paladin", place, {.loopCount = 0})->setScale(0.6);
    }
    identity_ = display::newGroup(this);
    update(entry, true);
}

// A rank push may repeat the same player at the same place, and then nothing is redrawn unless
// force is set.
void ArmyBlock::update(const BossRank& entry, bool force) {
    if (!force && entry.RoleGuid == roleGuid) return;
    roleGuid = entry.RoleGuid;
    identity_->removeChildren();
    const bool isOwn = entry.RoleGuid == runtime::data::Role.RoleGuid;
    imageMod::create(identity_, "other", 1, "boss_name_plate", {0, -52});
    uiMod::strokeText({.parent = identity_, .y = -52, .str = entry.Name, .size = 17, .color1 = isOwn ? 16 : 14});
    // An id of 0 or less falls back to head 1.
    headMod::newRoleHead({.parent = identity_, .x = -86, .y = -52, .masterId = std::max(1, entry.MasterId)})
        ->setScale(0.5);
    // The player's own army is drawn by this class too and can hold a rank beyond 3, or 0, for
    // which no cup is drawn.
    if (entry.Rank >= 1 && entry.Rank <= 3) {
        imageMod::create(identity_, "other", 1, fmt::format("boss_rank_cup_{}", entry.Rank), {84, -52});
    }
}

// Colours the soldiers and leaves the name plate alone; white brings back their own colours.
void ArmyBlock::tint(bool isRed) {
    uiMod::setFillColor(soldiers_, isRed ? hitRed : Color::white());
}

// The active button, the grey one and the time over it share one place. All three must exist
// before refreshCoolDown, which picks what shows.
void AttackButton::build(const AttackKind& kind, BossPanel* panel) {
    kind_ = &kind;
    panel_ = panel;
    active_ = myWidget::textButton(
        {.parent = this, .text = kind.label, .isRed = kind.type == AttackType::skill, .onRelease = [this] {
             press();
         }});
    grey_ = myWidget::textButton({.parent = this, .text = "", .isGray = true});
    greyTime_ = uiMod::plainText({.parent = this, .size = 20});
    refreshCoolDown();
}

// Works out the state afresh from the server's clock and the last strike, so it serves the first
// drawing, the end of a strike and the timer's tick alike. With a strike at second 1000 and an
// interval of 5, the grey button still shows at 1005 with nothing left, and the active one returns
// at 1006.
void AttackButton::refreshCoolDown() {
    const auto ready = common::dateToSec(lastTimeOf(*kind_)) + intervalOf(*kind_);
    const bool isCooling = serverClock::now() <= ready;
    active_->isVisible = !isCooling;
    grey_->isVisible = greyTime_->isVisible = isCooling;
    if (!isCooling) return timer::cancel(coolDown_);
    greyTime_->setText(logicMod::transSecond(ready - serverClock::now()));
    // This method is its own tick, so a timer already running is kept; otherwise each second would
    // add another.
    if (!timer::isActive(coolDown_)) coolDown_ = timer::every(this, 1s, [this] { refreshCoolDown(); });
}

// A normal strike goes out at once, while a skill strike first asks about its price. Agreeing once
// sets skipsConfirm_, which lasts as long as this button, so a newly built panel asks again.
void AttackButton::press() {
    if (kind_->type == AttackType::normal || skipsConfirm_) return attack();
    gameUiMod::showCostGameGoldDialog({.costNum = skillCost(),
                                       .title = "技能攻击",
                                       .desc = "(技能攻击会触发多倍暴击)",
                                       .okListener = owned(this,
                                                           [this] {
                                                               skipsConfirm_ = true;
                                                               attack();
                                                           }),
                                       .closeListener = closeOverlay});
}

// While isAsking is set, the panel ignores pushed life and the news of the boss's death, since the
// reply will settle both the life and the animation. The callbacks are tied to this button through
// owned.
void AttackButton::attack() {
    isAsking = true;
    const auto kind = kind_;
    worldBossMod::fightWihtBoss(kind->type,
                                owned(this,
                                      [this, kind](const StrikeReply& reply) {
                                          // A refused strike is taken as the end of the fight.
                                          // isAsking stays set here, so a death pushed while the
                                          // overlay slides away adds no second message.
                                          if (!reply.ok()) {
                                              closeOverlay();
                                              bossMessage("魔王战已结束!");
                                              return;
                                          }
                                          // afterHit raises isSelfAttacking_ before isAsking
                                          // falls, so pushed hits stay shut out from the request
                                          // to the end of the animation.
                                          panel_->afterHit(*kind, reply);
                                          refreshCoolDown();
                                          isAsking = false;
                                      }),
                                owned(this, [this] { isAsking = false; }));
}

// Draws from the back to the front, so the order of creation matters: the backdrop covers the top
// three but lies under the boss, and both groups of hits lie over him. Without a boss the panel is
// still built, from an empty record, and the handlers check boss_ themselves.
void BossPanel::build() {
    boss_ = worldBossMod::getSceneBossInfo();
    const WorldBoss boss = boss_ ? *boss_ : WorldBoss{};
    const auto& fight = worldBossMod::getBattleInfo();
    uiMod::strokeText({.parent = this, .x = HALF_W, .y = 150, .str = boss.BossName, .size = 30, .color1 = 13});
    imageMod::create(this, "other", 1, "march_clock", {HALF_W - 60, 190});
    const auto timeLeft = uiMod::strokeText(
        {.parent = this, .x = HALF_W - 40, .y = 190, .size = 20, .color1 = 1, .anchor = Anchor::left});
    // The end time is copied into the lambda, because the local record is gone when the timer
    // ticks. Past the end the text stays at zero instead of turning negative.
    const auto showTime = [timeLeft, end = boss.EndTime] {
        timeLeft->setText(logicMod::transSecond(std::max<std::int64_t>(0, serverClock::secondsUntil(end)), false));
    };
    showTime();
    countdown_ = timer::every(this, 1s, showTime);
    lifeBar_ = worldBossUi::createWorldBossLifeBar(this, boss.MaxHP);
    lifeBar_->setPosition({HALF_W, 230});

    topThree_ = display::newGroup(this, topThreePlace);
    addTopThree(fight.RoleRankList);
    backdrop_ = display::newImage(this, "assets/unpack/box/world_boss_atk_black_bg.png", {HALF_W, 450});
    backdrop_->isVisible = false;
    pictures_ = dungeonPictures::preload(strikePictures);
    figure_ = worldBossUi::createItemBoss(this, boss.PicId);
    // The figure stands 110 to the right of bossPlace. jerkBoss returns it to that same x, so the
    // two offsets must change together.
    figure_->setPosition(bossPlace + Point{110, 0});
    figure_->setScale(bossScale);
    pushHit_ = display::newGroup(this);
    ownAttack_ = display::newGroup(this);

    const auto award = display::newGroup(this, {SCREEN_W - 60, 300});
    imageMod::create(award, "button", 1, "btn_world_boss_award");
    gameUiMod2::btnClick(award, [this, boss] {
        timer::after(this, 1ms, [boss] {
            worldBossAwardDilaog::create(boss.FinalAttackAwardList, boss.RoleAwardList, boss.AllianceAwardList);
        });
    });

    addActions(boss);

    // The first choice of block comes from the march as it stands now; later ones come from the
    // status event.
    const auto march = models::worldBoss::marchAt(boss_);
    showBlock(march && march->Status == fightStatus::WORLD_BOSS_ATTACKING);
    // The shown stage starts at 0, so opening the panel on an enraged boss announces his stage at
    // once.
    setLife(boss.CurrentHP, boss.Stage);

    // The handlers touch the blocks, the life bar and the figure, so they are attached after those
    // are built.
    listen();
    strikeThreshold_ = rng::between(2, 5);
    strikeBack_ = timer::every(this, 1s, [this] { strikeBack(); });
    // Polling falls silent once a reply has brought the final award, though the timer itself runs
    // until clean.
    rankPolling_ = timer::every(this, 10s, [this] {
        if (!hasFinalAward_ && boss_) worldBossMod::askBossRank(boss_->Id.text());
    });
}

// Both blocks are built over the same area whatever the march's state, and showBlock then switches
// between them without rebuilding anything.
void BossPanel::addActions(const WorldBoss& boss) {
    const auto& fight = worldBossMod::getBattleInfo();
    dispatch_ = display::newGroup(this);
    uiMod::mulColorText({.parent = dispatch_,
                         .x = HALF_W,
                         .y = 640,
                         .strs = {boss.BossName, "正攻占武林门派"},
                         .colors = {8, 1},
                         .size = 24,
                         .anchor = Anchor::center});
    uiMod::plainText({.parent = dispatch_, .x = HALF_W, .y = 676, .str = "赶紧委派部队前往剿灭", .size = 22});
    // The overlay is hidden before the preparation dialog opens, so the lambdas hold the boss and
    // not the panel, and the delay has an empty owner instead of the panel.
    myWidget::textButton({.parent = dispatch_, .x = HALF_W, .y = 730, .text = "委派部队", .onRelease = [boss = boss_] {
                              closeOverlay();
                              timer::after({}, closeTime, [boss] {
                                  battlePrepareDialog::create({.battleType = enums::battleType::WORLD_BOSS_BATTLE,
                                                               .boss = boss,
                                                               .atkFunc = worldBossMod::worldBossAtk});
                              });
                          }});

    attackBlock_ = display::newGroup(this);
    damage_ = uiMod::plainText({.parent = attackBlock_, .x = 40, .y = 640, .size = 22, .anchor = Anchor::left});
    rank_ = uiMod::plainText({.parent = attackBlock_, .x = 40, .y = 676, .size = 22, .anchor = Anchor::left});
    damage_->setText(fmt::format("伤害 : {}", fight.Damage));
    rank_->setText(fmt::format("个人排名 : {}", fight.Rank));
    ingots_ = display::newGroup(attackBlock_, {40, 712});
    drawIngots();
    skill_ = display::make<AttackButton>(attackBlock_, skillKind, this);
    skill_->setPosition({460, 650});
    normal_ = display::make<AttackButton>(attackBlock_, normalKind, this);
    normal_->setPosition({460, 730});
}

// The listeners share one owner from listening_, so a single stop in clean detaches them together.
void BossPanel::listen() {
    using eventManager::addEventListener;
    const Owner owner = listening_.start(this);
    addEventListener(events::worldBossFightStatusChange, owner, [this](const events::BossFightStatus& event) {
        showBlock(boss_ && event.bossId == boss_->Id && event.status == fightStatus::WORLD_BOSS_ATTACKING);
    });
    // The ranks go into the battle info as well as onto the panel, since build draws its first
    // armies from there.
    addEventListener(events::worldBossRoleRankChange, owner, [this](const events::BossRoleRanks& event) {
        worldBossMod::updateBattleRank({.RoleRankList = event.rankList});
        addTopThree(event.rankList);
    });
    // The panel draws no alliances, so this push is stored without touching a widget.
    addEventListener(events::worldBossAllnRankChange, owner, [](const events::BossAllianceRanks& event) {
        worldBossMod::updateBattleRank({.AllianceRankList = event.rankList});
    });
    addEventListener(events::worldBossLifeUpate, owner, [this](const events::BossLife& event) { onPushedLife(event); });
    addEventListener(events::worldBossBeKilled, owner, [this](const events::BossKilled& event) {
        if (boss_ && event.bossId == boss_->Id) onKilled();
    });
}

// Clears and redraws the whole line, so it can be called again after a payment. A price of 30 and
// a purse of 1200 read "30/1200", and the colour tells whether the price can be paid.
void BossPanel::drawIngots() {
    ingots_->removeChildren();
    imageMod::create(ingots_, "other", 1, "small_res_6", {14, 0});
    const bool canPay = logicMod::canPay(worldBossMod::skillStrikePrice());
    uiMod::plainText({.parent = ingots_,
                      .x = 36,
                      .str = fmt::format("{}/{}", skillCost(), runtime::data::Role.GameGold),
                      .size = 22,
                      .color = canPay ? 21 : 8,
                      .anchor = Anchor::left});
}

// Blocks are matched to ranks by place: an existing one is updated where it stands, and a missing
// one is added. A list shorter than three is fine, and places beyond the third are ignored.
void BossPanel::addTopThree(const std::vector<BossRank>& ranks) {
    for (std::size_t place = 0; place < std::min<std::size_t>(3, ranks.size()); ++place) {
        if (place < blocks_.size()) {
            blocks_[place]->update(ranks[place]);
        } else {
            const auto block = display::make<ArmyBlock>(topThree_, ranks[place]);
            // The three places fall at y -110, 0 and 110 around the group's origin.
            block->setPosition({0, 110.0 * static_cast<double>(place) - 110});
            blocks_.push_back(block);
        }
    }
}

void BossPanel::showBlock(bool isAttacking) {
    attackBlock_->isVisible = isAttacking;
    dispatch_->isVisible = !isAttacking;
}

// Keeps the life as the base from which the next pushed damage is reckoned. A stage is announced
// when it changes and is above 0: the stages 0, 1, 1, 2 give two announcements. The flames are
// played again at each call once a stage has been shown.
void BossPanel::setLife(std::int64_t life, int stage) {
    shownLife_ = life;
    lifeBar_->setLifePoint(life);
    if (stage != shownStage_ && stage > 0) {
        gameUiMod::showMsgPopup({.showTime = 2500ms, .showGroup = stageAnnouncement(stage)});
        shownStage_ = stage;
    }
    if (shownStage_ > 0) {
        figure_->playMagicFront();
        figure_->playFire();
    }
}

// Needs a boss, which the listener has checked. It holds back while a strike is out, because a
// refused reply closes the overlay itself, and after a final award, because the award's own
// callback does.
void BossPanel::onKilled() {
    if (isAsking() || hasFinalAward_) return;
    std::string message = fmt::format("魔王{}的战斗已结束!", boss_->BossName);
    const auto march = models::worldBoss::marchAt(boss_);
    // An army still on its way to the boss is left out of the message; in another state it is
    // reported as returning.
    if (march && march->Status != fightStatus::WORLD_BOSS_MARCH) message += "部队正在返回";
    closeOverlay();
    bossMessage(message, 2500ms);
}

// Called as the overlay hides. The flag goes up first, because sprite listeners and animation
// callbacks may still fire and check it before touching the panel. The panel's tweens carry one
// tag, so a single cancel ends them; a new tween here needs that tag too.
void BossPanel::clean() {
    isClosed_ = true;
    listening_.stop();
    tween::cancelTag(panelTag);
    figure_->clean();
    timer::cancel(countdown_);
    timer::cancel(strikeBack_);
    timer::cancel(rankPolling_);
    normal_->clean();
    skill_->clean();
}

}  // namespace worldBossPanel
