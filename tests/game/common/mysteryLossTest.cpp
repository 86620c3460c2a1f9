#include <map>

#include "game/common/mysteryBattleResult.h"
#include "platform/tweenWatch.h"
#include "tests/game/common/screenTest.h"

namespace {

struct Made {
    Object piece;
    bool isFrom;
    tween::Options values;
    /// Where the piece's start stood on the screen as the tween was made.
    std::optional<Point> from;
};

class MysteryLoss : public CommonScreenTest {
protected:
    void TearDown() override {
        tween::setStartListener({});
        tween::cancelAll();
        globalGroup()->removeChildren();
        CommonScreenTest::TearDown();
    }
};

// A lost attack brings its flag and sword in crossed, in 100 ms, from the top-left and top-right corners of the
// screen; then the flag tilts to -10 degrees and the sword to 8 in 10 ms.
TEST_F(MysteryLoss, TheFlagAndTheSwordFlyInFromTheTopCornersAndTilt) {
    std::vector<Made> made;
    tween::setStartListener([&made](const Object& object, const tween::Options& options, bool isFrom) {
        std::optional<Point> from;
        if (options.x && options.y && object->parent()) {
            from = Object(object->parent())->localToContent({*options.x, *options.y});
        }
        made.push_back({object, isFrom, options, from});
    });
    BattleResult result;
    result.isWinner = 0;
    gameUiMod2::showAllnMysteryBattleResult({.battleResult = result});
    wait(4s);
    std::map<std::string, Object> pieces;
    for (const auto& item : inspect::visibleItems()) {
        if (item.name.ends_with("lose_flag") || item.name.ends_with("lose_sword")) {
            pieces[item.name.ends_with("flag") ? "flag" : "sword"] = item.object;
        }
    }
    ASSERT_EQ(pieces.size(), 2u);
    const auto tweensOf = [&made](const Object& piece) {
        std::vector<Made> found;
        for (const auto& each : made) {
            if (each.piece == piece) found.push_back(each);
        }
        return found;
    };
    for (const auto& [name, corner, tilt] :
         {std::tuple{"flag", Point{0, 0}, -10.0}, std::tuple{"sword", Point{SCREEN_W, 0}, 8.0}}) {
        SCOPED_TRACE(name);
        const Object piece = pieces.at(name);
        const auto tweens = tweensOf(piece);
        ASSERT_EQ(tweens.size(), 2u);
        EXPECT_TRUE(tweens[0].isFrom);
        EXPECT_EQ(tweens[0].values.time, 100ms);
        EXPECT_EQ(tweens[0].from, corner);
        EXPECT_EQ(tweens[1].values.time, 10ms);
        EXPECT_EQ(tweens[1].values.rotation, tilt);
        EXPECT_DOUBLE_EQ(piece->rotation, tilt);
    }
}

}  // namespace
