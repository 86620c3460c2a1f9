#include "core/updater/loaderMod.h"
#include "tests/core/coreTest.h"

namespace {

using ModuleLoader = CoreTest;

constexpr auto shipped = "config.settings.TcVip";

// A module loaded before the patches came stays as it was; one loaded after comes from its patch, unless the patch
// does not compile.
TEST_F(ModuleLoader, APatchReplacesOnlyAModuleLoadedAfterItAndOnlyWhenItCompiles) {
    const auto original = loaderMod::require(shipped);
    ASSERT_TRUE(original);
    loaderMod::setPatchFiles({.script = {{shipped, "return {Patched = 1}"},
                                         {"config.settings.TcSkill", "return {Patched = "},
                                         {"config.newModule", "return {Patched = 3}"}}});
    EXPECT_EQ(*loaderMod::require(shipped), *original);
    loaderMod::tryPatches([] {});
    EXPECT_TRUE(loaderMod::require("config.settings.TcSkill")->get("Patched").isAbsent());
    EXPECT_EQ(loaderMod::require("config.newModule")->get("Patched").asInt(), 3);
}

TEST_F(ModuleLoader, TheOverlaysAreHandedOverOnce) {
    loaderMod::setPatchFiles({.config = {{"TcBuilding", "{}"}}});
    EXPECT_EQ(loaderMod::configLoader().size(), 1U);
    EXPECT_TRUE(loaderMod::configLoader().empty());
}

}  // namespace
