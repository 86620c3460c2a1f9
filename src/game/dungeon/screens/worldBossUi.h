#pragma once

#include <functional>

#include "game/dungeon/model/worldBossPushes.h"
#include "game/rules/goodsRecords.h"
#include "platform/display.h"
#include "ui/media/sprNewMod.h"
#include "ui/widgets/labels.h"

/// The pieces of the world boss that other screens place: its figure, its life bar, the final-blow award and the news
/// of a challenge to the player's army.
namespace worldBossUi {

/// The kinds of boss that have pictures; any other kind is drawn as the first.
inline constexpr int figureKinds = 5;

/// A boss of one picture kind, in its stance.
class BossFigureObject : public display::GroupObject {
public:
    /// With `isStill` the first frame of the stance stays.
    void build(int kind, bool isStill = false);
    void playStandBy();
    /// The strike, then the stance again, then `done`.
    void playAtk(std::function<void()> done);
    /// The magic circle and the fire of an enraged boss; each starts once.
    void playMagicFront();
    void playFire();
    void setBossColor(double r, double g, double b);
    void clean();

private:
    int kind_ = 1;
    Group body_;
    SpriteAnimation sprite_;
    Object magic_;
    Object fire_;
};
using BossFigure = Shared<BossFigureObject>;

BossFigure createItemBoss(const Group& parent, int kind, bool isStill = false);

/// The fight panel's bar of the boss's life.
class LifeBarObject : public display::GroupObject {
public:
    void build(std::int64_t maximum);
    /// Clamped to the bar; a bar without a maximum stays empty.
    void setLifePoint(std::int64_t life);

private:
    std::int64_t maximum_ = 0;
    Image fill_;
    double fullWidth_ = 0;
    StrokeText text_;
};
using LifeBar = Shared<LifeBarObject>;

LifeBar createWorldBossLifeBar(const Group& parent, std::int64_t maximum);

/// The victory over the boss, with the awards of the final blow; `done` runs once it has been tapped away.
void showWorldBossFinalAtkAward(const Awards& awards, std::function<void()> done);

}  // namespace worldBossUi
