#include "game/services/model/gateMod.h"
#include "game/services/screens/gatePopups.h"
#include "platform/text.h"
#include "tests/game/common/screenTest.h"

namespace {

using GatePopups = CommonScreenTest;

TEST_F(GatePopups, TheRepairCooldownReadsAtOneSizeTitleAndTime) {
    gateDialog::showEmergencyRepair(*gateMod::getBuildingCfg(gateMod::gateId), in(600), [] {});
    wait(10ms);
    std::vector<double> sizes;
    for (const auto& item : inspect::visibleItems()) {
        if (item.name != "抢修冷却时间 : " && item.name != "10m0s") continue;
        if (const auto text = item.object.as<display::TextObject>()) sizes.push_back(text->fontSize());
    }
    // The fonts add their own point; what counts is that the time reads as large as its title.
    ASSERT_EQ(sizes.size(), 2U);
    EXPECT_EQ(sizes.front(), sizes.back());
}

}  // namespace
