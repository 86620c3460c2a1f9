#include "game/battle/screens/attackAnimation.h"

#include "game/battle/screens/playback.h"
#include "platform/clock.h"
#include "tests/ui/media/stageTest.h"

namespace {

using namespace battleUiUtils;

class AttackAnimation : public StageTest {
protected:
    static constexpr int handedOn = -1;

    void TearDown() override {
        setPlayMultiple(1);
        StageTest::TearDown();
    }

    ArmyGroup place(battle::Side side, int pos) {
        return display::make<ArmyGroupObject>(view, ArmyGroupOptions{side, {1, 10, pos}, 0, view});
    }

    ArmyGroup start(int way, int targets) {
        events.clear();
        times.clear();
        const auto note = [this](int event) {
            events.push_back(event);
            times.push_back(deviceClock::uptime());
        };
        Attack attack{.army = place(battle::Side::B, 5),
                      .atkWay = way,
                      .onHit = note,
                      .onQuake = [] {},
                      .handOn = [note] { note(handedOn); }};
        for (int pos = 1; pos <= targets; ++pos) attack.beAttackEnemys.push_back(place(battle::Side::A, pos));
        attackAnimation(attack);
        return attack.army;
    }

    std::vector<int> events;
    std::vector<Millis> times;
};

TEST_F(AttackAnimation, HitsLandInOrderBeforeTheTurnPassesWheneverTheSpeedChanges) {
    const std::pair<int, int> targetsByWay[] = {{1, 3}, {2, 1}, {3, 2}, {4, 6}};
    const std::pair<double, double> speedChanges[] = {{1, 20.0 / 11}, {20.0 / 11, 1}};
    for (const auto& [way, targets] : targetsByWay) {
        std::vector<int> expected;
        for (int index = 0; index < targets; ++index) expected.push_back(index);
        expected.push_back(handedOn);
        for (const auto& [before, later] : speedChanges) {
            for (Millis change = 50ms; change < 1500ms; change += 240ms) {
                setPlayMultiple(before);
                const ArmyGroup army = start(way, targets);
                const Point home = army->position();
                wait(change);
                setPlayMultiple(later);
                wait(3500ms);
                EXPECT_EQ(events, expected) << "way " << way << ", change after " << change.count();
                EXPECT_EQ(army->position(), home);
                EXPECT_EQ(army->alpha, 1);
                view->removeChildren();
            }
        }
    }
}

TEST_F(AttackAnimation, TheMultipleDividesTheTimesAndCancellingDropsTheRest) {
    setPlayMultiple(3);
    EXPECT_EQ(getPlayMultiple(), 2);
    start(1, 3);
    wait(2s);
    EXPECT_NEAR((times.at(2) - times.at(1)).count(), 120, 17);

    start(4, 6);
    wait(400ms);
    cancelBattleAnimation();
    wait(3s);
    EXPECT_TRUE(events.empty());
}

}  // namespace
