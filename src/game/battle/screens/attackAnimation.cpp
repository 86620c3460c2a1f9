/*
 * Plays one of four attacks, chosen by atkWay, by moving the army's group and setting effects and
 * sounds beside it. On the way it calls onHit with the index of each army struck, and at the end
 * handOn, after a pause, so that the playback can go on. The first three ways need at least one
 * target, because they aim at the front one. Steps run later from timers and callbacks, so these
 * hold their own copies of the attack.
 */
#include "game/battle/screens/attackAnimation.h"

#include "base/random.h"
#include "game/battle/screens/playback.h"
#include "ui/media/musicMod.h"
#include "ui/media/sprNewMod.h"

namespace battleUiUtils {
namespace {

constexpr double formationDistance = 275;
constexpr double dimAlpha = 0.6;
constexpr Millis handOnPause = 1000ms;

// away points from the enemy, so it is subtracted to go towards them: away = 1 gives HALF_H - 275,
// and -1 gives HALF_H + 275.
double enemyLine(const Attack& attack) {
    return HALF_H - formationDistance * attack.army->away();
}

SpriteAnimation playEffect(const Attack& attack, std::string_view name, Point point, Millis time) {
    return sprNewMod::playSprite(attack.army->parent(), name, point, {.time = paced(time)});
}

/// What is raised afterwards stays bright.
Shape dimField(const Attack& attack, Millis time) {
    // Whoever asks for the dimming must also fade it out and remove it.
    const Shape dim = display::newRect(attack.army->parent(), SCREEN_CENTER, SCREEN_SIZE, Color::black());
    dim->alpha = 0.01;
    animate(dim, {{.time = time, .alpha = dimAlpha}});
    return dim;
}

void finish(const Attack& attack, Millis pause = handOnPause) {
    // Undoes the toFront with which the attack began.
    attack.army->toBack();
    after(attack.army, pause, attack.handOn);
}

// Way 1: a charge, and a punch for each column.

constexpr Millis punchInterval = 240ms;

// Waits one punch interval for the last blow, lands 25 beyond the home line, and settles back onto
// it. The shadow returns at the landing.
void returnFromCharge(const Attack& attack, Point home, Millis dash) {
    const ArmyGroup army = attack.army;
    animate(army,
            {{.time = dash,
              .delay = punchInterval,
              .x = home.x,
              .y = home.y + 25 * army->away(),
              .alpha = 1,
              .onComplete = [army] { army->shadowIn(); }},
             {.time = 85ms, .y = home.y}},
            [attack] { finish(attack); });
}

// The punches are timers set in one go: three targets are struck at 0, 240 and 480 ms. The last
// one also starts the way home.
void punchEach(const Attack& attack, Point home, Millis dash) {
    animate(attack.army, {{.time = 200ms, .scale = 1, .alpha = 0.4}});
    for (std::size_t index = 0; index < attack.beAttackEnemys.size(); ++index) {
        after(attack.army, punchInterval * index, [=] {
            const Point target = attack.beAttackEnemys[index]->position();
            const bool isLast = index + 1 == attack.beAttackEnemys.size();
            playEffect(attack, "ls_attack", target, 480ms);
            musicMod::play("battle_ls", 3);
            // The army jumps to the left of each target, but to the right of the last. A single
            // target is struck from the left, as index is 0.
            attack.army->setPosition(target + Point{isLast && index > 0 ? 30 : -30, -20});
            attack.onHit(index);
            if (isLast) returnFromCharge(attack, home, dash);
        });
    }
}

void charge(const Attack& attack) {
    const ArmyGroup army = attack.army;
    // Taken before the first move and handed on, since the army's position is lost once it sets
    // off.
    const Point home = army->position();
    const Point first = attack.beAttackEnemys.front()->position();
    // A longer way gets more time: a gap of 350 in y takes 200 ms, one of 400 takes 300 ms.
    const Millis dash = std::abs(first.y - home.y) < 400 ? 200ms : 300ms;
    army->toFront();
    army->shadowOut();
    animate(army,
            {{.time = 200ms, .y = home.y + 80 * army->away(), .scale = 1.3},
             {.time = 50ms, .y = home.y + 20 * army->away(), .onComplete = [] { musicMod::play("battle_ls", 2); }},
             {.time = dash, .x = first.x, .y = first.y, .easing = easing::outExpo}},
            [=] { punchEach(attack, home, dash); });
}

// Way 2: in the dark, a flurry of cuts at one army.

void returnFromAmbush(const Attack& attack, Point home, const Shape& dim) {
    // Does not use finish, which would send the army back at once and so under the dark sheet
    // while that still fades. Here both armies go back after the 340 ms fade, well before handOn
    // at 85 + 1000 ms.
    const ArmyGroup army = attack.army;
    army->shadowIn();
    animate(army, {{.time = 85ms, .y = home.y}}, [attack] { after(attack.army, handOnPause, attack.handOn); });
    animate(dim, {{.time = 340ms, .alpha = 0}}, [army, dim, target = attack.beAttackEnemys.front()] {
        army->toBack();
        target->toBack();
        dim->removeSelf();
    });
}

void ambush(const Attack& attack) {
    const ArmyGroup army = attack.army;
    const ArmyGroup target = attack.beAttackEnemys.front();
    const Point home = army->position();
    const Point at = target->position();
    // Stops short of the target on the attacker's own side: with a height of 200 and away = 1,
    // that is 170 below its centre.
    const double approachY = at.y + (target->height() - 30) * army->away();
    // The fraction is cut off first, so a distance of 200.7 still counts as 200 and takes 150 ms.
    const Millis dash = std::trunc(std::abs(approachY - home.y)) <= 200 ? 150ms : 250ms;
    const auto arrive = [army] { army->setMotionBlur(false); };
    // The whole flurry counts as one hit on the front target, reported at the first cut.
    const auto cut = [attack, at] {
        playEffect(attack, "ck_attack", at, 800ms);
        musicMod::play("battle_ck", 2);
        attack.onHit(0);
    };

    // The sheet must be made before the two are raised, or it would cover them. The army is raised
    // last, to stand over its target.
    const Shape dim = dimField(attack, dash * 1.1);
    target->toFront();
    army->toFront();
    army->shadowOut();
    army->setMotionBlur(true);
    musicMod::play("battle_ck", 1);
    animate(army,
            {{.time = dash, .x = at.x, .y = approachY, .alpha = 0.4, .easing = easing::outExpo, .onComplete = arrive},
             {.time = 10ms,
              .delay = 250ms,
              .x = at.x - 150,
              .y = at.y - 40,
              .rotation = -45,
              .alpha = 1,
              .onComplete = cut},
             {.time = 30ms, .x = at.x, .y = at.y, .rotation = 5},
             {.time = 30ms, .x = at.x + 55, .y = at.y + 30, .rotation = 60},
             {.time = 80ms, .x = at.x - 10, .y = at.y + 15, .rotation = -15, .alpha = 0.7},
             {.time = 50ms, .x = at.x, .y = at.y + 15 * army->away(), .rotation = 0, .alpha = 0.4},
             {.time = dash, .delay = 400ms, .x = home.x, .y = home.y + 25 * army->away(), .alpha = 1}},
            [=] { returnFromAmbush(attack, home, dim); });
}

// Way 3: one stroke through a column.

void cleave(const Attack& attack) {
    const ArmyGroup army = attack.army;
    const Point home = army->position();
    const double columnX = attack.beAttackEnemys.front()->x;
    const auto strike = [=] {
        const Point hilt{columnX - 50, enemyLine(attack) + 180 * army->away()};
        // A negative away flips the stroke, so that one picture serves both sides.
        playEffect(attack, "jk_attack", hilt, 900ms)->setScale(1, army->away());
        musicMod::play("battle_jk", 2);
        after(army, 0ms, [attack] {
            // Everyone in the column is struck at the same moment.
            for (std::size_t index = 0; index < attack.beAttackEnemys.size(); ++index) attack.onHit(index);
        });
        // Falls into the way home, which begins 200 ms after the stroke and takes 300 ms.
        after(army, 350ms, [army] { army->shadowIn(); });
    };

    army->toFront();
    army->shadowOut();
    const double lungeY = enemyLine(attack) + 20 * army->away();
    animate(
        army,
        {{.time = 150ms, .x = columnX, .y = lungeY, .scale = 1.1, .alpha = 0.4, .onComplete = strike},
         {.time = 300ms, .delay = 200ms, .x = home.x, .y = home.y, .scale = 1, .alpha = 1, .easing = easing::outExpo}},
        [attack] { finish(attack); });
}

// Way 4: a cloud of poison over the whole enemy.

/// Every other cell of two rows of four, and two more by chance.
std::vector<Point> cloudCells(double line) {
    std::vector<Point> taken;
    std::vector<Point> spare;
    const bool takesEven = rng::between(1, 2) == 1;
    // Cells are numbered from 1 for the parity, so index 1 counts as even. If the even ones are
    // taken, these are indexes 1, 3, 5 and 7, at x = HALF_W - 100 and HALF_W + 300 in both rows.
    for (int index = 0; index < 8; ++index) {
        const bool isEven = index % 2 == 1;
        (isEven == takesEven ? taken : spare)
            .push_back({HALF_W - 300 + index % 4 * 200, line + (index < 4 ? -120 : 90)});
    }
    for (int extra = 0; extra < 2; ++extra) {
        taken.push_back(rng::pick(spare));
        // Removes the picked cell, so the second pick cannot repeat it: the result is six
        // different cells.
        std::erase(spare, taken.back());
    }
    return taken;
}

// Several timers overlap. The clouds rise at random between 100 and 400 ms, the quake comes at 350
// ms, and the hits follow from 400 ms, 24 ms apart, so the third falls at 448. The army has shrunk
// by 500 ms and hands on 1200 ms later.
void releasePoison(const Attack& attack, const Shape& dim) {
    const ArmyGroup army = attack.army;
    const animations::Steps shrink{{.time = 200ms, .delay = 300ms, .scale = 1}};
    animate(army->shadow, shrink);
    animate(army, shrink, [attack] { finish(attack, 1200ms); });
    animate(dim, {{.time = 400ms, .alpha = 0}}, [dim] { dim->removeSelf(); });

    for (const Point cell : cloudCells(enemyLine(attack))) {
        after(army, 100ms * rng::between(1, 4), [=] { playEffect(attack, "ds_attack1", cell, 800ms)->setScale(1.5); });
    }
    musicMod::play("battle_ds", 3);
    after(army, 350ms, attack.onQuake);
    for (std::size_t index = 0; index < attack.beAttackEnemys.size(); ++index) {
        after(army, 400ms + 24ms * index, [onHit = attack.onHit, index] { onHit(index); });
    }
}

void poison(const Attack& attack) {
    const ArmyGroup army = attack.army;
    const Shape dim = dimField(attack, 300ms);
    army->toFront();
    animate(army, {{.time = 300ms, .scale = 1.2}});
    // The shadow lies in its own layer and does not grow with the army, so it gets the same
    // scaling separately.
    animate(army->shadow, {{.time = 300ms, .scale = 1.2}});
    playEffect(attack, "ds_charge1", army->position() + Point{12, 0}, 800ms)->setScale(1.2);
    musicMod::play("battle_ds", 2);
    after(army, 720ms, [=] { releasePoison(attack, dim); });
}

}  // namespace

// Ways count from 1, in the order of the array: 2 takes index 1, ambush. A number outside 1 to 4
// makes at throw.
void attackAnimation(const Attack& attack) {
    constexpr std::array ways{charge, ambush, cleave, poison};
    ways.at(attack.atkWay - 1)(attack);
}

}  // namespace battleUiUtils
