/*
 * Plays whole attacks on a test stage and checks what comes out of them: the order and times of
 * the hits, the hand-over of the turn, the marks drawn on an army and the sounds heard. An attack
 * is started through one helper, whose callbacks write into two parallel lists that the tests read
 * after letting the clock run. The play multiple and the audio observer outlive a single attack,
 * so they are put back once used.
 */
#include "game/battle/screens/attackAnimation.h"

#include "game/battle/screens/playback.h"
#include "platform/audio.h"
#include "platform/clock.h"
#include "platform/shapes.h"
#include "tests/ui/media/stageTest.h"

namespace {

using namespace battleUiUtils;

class AttackAnimation : public StageTest {
protected:
    // Stands for the end of the turn in the list of events; hits are numbered from 0, so -1 can't
    // collide with one.
    static constexpr int handedOn = -1;

    // The play multiple is held outside the fixture, so a test that leaves it at 2 would speed up
    // the next one.
    void TearDown() override {
        setPlayMultiple(1);
        StageTest::TearDown();
    }

    ArmyGroup place(battle::Side side, int pos) {
        return display::make<ArmyGroupObject>(view, ArmyGroupOptions{side, {1, 10, pos}, 0, view});
    }

    // Returns while the attack is still to be played: the callbacks fire during later waits, which
    // is why they hold copies of the local note. Clearing both lists first keeps index i of one
    // matching index i of the other.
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
        // Three targets, for example, give 0, 1, 2, -1.
        std::vector<int> expected;
        for (int index = 0; index < targets; ++index) expected.push_back(index);
        expected.push_back(handedOn);
        for (const auto& [before, later] : speedChanges) {
            // Seven moments, from 50 to 1490 ms, so that the change falls into different stages of
            // the attack.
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
    // At a multiple of 2 the 240 ms between two punches become 120.
    EXPECT_NEAR((times.at(2) - times.at(1)).count(), 120, 17);

    // The new start empties the list, so it stays empty only if no hit came before the cancelling
    // and none after.
    start(4, 6);
    wait(400ms);
    cancelBattleAnimation();
    wait(3s);
    EXPECT_TRUE(events.empty());
}

TEST_F(AttackAnimation, TheMarksOfDamageOverTimeAndStacksArePlain) {
    const ArmyGroup army = place(battle::Side::B, 5);
    army->setNSHJC(true);
    army->setTJJJC(5);
    std::vector<Object> marks;
    std::vector<Shape> bars;
    // Marks and bars are told apart by type and width alone, at any depth; the function is named
    // because it calls itself for inner groups.
    const std::function<void(const Group&)> walk = [&](const Group& group) {
        for (const auto& child : group->children()) {
            if (const auto shape = child.as<display::ShapeObject>(); shape && shape->width() == 30)
                bars.push_back(shape);
            if (const auto picture = child.as<display::ImageObject>(); picture && picture->width() == 100) {
                marks.push_back(picture);
            }
            if (const auto inner = child.as<display::GroupObject>()) walk(inner);
        }
    };
    walk(army);
    ASSERT_EQ(marks.size(), 1U);
    EXPECT_EQ(marks.front()->fill, Color::white());
    EXPECT_EQ(marks.front()->y, 50);
    ASSERT_EQ(bars.size(), 3U);
    for (std::size_t bar = 0; bar < bars.size(); ++bar) {
        EXPECT_EQ(bars[bar]->y, 15.0 * static_cast<double>(bar + 1));
        EXPECT_EQ(bars[bar]->fill, (Color{0.5, 0.1, 0.1}));
        EXPECT_EQ(bars[bar]->strokeWidth, 0) << bar;
        EXPECT_TRUE(bars[bar]->isVisible);
    }
}

// Each way of attacking sounds its class's entries in its own order: the 力士 runs in and strikes each target, the
// 刺客 dashes and stabs, the 剑客 slashes once, the 毒师 charges and releases.
TEST_F(AttackAnimation, EachWaySoundsItsClasssEntriesInOrder) {
    std::vector<std::string> heard;
    audio::setObserver([&heard](const std::string& path) {
        // The 8 is the length of "/battle/", which leaves class folder and file, such as
        // "ls/2.mp3".
        if (path.find("/battle/") != std::string::npos) heard.push_back(path.substr(path.find("/battle/") + 8));
    });
    const std::pair<int, std::vector<std::string>> ways[] = {
        {1, {"ls/2.mp3", "ls/3.mp3", "ls/3.mp3"}},
        {2, {"ck/1.mp3", "ck/2.mp3"}},
        {3, {"jk/2.mp3"}},
        {4, {"ds/2.mp3", "ds/3.mp3"}},
    };
    for (const auto& [way, sounds] : ways) {
        heard.clear();
        // A second target for way 1 shows that the strike sounds once per target.
        start(way, way == 1 ? 2 : 1);
        wait(3500ms);
        EXPECT_EQ(heard, sounds) << "way " << way;
        view->removeChildren();
    }
    // The observer refers to the local list, so it must go before the list does.
    audio::setObserver({});
}

}  // namespace
