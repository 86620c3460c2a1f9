#include "core/runtime/runtime.h"
#include "game/rules/goodsRecords.h"
#include "game/services/model/gateMod.h"
#include "game/services/sceneNames.h"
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

// The rebuild in place costs 30 ingots: the balance beside it reads in green while they are held, in red one short.
TEST_F(GatePopups, TheRestoreBoxColoursTheIngotsHeldAgainstTheRebuildsCost) {
    table("ConfigEnvSet", R"({"RuinRebuildCity": 30})");
    expectHeldColours(
        {{30, "30/30", uiMod::palette::darkGreen}, {29, "30/29", uiMod::palette::deepRed}},
        [](std::int64_t held) { runtime::data::Role.GameGold = held; }, [] { ruinsDialog::createRestoreBox(); });
}

// The time in ruins is the period less what is left of it, shown at once in full and counted up each second.
TEST_F(GatePopups, TheRestoreBoxCountsTheTimeInRuinsFromItsFirstFrame) {
    table("ConfigEnvSet", R"({"RuinRebuildCity": 30, "RuinsWaitTime": 7200})");
    gateMod::setMainCityStatus(CityStatus::ruins, in(3600));
    ruinsDialog::createRestoreBox();
    wait(10ms);
    EXPECT_TRUE(isShown("累计时长 : 1h0m0s"));
    passSeconds(1);
    wait(1s);
    EXPECT_TRUE(isShown("累计时长 : 1h0m1s"));
}

// The quick repair costs 30 ingots when no figure is set: the cost and the ingots held read in green from exactly 30,
// in red one short.
TEST_F(GatePopups, TheQuickRepairColoursItsCostAgainstTheIngotsHeld) {
    expectHeldColours(
        {{30, "30/30", uiMod::palette::darkGreen}, {29, "30/29", uiMod::palette::deepRed}},
        [](std::int64_t held) { runtime::data::Role.GameGold = held; },
        [] { gateDialog::showEmergencyRepair(*gateMod::getBuildingCfg(gateMod::gateId), in(600), [] {}); });
}

// The repair proposes as many points as the items held allow, at least one: the count reads in green while the points
// are held, in red when there is no item at all.
TEST_F(GatePopups, TheRepairColoursThePointsAgainstTheItemsHeld) {
    auto gate = *gateMod::getBuildingCfg(gateMod::gateId);
    gate.Durable = 10;
    const auto item = gate.repairItem();
    expectHeldColours(
        {{2, "2/2", uiMod::palette::darkGreen}, {0, "1/0", uiMod::palette::deepRed}},
        [&](std::int64_t held) {
            runtime::data::TbItem = {};
            if (held > 0) {
                runtime::data::TbItem = {tbItem::create({.ItemType = item.Type, .ItemId = item.Id, .Count = held})};
            }
        },
        [&] { gateDialog::showRepair(gate, 4, [] {}); });
}

}  // namespace
