// The strikes on the world boss as the fight panel plays them: the player's own, with the army's charge and the
// damage, the hits that others' pushes report, and the boss's strike back at the top three.
#include <fmt/format.h>

#include "base/random.h"
#include "core/runtime/runtime.h"
#include "game/dungeon/model/worldBossMod.h"
#include "game/dungeon/screens/worldBossPanel.h"
#include "game/rules/allianceRecords.h"
#include "platform/tween.h"
#include "ui/media/imageMod.h"
#include "ui/media/musicMod.h"
#include "ui/media/sprNewMod.h"
#include "ui/widgets/digits.h"
#include "ui/widgets/labels.h"
#include "ui/widgets/maskLayer.h"

namespace worldBossPanel {

// Builds the number unseen at the boss's upper right; the caller moves it into the group that will
// clear it, and playDamage brings it into view. Effects 2, 3 and 5 have a lettering of their own
// to the left, and other values give the bare number. The minus sign takes the first 30 points and
// the digits follow.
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

// Pops up in 100 ms, rises 30 in the next 100, rests for 200 and fades for 600 while rising 60
// more, about a second in all. From y 310 it goes to 280 and then 220. The number is removed
// before then runs, and then may be empty.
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

// The targets are fixed places, not steps from the present one, so a jerk that starts during
// another still ends at the figure's resting x.
void BossPanel::jerkBoss() {
    tween::to(figure_, {.time = 60ms, .x = bossPlace.x + 80, .tag = panelTag, .onComplete = [this] {
                            tween::to(figure_, {.time = 60ms, .x = bossPlace.x + 110, .tag = panelTag});
                        }});
}

// The push carries the life that is left, not the damage, so the damage is the difference from the
// life shown: 1000 shown and 940 pushed give 60. A push that repeats the shown life is dropped, as
// it would play a hit of 0.
void BossPanel::onPushedLife(const events::BossLife& event) {
    if (!boss_ || event.bossId != boss_->Id || event.currentHp == shownLife_) return;
    // During the player's own strike the push is dropped, not queued. The shown life stays as it
    // was, so the next push accounts for that damage too.
    if (isSelfAttacking_ || isAsking()) return;
    pushHit_->removeChildren();
    const auto number = damageNumber(shownLife_ - event.currentHp, 0);
    // Inside pushHit_ the number is cleared with the rest by the next push or by the player's own
    // strike.
    pushHit_->insert(number);
    // The top three lunge and come back; only then does the blow land on the boss.
    const auto strike = [this, event, number] {
        figure_->setBossColor(hitRed.r, hitRed.g, hitRed.b);
        musicMod::play("battle_ck", 2);
        musicMod::play("battle_ls", 4);
        const auto hit = sprNewMod::playSprite(pushHit_, "ck_attack", figure_->position());
        hit->setScale(normalKind.spriteScale);
        jerkBoss();
        hit->listener = [this, event, number] {
            // The player's own strike may have begun since the blow. selfAttack has then reset the
            // boss and emptied this group, so this hit must not change the life or the colour any
            // more.
            if (isClosed_ || isSelfAttacking_) return;
            figure_->setBossColor(1, 1, 1);
            // The life falls here and not when the push arrives, so that the bar moves with the
            // blow.
            setLife(event.currentHp, event.currentStage);
            playDamage(number);
        };
    };
    tween::to(topThree_, {.time = 60ms, .x = topThreePlace.x - 30, .tag = panelTag, .onComplete = [this, strike] {
                              tween::to(topThree_,
                                        {.time = 60ms, .x = topThreePlace.x, .tag = panelTag, .onComplete = strike});
                          }});
}

// Runs once a second and counts its own calls. With a threshold of 3 the first three calls count
// and the fourth strikes. The count also grows during the player's own strike, so an overdue blow
// falls on the first tick after it. A new threshold is drawn each time, which keeps the rhythm
// uneven.
void BossPanel::strikeBack() {
    if (strikeCounter_ < strikeThreshold_ || isSelfAttacking_) {
        ++strikeCounter_;
        return;
    }
    strikeCounter_ = 0;
    strikeThreshold_ = rng::between(2, 5);
    figure_->playAtk([this] {
        // Without an army in the top three there is nobody to hit, so the boss's gesture plays
        // alone.
        if (isClosed_ || blocks_.empty()) return;
        const auto flash = sprNewMod::playSprite(this, "jk_attack", topThreePlace, {.time = 400ms});
        flash->setScale(0.6);
        musicMod::play("battle_jk", 2);
        flash->listener = [this] {
            if (isClosed_) return;
            for (const auto& block : blocks_) block->tint(true);
            musicMod::play("battle_jk", 3);
            // The armies are red while they are pushed 30 to the right and turn white as they
            // start back.
            tween::to(topThree_, {.time = 60ms, .x = topThreePlace.x + 30, .tag = panelTag, .onComplete = [this] {
                                      tween::to(topThree_, {.time = 60ms, .x = topThreePlace.x, .tag = panelTag});
                                      for (const auto& block : blocks_) block->tint(false);
                                  }});
        };
    });
}

// Both kinds play the strike; a skill strike also shows its price leaving the purse.
void BossPanel::afterHit(const AttackKind& kind, const StrikeReply& reply) {
    selfAttack(kind, reply);
    if (kind.type != AttackType::skill) return;
    // The text hangs on the panel and not on ingots_, because drawIngots below empties that group
    // while the text is still rising.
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

// Starts the player's strike: the army slides in, and after 300 ms it lunges for 60 and returns in
// 60, so the blow lands at about 420 ms. The strike keeps the address of kind until then, so
// callers must pass one of the two lasting kinds.
void BossPanel::selfAttack(const AttackKind& kind, const StrikeReply& reply) {
    isSelfAttacking_ = true;
    // The flag stays up once set, so a later reply without the award can't lower it.
    hasFinalAward_ = hasFinalAward_ || reply.FinalAwardList.has_value();
    // A pushed hit may be halfway through, with the boss red, so its sprites and number go and the
    // boss returns to his normal size and colour first.
    pushHit_->removeChildren();
    figure_->setScale(bossScale);
    figure_->setBossColor(1, 1, 1);
    ownAttack_->removeChildren();
    // Being a child of ownAttack_, the blocker goes away with the army when endSelfAttack empties
    // that group.
    uiMod::createTouchBlocker(ownAttack_)->alpha = 0.01;

    const auto& role = runtime::data::Role;
    const auto& shortName = runtime::data::TbAlliance.ShortName;
    // The entry is made from the player's own data, as the player need not be among the top three.
    // The alliance's short name, if there is one, goes before the nickname, as in "(ABC)Name".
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
    // After 300 ms the army lunges and comes back; only then does its blow land on the boss.
    const auto strike = [this, block, number, reply, kind = &kind] { strikeOwn(*kind, block, number, reply); };
    // The slide-in takes 200 ms, so the army stands still at x 160 before it lunges.
    timer::after(ownAttack_, 300ms, [block, strike] {
        tween::to(block, {.time = 60ms, .x = 120, .tag = panelTag, .onComplete = [block, strike] {
                              tween::to(block, {.time = 60ms, .x = 160, .tag = panelTag, .onComplete = strike});
                          }});
    });
}

// The blow itself: colour, sound and jerk come at once, while the reply's results wait for the hit
// sprite's listener.
void BossPanel::strikeOwn(const AttackKind& kind, const Block& block, const Group& number, const StrikeReply& reply) {
    figure_->setBossColor(hitRed.r, hitRed.g, hitRed.b);
    musicMod::play(kind.sound);
    musicMod::play("battle_ls", 4);
    const auto hit = sprNewMod::playSprite(ownAttack_, kind.sprite, figure_->position());
    hit->setScale(kind.spriteScale);
    jerkBoss();
    hit->listener = [this, block, number, reply] {
        if (isClosed_) return;
        figure_->setBossColor(1, 1, 1);
        // A reply without a life leaves the bar where it stands, but its stage still counts.
        setLife(reply.CurrentHP.value_or(shownLife_), reply.Stage);
        damage_->setText(fmt::format("伤害 : {}", worldBossMod::getBattleInfo().Damage));
        rank_->setText(fmt::format("个人排名 : {}", worldBossMod::getBattleInfo().Rank));
        playDamage(number, [this, block, reply] {
            if (isClosed_) return;
            tween::to(figure_, {.time = 80ms, .scale = 1.2, .tag = panelTag, .onComplete = [this] {
                                    tween::to(figure_, {.time = 60ms, .scale = bossScale, .tag = panelTag});
                                }});
            tween::to(block, {.time = 200ms, .x = SCREEN_W + 150, .tag = panelTag});
            // This fade is the longest of the closing movements, 300 ms against the army's 200, so
            // the army is already off the screen when endSelfAttack removes it.
            tween::to(backdrop_, {.time = 300ms, .alpha = 0, .tag = panelTag, .onComplete = [this, reply] {
                                      if (!reply.FinalAwardList) return endSelfAttack();
                                      // With a final award the strike ends in the award's
                                      // callback. isSelfAttacking_ stays set until then, which
                                      // keeps pushed hits and the boss's strikes off the panel
                                      // behind it.
                                      worldBossUi::showWorldBossFinalAtkAward(*reply.FinalAwardList, [this] {
                                          endSelfAttack();
                                          closeOverlay();
                                      });
                                  }});
        });
    };
}

// Lowering the flag lets pushed hits and the boss's strikes play again, so it must be reached on
// each path that ends a strike with the panel still open.
void BossPanel::endSelfAttack() {
    isSelfAttacking_ = false;
    backdrop_->isVisible = false;
    ownAttack_->removeChildren();
}

}  // namespace worldBossPanel
