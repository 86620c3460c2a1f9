// How dark the other shared screens make what lies under them.
#include "game/common/celebrations.h"
#include "game/common/drinkEffects.h"
#include "game/common/sectChooser.h"
#include "tests/game/common/screenTest.h"
#include "tests/support/displayTree.h"
#include "ui/widgets/maskLayer.h"

namespace {

using namespace gameUiMod;
using MoreMasks = CommonScreenTest;

// Checks darkness alone: the rows carry no size, so how far a mask reaches plays no part here.
TEST_F(MoreMasks, EachScreenHasItsDarkness) {
    const struct {
        const char* name;
        std::function<void()> open;
        // The expected opacity of the first mask, from 0 for clear to 1 for opaque; 0.01 is all
        // but invisible.
        double alpha;
    } cases[]{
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
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The group is shared by the rows, so it is emptied first to keep the last screen's mask
        // out of the search.
        globalGroup()->removeChildren();
        c.open();
        wait(10ms);
        const auto masks = objectsUnder<uiMod::MaskObject>(globalGroup());
        ASSERT_FALSE(masks.empty());
        EXPECT_NEAR(masks.front()->alpha, c.alpha, 1e-9);
    }
    // The loop clears only before opening, which leaves the last row's screen to be removed here.
    globalGroup()->removeChildren();
}

}  // namespace
