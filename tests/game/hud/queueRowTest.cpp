/*
 * Checks what hud::marchRowLook makes of a march record: its icon, its words, its button caption,
 * and the actions behind a tap on the row and on the button. The tests build FightRecord rows with
 * makeRow and read the returned look directly. The row's tap is observed by putting a recorder in
 * place of worldMapView::gotoPos. The button's effect is read from the screen after stepping the
 * engine, so each question has to be cleared away before the next one is asked.
 */
#include <gtest/gtest.h>

#include "core/globals.h"
#include "game/hud/screens/queueRow.h"
#include "game/rules/runtimeLookups.h"
#include "game/world/model/worldMapView.h"
#include "platform/inspect.h"
#include "tests/support/modelTest.h"

namespace {

using enum enums::fightStatus;

class QueueRows : public ModelTest {};

TEST_F(QueueRows, AMarchRowLeadsToTheTileThatItsArmyStandsOn) {
    role.X = role.Y = 200;
    // Three fifths of the way from (200, 200) to (211, 205): the point (206.6, 203).
    const auto march = makeRow<FightRecord>(
        {.Id = "a", .Status = MARCH, .TargetX = 211, .TargetY = 205, .StartTime = in(-60), .EndTime = in(40)});
    std::vector<std::pair<int, int>> asked;
    // gotoPos outlives this test while the recorder refers to the local list, so the former
    // function is put back before the list goes out of scope.
    const auto wired = worldMapView::gotoPos;
    worldMapView::gotoPos = [&](int x, int y, bool) { asked.emplace_back(x, y); };
    hud::marchRowLook(march).onTap();
    worldMapView::gotoPos = wired;
    // With 60 of 100 seconds gone, x is 200 + 11 * 0.6 = 206.6; expecting 206 means that the
    // fraction is dropped, as rounding would give 207.
    EXPECT_EQ(asked, (std::vector<std::pair<int, int>>{{206, 203}}));
}

}  // namespace

namespace {

using enum enums::fightStatus;

class MarchRowLooks : public ModelTest {};

// Each status has its icon, its words and its button; the target is named "到(X,Y)".
TEST_F(MarchRowLooks, EachStatusHasItsIconWordsAndButton) {
    struct Case {
        enums::fightStatus status;
        const char* icon;
        const char* text;
        const char* button;
    };
    // An empty button string expects an empty caption. Statuses that look alike are still listed
    // singly, since they can differ in the button alone: RETURN offers "加速", while ATK_ROLE_RETURN
    // has the same icon and words but no caption.
    const Case cases[] = {
        {COLLECT, "world_fight_collect", "采集中…", "返回"},
        {RETURN, "world_fight_return", "正在返回", "加速"},
        {SPY_RETURN, "world_fight_return", "正在返回", "加速"},
        {CALL_BACK, "world_fight_return", "正在返回", "加速"},
        {SPY_CALL_BACK, "world_fight_return", "正在返回", "加速"},
        {ATK_ROLE_RETURN, "world_fight_return", "正在返回", ""},
        {DEFEND_FRIEND_RETURN, "world_fight_return", "正在返回", ""},
        {WORLD_BOSS_RETURN, "world_fight_return", "正在返回", ""},
        {WORLD_BOSS_CALL_BACK, "world_fight_return", "正在返回", ""},
        {ATK_ROLE, "battle_conquer", "到(12,34)", ""},
        {DEFEND_FRIEND, "battle_intercept", "到(12,34)", ""},
        {DOING_DEFEND_FRIEND, "battle_intercept", "防守中…", ""},
        {VISITING, "world_fight_walking", "寻访中…", "返回"},
        {STAND_BY, "battle_intercept", "驻守中…", "返回"},
        {DEFEND, "battle_intercept", "驻守中…", "返回"},
        {WORLD_BOSS_ATTACKING, "battle_conquer", "魔王战", "返回"},
        {WORLD_BOSS_MARCH, "world_fight_walking", "到(12,34)", ""},
        {MARCH, "world_fight_walking", "到(12,34)", "加速"},
        {GO_DEFEND, "world_fight_walking", "到(12,34)", "加速"},
        {GO_SPY, "world_fight_walking", "到(12,34)", "加速"},
    };
    for (const auto& one : cases) {
        SCOPED_TRACE(static_cast<int>(one.status));
        const auto march = makeRow<FightRecord>(
            {.Id = "a", .Status = one.status, .TargetX = 12, .TargetY = 34, .StartTime = in(-60), .EndTime = in(40)});
        const auto look = hud::marchRowLook(march);
        EXPECT_EQ(look.icon, one.icon);
        EXPECT_EQ(look.text, one.text);
        EXPECT_EQ(look.buttonText, one.button);
    }
}

}  // namespace

namespace {

using enum enums::fightStatus;

class MarchRowRecalls : public ModelTest {};

// A garrison's and a boss fight's recalls ask first, each in its own words.
TEST_F(MarchRowRecalls, ARecallAsksFirstInItsOwnWords) {
    for (const auto& [status, question] : {std::pair{STAND_BY, "是否将驻守部队召回？"},
                                           {DEFEND, "是否将驻守部队召回？"},
                                           {WORLD_BOSS_ATTACKING, "是否将进攻魔王的部队召回？"}}) {
        SCOPED_TRACE(question);
        const auto march = makeRow<FightRecord>({.Id = "a", .Status = status, .TargetX = 12, .TargetY = 34});
        hud::marchRowLook(march).onButton();
        // Twenty steps of 20 ms give the question 400 ms to appear before the screen is read.
        for (int frame = 0; frame < 20; ++frame) engine::step(20ms);
        // A long question wraps into lines of their own.
        std::string shown;
        // The bar after each name keeps the items apart, so the title found between two bars is a
        // whole item and not part of a longer text.
        for (const auto& item : inspect::visibleItems()) shown += item.name + "|";
        EXPECT_NE(shown.find("|召 回 部 队|"), std::string::npos);
        // Without the bars and line breaks the wrapped lines join up again, and the question can
        // be found in one piece.
        std::erase(shown, '|');
        std::erase(shown, '\n');
        EXPECT_NE(shown.find(question), std::string::npos);
        // The first two statuses ask the same question, so one left on the screen would let the
        // second case pass by itself.
        globalGroup()->removeChildren();
        engine::step(20ms);
    }
}

}  // namespace
