/*
 * Opens three kinds of result screen with each verdict and records the path of every sound through
 * the audio observer. The tests loop over verdicts within one fixture, so expectSounded both
 * checks the round and resets the recorded list and the screen for the next one.
 */
#include <gmock/gmock.h>

#include "game/common/battleResults.h"
#include "game/common/mysteryBattleResult.h"
#include "platform/audio.h"
#include "tests/game/common/screenTest.h"

namespace {

using testing::Contains;
using testing::EndsWith;
using testing::Not;

/// Each result screen sounds the win or the loss of the fight once, as it opens.
class ResultSounds : public CommonScreenTest {
protected:
    void SetUp() override {
        CommonScreenTest::SetUp();
        // Set after the base set-up, so nothing sounded there is recorded. The observer holds this
        // fixture's pointer, which is why TearDown takes it off again.
        audio::setObserver([this](const std::string& path) { played.push_back(path); });
    }

    void TearDown() override {
        audio::setObserver({});
        globalGroup()->removeChildren();
        CommonScreenTest::TearDown();
    }

    void expectSounded(bool isWin) {
        wait(50ms);
        const char* heard = isWin ? "win.mp3" : "loose.mp3";
        const char* unheard = isWin ? "loose.mp3" : "win.mp3";
        // Exactly one match is needed: silence fails, and so does a sound repeated within the 50
        // ms.
        EXPECT_EQ(std::ranges::count_if(played, [heard](const std::string& path) { return path.ends_with(heard); }), 1)
            << testing::PrintToString(played);
        EXPECT_THAT(played, Not(Contains(EndsWith(unheard))));
        // Left in place, the win of the first round would count as the unheard sound of the
        // second.
        played.clear();
        globalGroup()->removeChildren();
    }

    std::vector<std::string> played;
};

TEST_F(ResultSounds, TheSimpleResultSoundsItsVerdict) {
    for (const bool isWin : {true, false}) {
        SCOPED_TRACE(isWin);
        gameUiMod::battleResult_simpleView({.isWinner = isWin});
        expectSounded(isWin);
    }
}

TEST_F(ResultSounds, TheBanditFightsResultSoundsItsVerdict) {
    for (const bool isWin : {true, false}) {
        SCOPED_TRACE(isWin);
        gameUiMod2::showExpressBattleResult({.isWinner = isWin});
        expectSounded(isWin);
    }
}

// The realm's result counts an absent verdict as a win, and only 0 as a loss.
TEST_F(ResultSounds, TheMysteryResultSoundsItsVerdict) {
    const struct {
        std::optional<int> isWinner;
        bool isWin;
    } cases[] = {{1, true}, {0, false}, {std::nullopt, true}};
    for (const auto& [isWinner, isWin] : cases) {
        // The -1 only labels the trace, keeping an absent verdict apart from 0 and 1.
        SCOPED_TRACE(isWinner.value_or(-1));
        BattleResult result;
        result.isWinner = isWinner;
        gameUiMod2::showAllnMysteryBattleResult({.battleResult = result});
        expectSounded(isWin);
    }
}

}  // namespace
