// The overlay from which the player follows and strikes one world boss: the fight panel over the three tabs of ranks
// and formation.
#include <fmt/format.h>

#include "base/random.h"
#include "core/common/dates.h"
#include "core/runtime/runtime.h"
#include "core/runtime/serverClock.h"
#include "core/tables/getSettingMod.h"
#include "game/alliance/model/allianceRecords.h"
#include "game/battle/screens/battlePrepareDialog.h"
#include "game/common/costDialog.h"
#include "game/common/headCards.h"
#include "game/dungeon/model/events.h"
#include "game/dungeon/model/worldBoss.h"
#include "game/dungeon/model/worldBossFight.h"
#include "game/dungeon/model/worldBossMod.h"
#include "game/dungeon/sceneNames.h"
#include "game/dungeon/screens/picturePreload.h"
#include "game/dungeon/screens/worldBossBoard.h"
#include "game/dungeon/screens/worldBossTabs.h"
#include "game/dungeon/screens/worldBossUi.h"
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

namespace {

using actions::worldBoss::AttackType;
using actions::worldBoss::StrikeReply;
using enums::fightStatus;

constexpr Color hitRed{0.882, 0.078, 0.078};
constexpr Point bossPlace{HALF_W, 450};
constexpr double bossScale = 0.9;
constexpr Point topThreePlace{150, 430};
constexpr Millis closeTime = 300ms;
constexpr auto panelTag = "worldBossPanel";
constexpr int defaultSkillCost = 200;
constexpr int bossStages = 3;  ///< The enraged stages that have a name in lettering.

const std::vector<std::string> helpLines{
    "1、每次进攻魔王消耗3点体力，每个城主只能有一支攻打魔王队列",
    "2、攻打魔王不损失侍卫，根据部队战力计算伤害，战力越高伤害越高",
    "3、通过普通攻击和技能攻击对魔王造成伤害，技能攻击有暴击加成",
    "4、在攻打魔王时，可挑战其他盟的城主，挑战者损失的侍卫20%进入医馆，被挑战者损失的侍卫返回主城",
    "5、魔王进入狂暴状态时，使用技能攻击会触发多倍暴击伤害",
    "6、造成最后一击的城主，可获得最后一击奖励",
};

struct AttackKind {
    AttackType type;
    const char* label;
    int intervalIndex;
    const char* sprite;
    double spriteScale;
    SoundId sound;
};

const AttackKind normalKind{AttackType::normal, "普通攻击", 0, "ck_attack", 0.8, {"battle_ck", 2}};
const AttackKind skillKind{AttackType::skill, "技能攻击", 1, "ds_attack1", 1.4, {"battle_ds", 3}};

/// The hits' and the strike-back's sprites, first drawn in the middle of a strike.
const std::vector<std::string> strikePictures{"assets/pack/battle_effect.png",
                                              "assets/unpack/sprites/fight/ds_attack1.png"};

void closeOverlay() {
    scenes::hideOverlay(scenes::Effect::slideDown, closeTime);
}

/// A passing message about the fight.
void bossMessage(std::string text, Millis time = 1500ms) {
    gameUiMod::showMsgPopup({.text = std::move(text), .showTime = time});
}

/// "魔王进入", the stage's name in its lettering, "状态,技能攻击伤害提高", centred on the group's origin.
Group stageAnnouncement(int stage) {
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

std::int64_t intervalOf(const AttackKind& kind) {
    const std::vector<int> fallback{5, 10};
    const auto intervals = getSettingMod::getEnvCfg<std::vector<int>>("WorldBossAttackInterval", fallback);
    return nth(intervals.size() >= 2 ? intervals : fallback, kind.intervalIndex + 1);
}

std::int64_t skillCost() {
    return getSettingMod::getEnvCfg("WorldBossSkillAttackNeedGold", defaultSkillCost);
}

std::string lastTimeOf(const AttackKind& kind) {
    const auto& fight = worldBossMod::getBattleInfo();
    return kind.type == AttackType::normal ? fight.LastAttackTime : fight.LastSkillAttackTime;
}

/// Nine soldiers under a player's name, head and cup.
class ArmyBlock : public display::GroupObject {
public:
    std::string roleGuid;

    void build(const BossRank& entry) {
        soldiers_ = display::newGroup(this);
        for (int index = 0; index < 9; ++index) {
            const bool isFront = index < 5;
            const Point place{(isFront ? index : index - 5 + 0.5) * 26.0 - 52, isFront ? 20.0 : -8.0};
            sprNewMod::playSprite(soldiers_, "paladin", place, {.loopCount = 0})->setScale(0.6);
        }
        identity_ = display::newGroup(this);
        update(entry, true);
    }

    void update(const BossRank& entry, bool force = false) {
        if (!force && entry.RoleGuid == roleGuid) return;
        roleGuid = entry.RoleGuid;
        identity_->removeChildren();
        const bool isOwn = entry.RoleGuid == runtime::data::Role.RoleGuid;
        imageMod::create(identity_, "other", 1, "boss_name_plate", {0, -52});
        uiMod::strokeText({.parent = identity_, .y = -52, .str = entry.Name, .size = 17, .color1 = isOwn ? 16 : 14});
        headMod::newRoleHead({.parent = identity_, .x = -86, .y = -52, .masterId = std::max(1, entry.MasterId)})
            ->setScale(0.5);
        if (entry.Rank >= 1 && entry.Rank <= 3) {
            imageMod::create(identity_, "other", 1, fmt::format("boss_rank_cup_{}", entry.Rank), {84, -52});
        }
    }

    void tint(bool isRed) { uiMod::setFillColor(soldiers_, isRed ? hitRed : Color::white()); }

private:
    Group soldiers_;
    Group identity_;
};
using Block = Shared<ArmyBlock>;

class BossPanel;

/// One kind of strike: the button, or its grey twin while it cools down.
class AttackButton : public display::GroupObject {
public:
    bool isAsking = false;

    void build(const AttackKind& kind, BossPanel* panel);
    void refreshCoolDown();
    void clean() { timer::cancel(coolDown_); }

private:
    void press();
    void attack();

    const AttackKind* kind_ = nullptr;
    BossPanel* panel_ = nullptr;
    bool skipsConfirm_ = false;
    Object active_;
    Object grey_;
    Text greyTime_;
    timer::Handle coolDown_;
};

class BossPanel : public display::GroupObject {
public:
    void build();
    void clean();
    /// After a successful strike of that kind.
    void afterHit(const AttackKind& kind, const StrikeReply& reply);
    bool isAsking() const { return normal_->isAsking || skill_->isAsking; }
    bool isClosed() const { return isClosed_; }
    Group ingotLine() const { return ingots_; }
    void drawIngots();

private:
    void addTopThree(const std::vector<BossRank>& ranks);
    void showBlock(bool isAttacking);
    void setLife(std::int64_t life, int stage);
    void onPushedLife(const events::BossLife& event);
    void strikeBack();
    void selfAttack(const AttackKind& kind, const StrikeReply& reply);
    void endSelfAttack();
    Group damageNumber(std::int64_t damage, int effect);
    void playDamage(const Group& number, std::function<void()> then = {});
    void onKilled();

    Row<WorldBoss> boss_;
    worldBossUi::BossFigure figure_;
    worldBossUi::LifeBar lifeBar_;
    Group topThree_;
    std::vector<Block> blocks_;
    Image backdrop_;
    Group dispatch_;
    Group attackBlock_;
    Text damage_;
    Text rank_;
    Group ingots_;
    Shared<AttackButton> normal_;
    Shared<AttackButton> skill_;
    Group pushHit_;
    Group ownAttack_;
    std::int64_t shownLife_ = 0;
    int shownStage_ = 0;
    bool isSelfAttacking_ = false;
    bool hasFinalAward_ = false;
    bool isClosed_ = false;
    int strikeCounter_ = 0;
    int strikeThreshold_ = 2;
    timer::Handle countdown_;
    timer::Handle strikeBack_;
    timer::Handle rankPolling_;
    std::vector<eventManager::Listener> listeners_;
    dungeonPictures::Held pictures_;
};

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

void AttackButton::refreshCoolDown() {
    const auto ready = common::dateToSec(lastTimeOf(*kind_)) + intervalOf(*kind_);
    const bool isCooling = serverClock::now() <= ready;
    active_->isVisible = !isCooling;
    grey_->isVisible = greyTime_->isVisible = isCooling;
    if (!isCooling) return timer::cancel(coolDown_);
    greyTime_->setText(logicMod::transSecond(ready - serverClock::now()));
    if (!timer::isActive(coolDown_)) coolDown_ = timer::every(this, 1s, [this] { refreshCoolDown(); });
}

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

void AttackButton::attack() {
    isAsking = true;
    const auto kind = kind_;
    worldBossMod::fightWihtBoss(kind->type,
                                owned(this,
                                      [this, kind](const StrikeReply& reply) {
                                          if (!reply.ok()) {
                                              closeOverlay();
                                              bossMessage("魔王战已结束!");
                                              return;
                                          }
                                          panel_->afterHit(*kind, reply);
                                          refreshCoolDown();
                                          isAsking = false;
                                      }),
                                owned(this, [this] { isAsking = false; }));
}

void BossPanel::build() {
    boss_ = worldBossMod::getSceneBossInfo();
    const WorldBoss boss = boss_ ? *boss_ : WorldBoss{};
    const auto& fight = worldBossMod::getBattleInfo();
    uiMod::strokeText({.parent = this, .x = HALF_W, .y = 150, .str = boss.BossName, .size = 30, .color1 = 13});
    imageMod::create(this, "other", 1, "march_clock", {HALF_W - 60, 190});
    const auto timeLeft = uiMod::strokeText(
        {.parent = this, .x = HALF_W - 40, .y = 190, .size = 20, .color1 = 1, .anchor = Anchor::left});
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

    dispatch_ = display::newGroup(this);
    uiMod::mulColorText({.parent = dispatch_,
                         .x = HALF_W,
                         .y = 640,
                         .strs = {boss.BossName, "正攻占武林门派"},
                         .colors = {8, 1},
                         .size = 24,
                         .anchor = Anchor::center});
    uiMod::plainText({.parent = dispatch_, .x = HALF_W, .y = 676, .str = "赶紧委派部队前往剿灭", .size = 22});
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

    const auto march = models::worldBoss::marchAt(boss_);
    showBlock(march && march->Status == fightStatus::WORLD_BOSS_ATTACKING);
    setLife(boss.CurrentHP, boss.Stage);

    using eventManager::addEventListener;
    listeners_.push_back(
        addEventListener(events::worldBossFightStatusChange, this, [this](const events::BossFightStatus& event) {
            showBlock(boss_ && event.bossId == boss_->Id && event.status == fightStatus::WORLD_BOSS_ATTACKING);
        }));
    listeners_.push_back(
        addEventListener(events::worldBossRoleRankChange, this, [this](const events::BossRoleRanks& event) {
            worldBossMod::updateBattleRank({.RoleRankList = event.rankList});
            addTopThree(event.rankList);
        }));
    listeners_.push_back(
        addEventListener(events::worldBossAllnRankChange, this, [](const events::BossAllianceRanks& event) {
            worldBossMod::updateBattleRank({.AllianceRankList = event.rankList});
        }));
    listeners_.push_back(addEventListener(events::worldBossLifeUpate, this,
                                          [this](const events::BossLife& event) { onPushedLife(event); }));
    listeners_.push_back(addEventListener(events::worldBossBeKilled, this, [this](const events::BossKilled& event) {
        if (boss_ && event.bossId == boss_->Id) onKilled();
    }));
    strikeThreshold_ = rng::between(2, 5);
    strikeBack_ = timer::every(this, 1s, [this] { strikeBack(); });
    rankPolling_ = timer::every(this, 10s, [this] {
        if (!hasFinalAward_ && boss_) worldBossMod::askBossRank(boss_->Id);
    });
}

void BossPanel::drawIngots() {
    ingots_->removeChildren();
    imageMod::create(ingots_, "other", 1, "small_res_6", {14, 0});
    const bool canPay = runtime::data::Role.GameGold >= skillCost();
    uiMod::plainText({.parent = ingots_,
                      .x = 36,
                      .str = fmt::format("{}/{}", skillCost(), runtime::data::Role.GameGold),
                      .size = 22,
                      .color = canPay ? 21 : 8,
                      .anchor = Anchor::left});
}

void BossPanel::addTopThree(const std::vector<BossRank>& ranks) {
    for (std::size_t place = 0; place < std::min<std::size_t>(3, ranks.size()); ++place) {
        if (place < blocks_.size()) {
            blocks_[place]->update(ranks[place]);
        } else {
            const auto block = display::make<ArmyBlock>(topThree_, ranks[place]);
            block->setPosition({0, 110.0 * static_cast<double>(place) - 110});
            blocks_.push_back(block);
        }
    }
}

void BossPanel::showBlock(bool isAttacking) {
    attackBlock_->isVisible = isAttacking;
    dispatch_->isVisible = !isAttacking;
}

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

Group BossPanel::damageNumber(std::int64_t damage, int effect) {
    const auto number = display::newGroup(this, bossPlace + Point{60, -140});
    double x = 0;
    if (effect == 2 || effect == 3 || effect == 5) {
        imageMod::create(number, "text", 1, fmt::format("text_world_boss_atk_crit_{}", effect), {-70, 0});
    }
    imageMod::create(number, "num", 1, "world_boss_atk_-", {x, 0});
    x += 30;
    uiMod::numberUsingImage({.parent = number, .x = x, .value = damage, .set = "world_boss_atk", .step = 30});
    number->alpha = 0;
    return number;
}

void BossPanel::playDamage(const Group& number, std::function<void()> then) {
    tween::to(number,
              {.time = 100ms, .scale = 1.2, .alpha = 1, .tag = panelTag, .onComplete = [number, then] {
                   tween::to(
                       number,
                       {.time = 100ms, .y = number->y - 30, .scale = 1, .tag = panelTag, .onComplete = [number, then] {
                            tween::to(number, {.time = 600ms,
                                               .delay = 200ms,
                                               .y = number->y - 60,
                                               .alpha = 0,
                                               .tag = panelTag,
                                               .onComplete = [number, then] {
                                                   number->removeSelf();
                                                   if (then) then();
                                               }});
                        }});
               }});
}

void BossPanel::onPushedLife(const events::BossLife& event) {
    if (!boss_ || event.bossId != boss_->Id || event.currentHp == shownLife_) return;
    if (isSelfAttacking_ || isAsking()) return;
    pushHit_->removeChildren();
    const auto number = damageNumber(shownLife_ - event.currentHp, 0);
    pushHit_->insert(number);
    tween::to(topThree_,
              {.time = 60ms, .x = topThreePlace.x - 30, .tag = panelTag, .onComplete = [this, event, number] {
                   tween::to(topThree_, {.time = 60ms, .x = topThreePlace.x, .tag = panelTag});
                   figure_->setBossColor(hitRed.r, hitRed.g, hitRed.b);
                   musicMod::play("battle_ck", 2);
                   musicMod::play("battle_ls", 4);
                   const auto hit = sprNewMod::playSprite(pushHit_, "ck_attack", figure_->position());
                   hit->setScale(normalKind.spriteScale);
                   hit->listener = [this, event, number] {
                       if (isClosed_ || isSelfAttacking_) return;
                       figure_->setBossColor(1, 1, 1);
                       setLife(event.currentHp, event.currentStage);
                       playDamage(number);
                   };
               }});
}

void BossPanel::strikeBack() {
    if (strikeCounter_ < strikeThreshold_ || isSelfAttacking_) {
        ++strikeCounter_;
        return;
    }
    strikeCounter_ = 0;
    strikeThreshold_ = rng::between(2, 5);
    figure_->playAtk([this] {
        if (isClosed_ || blocks_.empty()) return;
        const auto flash = sprNewMod::playSprite(this, "jk_attack", topThreePlace, {.time = 400ms});
        flash->setScale(0.6);
        musicMod::play("battle_jk", 2);
        flash->listener = [this] {
            if (isClosed_) return;
            for (const auto& block : blocks_) block->tint(true);
            musicMod::play("battle_jk", 3);
            tween::to(topThree_, {.time = 60ms, .x = topThreePlace.x + 30, .tag = panelTag, .onComplete = [this] {
                                      tween::to(topThree_, {.time = 60ms, .x = topThreePlace.x, .tag = panelTag});
                                      for (const auto& block : blocks_) block->tint(false);
                                  }});
        };
    });
}

void BossPanel::afterHit(const AttackKind& kind, const StrikeReply& reply) {
    selfAttack(kind, reply);
    if (kind.type != AttackType::skill) return;
    const auto minus = uiMod::plainText({.parent = this,
                                         .x = ingots_->x + 120,
                                         .y = ingots_->y - 20,
                                         .str = fmt::format("-{}", skillCost()),
                                         .size = 24,
                                         .color = 8});
    tween::to(minus, {.time = 200ms, .scale = 1.6, .tag = panelTag, .onComplete = [minus] {
                          tween::to(minus, {.time = 600ms,
                                            .y = minus->y - 40,
                                            .scale = 1,
                                            .alpha = 0,
                                            .tag = panelTag,
                                            .onComplete = [minus] { minus->removeSelf(); }});
                      }});
    drawIngots();
}

void BossPanel::selfAttack(const AttackKind& kind, const StrikeReply& reply) {
    isSelfAttacking_ = true;
    hasFinalAward_ = hasFinalAward_ || reply.FinalAwardList.has_value();
    pushHit_->removeChildren();
    figure_->setScale(bossScale);
    figure_->setBossColor(1, 1, 1);
    ownAttack_->removeChildren();
    uiMod::createTouchBlocker(ownAttack_)->alpha = 0.01;

    const auto& role = runtime::data::Role;
    const auto& shortName = runtime::data::TbAlliance.ShortName;
    const BossRank own{.Rank = worldBossMod::getBattleInfo().Rank,
                       .Name = shortName.empty() ? role.NickName : fmt::format("({}){}", shortName, role.NickName),
                       .RoleGuid = role.RoleGuid,
                       .MasterId = std::max(1, role.MasterId)};
    const auto block = display::make<ArmyBlock>(ownAttack_, own);
    block->setPosition({SCREEN_W + 150, bossPlace.y});
    const auto number = damageNumber(reply.Damage, reply.Effect);
    ownAttack_->insert(number);

    backdrop_->isVisible = true;
    backdrop_->alpha = 0;
    tween::to(backdrop_, {.time = 100ms, .alpha = 1, .tag = panelTag});
    tween::to(figure_, {.time = 80ms, .scale = 1.2, .tag = panelTag, .onComplete = [this] {
                            tween::to(figure_, {.time = 60ms, .scale = bossScale, .tag = panelTag});
                        }});
    musicMod::play("battle_ck", 1);
    tween::to(block, {.time = 200ms, .x = 160, .easing = easing::outBack, .tag = panelTag});
    timer::after(ownAttack_, 300ms, [this, block, number, reply, kind = &kind] {
        tween::to(block, {.time = 60ms, .x = 120, .tag = panelTag, .onComplete = [block] {
                              tween::to(block, {.time = 60ms, .x = 160, .tag = panelTag});
                          }});
        figure_->setBossColor(hitRed.r, hitRed.g, hitRed.b);
        musicMod::play(kind->sound);
        musicMod::play("battle_ls", 4);
        const auto hit = sprNewMod::playSprite(ownAttack_, kind->sprite, figure_->position());
        hit->setScale(kind->spriteScale);
        tween::to(figure_, {.time = 60ms, .x = figure_->x - 30, .tag = panelTag, .onComplete = [this] {
                                tween::to(figure_, {.time = 60ms, .x = bossPlace.x + 110, .tag = panelTag});
                            }});
        hit->listener = [this, block, number, reply] {
            if (isClosed_) return;
            figure_->setBossColor(1, 1, 1);
            setLife(reply.CurrentHP.value_or(shownLife_), reply.Stage);
            damage_->setText(fmt::format("伤害 : {}", worldBossMod::getBattleInfo().Damage));
            rank_->setText(fmt::format("个人排名 : {}", worldBossMod::getBattleInfo().Rank));
            playDamage(number, [this, block, reply] {
                if (isClosed_) return;
                tween::to(figure_, {.time = 80ms, .scale = 1.2, .tag = panelTag, .onComplete = [this] {
                                        tween::to(figure_, {.time = 60ms, .scale = bossScale, .tag = panelTag});
                                    }});
                tween::to(block, {.time = 200ms, .x = SCREEN_W + 150, .tag = panelTag});
                tween::to(backdrop_, {.time = 300ms, .alpha = 0, .tag = panelTag, .onComplete = [this, reply] {
                                          if (!reply.FinalAwardList) return endSelfAttack();
                                          worldBossUi::showWorldBossFinalAtkAward(*reply.FinalAwardList, [this] {
                                              endSelfAttack();
                                              closeOverlay();
                                          });
                                      }});
            });
        };
    });
}

void BossPanel::endSelfAttack() {
    isSelfAttacking_ = false;
    backdrop_->isVisible = false;
    ownAttack_->removeChildren();
}

void BossPanel::onKilled() {
    if (isAsking() || hasFinalAward_) return;
    std::string message = fmt::format("魔王{}的战斗已结束!", boss_->BossName);
    const auto march = models::worldBoss::marchAt(boss_);
    if (march && march->Status != fightStatus::WORLD_BOSS_MARCH) message += "部队正在返回";
    closeOverlay();
    bossMessage(message, 2500ms);
}

void BossPanel::clean() {
    isClosed_ = true;
    for (const auto& listener : listeners_) eventManager::removeEventListener(listener);
    tween::cancelTag(panelTag);
    figure_->clean();
    timer::cancel(countdown_);
    timer::cancel(strikeBack_);
    timer::cancel(rankPolling_);
    normal_->clean();
    skill_->clean();
}

class WorldBossScene : public scenes::Scene {
    void create() override {
        uiMod::createTouchBlocker(this)->alpha = 0.01;
        display::newImageRect(this, "assets/unpack/bg/world_boss_bg.jpg", SCREEN_SIZE, SCREEN_CENTER);
        imageMod::create(this, "box", 1, "dungeon_top_bg", {HALF_W, 62});
        const auto back = display::newGroup(this, {SCREEN_W - 60, 56});
        imageMod::create(back, "button", 1, "btn_dungeon_back");
        gameUiMod2::btnClick(back, closeOverlay);
        const auto help = display::newGroup(this, {50, 56});
        imageMod::create(help, "button", 1, "btn_info");
        gameUiMod2::btnClick(help, [] {
            const auto popup = gameUiMod::showBubblePopup({.height = 560, .title = "说明"});
            double y = HALF_H - 180;
            for (const auto& line : helpLines) {
                const auto text = uiMod::plainText({.parent = popup->content(),
                                                    .x = 80,
                                                    .y = y,
                                                    .str = line,
                                                    .size = 21,
                                                    .color = 10,
                                                    .anchor = Anchor::topLeft,
                                                    .width = 480});
                y = text->boundsInParent().yMax + 14;
            }
        });
        panel_ = display::make<BossPanel>(this);
        tabs_ = smallTabPanel::createSmallTabGroup(
            {.parent = this, .tabCfg = {{"个人排行"}, {"联盟排行"}, {"部队详情"}}, .topPadding = 800});
        tabs_->addCreateFunc(1,
                             [](const Group& parent) { return worldBossRankDialog::create(parent, RankKind::role); });
        tabs_->addCreateFunc(
            2, [](const Group& parent) { return worldBossRankDialog::create(parent, RankKind::alliance); });
        tabs_->addCreateFunc(3, [](const Group& parent) { return worldBossFormationDialog::create(parent); });
        tabs_->showTabContent(1);
    }

    void willShow() override { musicMod::play(sounds::worldBossMusic); }

    void willHide() override {
        panel_->clean();
        tabs_->removeAllTabContents();
        musicMod::stop(true);
    }

    Shared<BossPanel> panel_;
    SmallTabGroup tabs_;
};

}  // namespace

const scenes::Entry<WorldBossScene> entry{dungeonScenes::worldBoss};
