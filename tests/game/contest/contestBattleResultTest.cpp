#include <gmock/gmock.h>

#include "core/globals.h"
#include "game/contest/model/pvpMod.h"
#include "game/contest/screens/contestEffects.h"
#include "platform/audio.h"
#include "tests/support/requestTest.h"

namespace {

using testing::Contains;
using testing::EndsWith;
using testing::Not;

class ContestBattleResult : public RequestTest {
protected:
    void TearDown() override {
        audio::setObserver({});
        globalGroup()->removeChildren();
        pvpMod::cleanSave();
        RequestTest::TearDown();
    }

    /// The box of this fight: the sounds that it played and what it shows.
    std::pair<std::vector<std::string>, std::vector<std::string>> open(const ContestBattle& battle) {
        std::vector<std::string> played;
        audio::setObserver([&played](const std::string& path) { played.push_back(path); });
        pvpUi::battleResult(battle);
        auto texts = shown();
        audio::setObserver({});
        globalGroup()->removeChildren();
        return {played, texts};
    }
};

// The attacker's win ("B") sounds the victory and names the manor held with its points; a loss ("A") sounds the
// defeat under the losing title and counts the defenders driven back and the points gained; a fight with no winner
// named is drawn under the winning title but told as a loss.
TEST_F(ContestBattleResult, TheBoxTellsTheFightByItsWinner) {
    pvpMod::setPvpType(ContestKind::hegemony);
    pvpMod::setPvpRoleData({.Occupy = 1});
    const auto [won, wonTexts] = open({.result = {.winner = "B"}});
    EXPECT_THAT(won, Contains(EndsWith("win.mp3")));
    EXPECT_THAT(won, Not(Contains(EndsWith("loose.mp3"))));
    EXPECT_THAT(wonTexts, Contains("text_hegemony_battle_win"));
    EXPECT_THAT(wonTexts, Contains("恭喜你占领了听雨庄"));
    EXPECT_THAT(wonTexts, Contains("积分+50"));
    EXPECT_THAT(wonTexts, Not(Contains(testing::StartsWith("击退敌方侍卫"))));

    const auto [lost, lostTexts] =
        open({.result = {.winner = "A"}, .dead_stat = {{"A", {{1, 200}, {2, 150}}}, {"B", {{1, 9}}}}, .GainScore = 30});
    EXPECT_THAT(lost, Contains(EndsWith("loose.mp3")));
    EXPECT_THAT(lost, Not(Contains(EndsWith("win.mp3"))));
    EXPECT_THAT(lostTexts, Contains("text_hegemony_battle_lose"));
    EXPECT_THAT(lostTexts, Contains("击退敌方侍卫 : 350"));
    EXPECT_THAT(lostTexts, Contains("获得积分 : 30"));
    EXPECT_THAT(lostTexts, Not(Contains(testing::StartsWith("恭喜你占领了"))));

    const auto [unnamed, unnamedTexts] = open({});
    EXPECT_THAT(unnamed, Contains(EndsWith("loose.mp3")));
    EXPECT_THAT(unnamedTexts, Contains("text_hegemony_battle_win"));
    EXPECT_THAT(unnamedTexts, Contains("击退敌方侍卫 : 0"));
    EXPECT_THAT(unnamedTexts, Not(Contains(testing::StartsWith("获得积分"))));
}

}  // namespace
