#include "game/contest/model/pvpMod.h"
#include "game/contest/screens/contestEffects.h"
#include "platform/inspect.h"
#include "platform/text.h"
#include "tests/support/displayTree.h"
#include "tests/support/requestTest.h"
#include "ui/widgets/colors.h"

namespace {

using testing::Contains;
using testing::IsSupersetOf;
using testing::Not;

class ContestEndPins : public RequestTest {
protected:
    void TearDown() override {
        globalGroup()->removeChildren();
        pvpMod::cleanSave();
        RequestTest::TearDown();
    }

    /// What the ceremony shows once it has played whole.
    static std::vector<std::string> ceremony(const ContestReply& reply) {
        pvpUi::showHegemonyEndEffect(reply);
        pass(8000ms);
        return shown();
    }

    static Shared<display::TextObject> textOf(std::string_view words) {
        for (const auto& item : inspect::visibleItems()) {
            if (item.name == words) return item.object.as<display::TextObject>();
        }
        return nullptr;
    }
};

// The hegemony's ceremony: its own titles, the winning alliance with its flag (1 when the reply names none), and
// "无" for every rank that is missing.
TEST_F(ContestEndPins, TheHegemonysCeremonyNamesTheAllianceAndBothRanks) {
    pvpMod::setPvpType(ContestKind::hegemony);
    const auto names = ceremony({.AllianceFirst = "青龙会", .RoleFirst = "萧不凡"});
    EXPECT_THAT(names, IsSupersetOf({"text_hegemony_end", "text_hegemony_top_alln", "text_hegemony_top_player",
                                     "text_hegemony_top_self_rank", "青龙会", "萧不凡", "排名 : 无", "联盟排名 : 无",
                                     "*奖励将通过邮件发送"}));
    EXPECT_THAT(names, Not(Contains("text_cross_end")));
    EXPECT_THAT(names, Contains(testing::HasSubstr("flag_1")));
    const auto mail = textOf("*奖励将通过邮件发送");
    ASSERT_TRUE(mail);
    EXPECT_EQ(mail->fill, uiMod::getNewColorParams(13));
    const auto winner = textOf("青龙会");
    ASSERT_TRUE(winner);
    EXPECT_EQ(winner->fill, uiMod::getNewColorParams(16));
}

// The expedition's ceremony names the winning server and the best player under its own titles, with no flag and no
// alliance rank.
TEST_F(ContestEndPins, TheExpeditionsCeremonyNamesTheServerAndNoAllianceRank) {
    pvpMod::setPvpType(ContestKind::expedition);
    const auto names = ceremony({.RoleRank = 7, .WinServer = "七区", .Mvp = "燕南飞"});
    EXPECT_THAT(names, IsSupersetOf({"text_cross_end", "text_hegemony_top_winner", "text_hegemony_top_best",
                                     "text_hegemony_top_self_rank", "七区", "燕南飞", "排名 : 7"}));
    EXPECT_THAT(names, Not(Contains("text_hegemony_top_alln")));
    EXPECT_THAT(names, Not(Contains("联盟排名 : 无")));
    EXPECT_THAT(names, Not(Contains(testing::HasSubstr("flag_"))));
}

// A won fight from the manor taken names it and its points for the taking; a lost one counts the defenders beaten and
// the points gained, when any.
TEST_F(ContestEndPins, TheResultBoxTellsAWinByTheManorAndALossByTheDefendersBeaten) {
    pvpMod::setPvpType(ContestKind::hegemony);
    pvpMod::setPvpRoleData({.Occupy = 2});
    pvpUi::battleResult({.result = {.winner = "B"}});
    auto names = shown();
    EXPECT_THAT(names, IsSupersetOf({"text_hegemony_battle_win", "恭喜你占领了落霞庄", "积分+50"}));
    EXPECT_THAT(names, Not(Contains("text_hegemony_battle_lose")));
    globalGroup()->removeChildren();

    pvpMod::setPvpRoleData({.Occupy = 0});
    pvpUi::battleResult({.result = {.winner = "B"}});
    names = shown();
    EXPECT_THAT(names, Contains("text_hegemony_battle_win"));
    EXPECT_THAT(names, Not(Contains(testing::HasSubstr("恭喜你占领了"))));
    globalGroup()->removeChildren();

    pvpUi::battleResult({.result = {.winner = "A"},
                         .dead_stat = {{"A", TroopMap{{1, 30}, {2, 12}}}, {"B", TroopMap{{1, 99}}}},
                         .GainScore = 8});
    names = shown();
    EXPECT_THAT(names, IsSupersetOf({"text_hegemony_battle_lose", "击退敌方侍卫 : 42", "获得积分 : 8"}));
    globalGroup()->removeChildren();

    pvpUi::battleResult({.result = {.winner = "A"}, .dead_stat = {{"A", TroopMap{{1, 5}}}}});
    names = shown();
    EXPECT_THAT(names, Contains("击退敌方侍卫 : 5"));
    EXPECT_THAT(names, Not(Contains(testing::HasSubstr("获得积分"))));
}

}  // namespace
