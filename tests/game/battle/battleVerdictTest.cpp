// Whether side B has won, as the result screens are told: the server's flag, or for some kinds its named winner.
#include "game/rules/battleResult.h"
#include "tests/support/modelTest.h"

namespace {

using enum enums::battleType;
using BattleVerdicts = ModelTest;

TEST_F(BattleVerdicts, EachKindReadsItsOwnWinner) {
    struct Case {
        std::optional<enums::battleType> kind;
        bool byWinner;       // a top-level winner "B" wins
        bool byInnerWinner;  // a winner "B" under `result` wins
    };
    const Case cases[]{
        {EQUIP_RESEARCH, true, false},
        {MISSION_BATTLE, true, false},
        {EXPRESS_ATK, true, false},
        {TRIALS_ATK, false, true},
        {HEGEMONY_BATTLE, false, true},
        {ALLN_MYSTERY_ATK, false, false},
        {WORLD_BOSS_CHALLENGE_PLAYER, false, false},
        {WM_BASE_BATTLE, false, false},
        {std::nullopt, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind ? static_cast<int>(*c.kind) : 0);
        BattleResult byFlag;
        byFlag.isWinner = 1;
        EXPECT_TRUE(byFlag.isWon(c.kind));
        byFlag.isWinner = 0;
        EXPECT_FALSE(byFlag.isWon(c.kind));
        EXPECT_FALSE(BattleResult{}.isWon(c.kind));

        BattleResult named;
        named.winner = "B";
        EXPECT_EQ(named.isWon(c.kind), c.byWinner);
        named.winner = "A";
        EXPECT_FALSE(named.isWon(c.kind));

        BattleResult inner;
        inner.result.winner = "B";
        EXPECT_EQ(inner.isWon(c.kind), c.byInnerWinner);
    }
}

}  // namespace
