#include "game/trials/screens/lostSkillParts.h"
#include "tests/game/common/screenTest.h"

namespace {

using ClassHead = CommonScreenTest;

bool isGrey(const Object& object) {
    return object->effect == display::Effect::grayscale;
}

// A class head's star and rank are grey only while the class has no star; a red point alone keeps the rank shown.
TEST_F(ClassHead, TheStarAndRankAreGreyAtRankZeroAlone) {
    const struct {
        int rank;
        const char* text;
        bool isGreyed;
    } cases[] = {{0, ": 0", true}, {1, ": 1", false}, {5, ": 5", false}};
    for (const auto& [rank, text, isGreyed] : cases) {
        SCOPED_TRACE(rank);
        const auto head = display::make<lostSkillParts::ClassHeadObject>(display::newGroup(), 2);
        head->setPosition(HALF_W, HALF_H);
        head->update(rank);
        head->update({}, true);
        wait(10ms);
        const auto rankText = shown(text);
        ASSERT_EQ(rankText.size(), 1U);
        EXPECT_EQ(isGrey(rankText.front()), isGreyed);
        const auto star = shown("other/star.png");
        ASSERT_EQ(star.size(), 1U);
        EXPECT_EQ(isGrey(star.front()), isGreyed);
        EXPECT_TRUE(isShown("num_red_point"));
        head->parent()->removeSelf();
    }
}

}  // namespace
