#include "game/pets/screens/petListTabs.h"
#include "platform/inspect.h"
#include "tests/game/common/screenTest.h"
#include "tests/support/environmentSettings.h"

namespace {

using PetCountLine = CommonScreenTest;

// Without a pet limit among the environment settings the pets' tab counts against 200.
TEST_F(PetCountLine, TheLimitIsTwoHundredWhenTheSettingsLackIt) {
    withoutEnvironmentSettings({"BeastNumLimit"});
    const auto tab = petListDialog::create(globalGroup());
    wait(100ms);
    const auto items = inspect::visibleItems();
    const auto line =
        std::ranges::find_if(items, [](const inspect::Item& item) { return item.name.starts_with("数量 : "); });
    ASSERT_NE(line, items.end());
    EXPECT_TRUE(line->name.ends_with("/200")) << line->name;
}

}  // namespace
