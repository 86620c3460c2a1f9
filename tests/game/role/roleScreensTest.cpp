#include "core/runtime/runtime.h"
#include "game/role/screens/roleChangeHeadDialog.h"
#include "tests/game/common/screenTest.h"

namespace {

using RoleScreens = CommonScreenTest;

TEST_F(RoleScreens, OnlyTheSectHeadsToChooseFromWearTheSectBadge) {
    runtime::data::Role.RegionId = 3;
    runtime::data::Role.MasterId = 3;
    roleChangeHeadDialog::new_view(display::newGroup(), [] {});
    wait(10ms);
    // The current head is sect head 3 too, but only the list's first cell carries the badge.
    EXPECT_EQ(shown("menpai").size(), 1U);
}

}  // namespace
