#include "game/pets/screens/petSummonDialog.h"
#include "tests/game/common/screenTest.h"

namespace {

using PetCallAward = CommonScreenTest;

// "确认" and "再来十次" in one frame, in either order: the first alone runs.
TEST_F(PetCallAward, TheFirstWayOutIsTheOnlyOne) {
    const Awards awards(11, Award{.Type = enums::goodsType::PET_PELLET, .Id = 1, .Count = 1});
    for (const auto& [first, second, repeats] :
         {std::tuple{"确认", "再来十次", 0}, std::tuple{"再来十次", "确认", 1}}) {
        calls = 0;
        petSummonDialog::createCallAward(petSummonDialog::Kind::tokens, awards, 10, {}, counter());
        wait(8s);
        ASSERT_TRUE(isShown(first));
        for (const auto* button : {first, second}) {
            const Point at = shown(button).front()->contentBounds().center();
            input::postTouch(TouchPhase::began, at);
            input::postTouch(TouchPhase::ended, at);
        }
        wait(100ms);
        EXPECT_EQ(calls, repeats) << first;
        EXPECT_FALSE(isShown("确认"));
    }
}

}  // namespace
