// How dark each shared celebration and result darkens the screen under it, and how far its mask reaches.
#include "game/common/awardBox.h"
#include "game/common/battleResults.h"
#include "game/common/celebrations.h"
#include "game/common/drinkEffects.h"
#include "game/common/gainEffects.h"
#include "game/common/sectChooser.h"
#include "tests/game/common/screenTest.h"
#include "tests/support/displayTree.h"
#include "ui/widgets/maskLayer.h"

namespace {

using namespace gameUiMod;
using Masks = CommonScreenTest;

// Runs one table of screens through the same steps: clear the shared group, open, let 10 ms pass,
// then measure the first mask found under the group at any depth the search covers. A new screen
// needs only a new row.
TEST_F(Masks, EachScreenHasItsDarknessAndReach) {
    struct Case {
        const char* name;
        // Some of these capture the awards by reference, which works because the awards are
        // declared before the table and outlive it.
        std::function<void()> open;
        double alpha;
        // A row that leaves this empty has a width of 0, and its mask's reach is then not checked.
        Size size;
    };
    const Size threeScreens{3 * SCREEN_W, 3 * SCREEN_H};
    const Size aLittleLarger{SCREEN_W + 10, SCREEN_H + 10};
    const Awards awards{{.Type = enums::goodsType::WOOD, .Count = 1}};
    const Case cases[]{
        {"award chest", [&] { show_awardBox({.itemList = awards}); }, 0.9, threeScreens},
        {"role level-up", [&] { showRoleUpgradeEffect({.itemList = awards, .lv = 1, .nextLv = 2}); }, 0.9,
         threeScreens},
        {"vip level-up", [] { showVipUpgradeEffect(3, 5); }, 0.9, threeScreens},
        {"cup clink", [&] { createCupClink({.itemList = awards}); }, 0.9, threeScreens},
        {"plain battle result", [] { battleResult_simpleView({.isWinner = true}); }, 0.8, aLittleLarger},
        {"online award", [] { onlineAwardEffect(); }, 0.6, {}},
        {"martial path level-up", [] { createNewWudaoLvUp(11, 12, MartialPath::tiandao); }, 0.9, {}},
        {"drinking party's success, clear but taking taps", [] { createDrinkSuccessEffect({}); }, 0.01},
        {"sect chooser by default", [] { gameUiMod2::createRoleImgView(globalGroup()); }, 0.7},
        {"sect chooser asked for another", [] { gameUiMod2::createRoleImgView(globalGroup(), 0.4); }, 0.4},
        {"gained skills",
         [] {
             gameUiMod2::showGetNewSkillEffect({{1, 2}});
         },
         0.9},
        {"cured guards",
         [] {
             gameUiMod2::showCureDicipleSkillEffect({{1, 120}});
         },
         0.9},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Without this the previous row's mask could still come first in the search and be
        // measured in place of the new one.
        globalGroup()->removeChildren();
        c.open();
        wait(10ms);
        const auto masks = objectsUnder<uiMod::MaskObject>(globalGroup());
        // Taking the front of an empty vector is undefined, so a screen without a mask ends the
        // whole test here.
        ASSERT_FALSE(masks.empty());
        // Only the first mask is compared; further ones that a screen may add are ignored.
        EXPECT_NEAR(masks.front()->alpha, c.alpha, 1e-9);
        if (c.size.width > 0) {
            EXPECT_NEAR(masks.front()->contentBounds().width(), c.size.width, 0.5);
            EXPECT_NEAR(masks.front()->contentBounds().height(), c.size.height, 0.5);
        }
    }
    globalGroup()->removeChildren();
}

}  // namespace
