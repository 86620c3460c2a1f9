#include "core/runtime/runtime.h"
#include "game/rules/goodsRecords.h"
#include "game/services/model/gateMod.h"
#include "game/services/sceneNames.h"
#include "game/services/screens/gatePopups.h"
#include "platform/text.h"
#include "tests/game/common/screenTest.h"

namespace {

using GatePopups = CommonScreenTest;

std::optional<Color> fillOf(std::string_view line) {
    for (const auto& item : inspect::visibleItems()) {
        if (item.name == line) return item.object->fill;
    }
    return std::nullopt;
}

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
    const struct {
        std::int64_t held;
        const char* line;
        int colour;
    } cases[] = {{30, "30/30", uiMod::palette::darkGreen}, {29, "30/29", uiMod::palette::deepRed}};
    for (const auto& [held, line, colour] : cases) {
        SCOPED_TRACE(held);
        runtime::data::Role.GameGold = held;
        globalGroup()->removeChildren();
        ruinsDialog::createRestoreBox();
        wait(10ms);
        const auto items = inspect::visibleItems();
        const auto balance = std::ranges::find(items, std::string(line), &inspect::Item::name);
        ASSERT_NE(balance, items.end());
        const auto* text = dynamic_cast<const display::TextObject*>(balance->object.get());
        ASSERT_NE(text, nullptr);
        EXPECT_EQ(text->fill, uiMod::getNewColorParams(colour));
    }
}

// The quick repair costs 30 ingots when no figure is set: the cost and the ingots held read in green from exactly 30,
// in red one short.
TEST_F(GatePopups, TheQuickRepairColoursItsCostAgainstTheIngotsHeld) {
    const struct {
        std::int64_t held;
        const char* line;
        int colour;
    } cases[] = {{30, "30/30", uiMod::palette::darkGreen}, {29, "30/29", uiMod::palette::deepRed}};
    for (const auto& [held, line, colour] : cases) {
        SCOPED_TRACE(held);
        runtime::data::Role.GameGold = held;
        globalGroup()->removeChildren();
        gateDialog::showEmergencyRepair(*gateMod::getBuildingCfg(gateMod::gateId), in(600), [] {});
        wait(10ms);
        EXPECT_EQ(fillOf(line), uiMod::getNewColorParams(colour));
    }
}

// The repair proposes as many points as the items held allow, at least one: the count reads in green while the points
// are held, in red when there is no item at all.
TEST_F(GatePopups, TheRepairColoursThePointsAgainstTheItemsHeld) {
    auto gate = *gateMod::getBuildingCfg(gateMod::gateId);
    gate.Durable = 10;
    const auto item = gate.repairItem();
    const struct {
        std::int64_t held;
        const char* line;
        int colour;
    } cases[] = {{2, "2/2", uiMod::palette::darkGreen}, {0, "1/0", uiMod::palette::deepRed}};
    for (const auto& [held, line, colour] : cases) {
        SCOPED_TRACE(held);
        runtime::data::TbItem = {};
        if (held > 0) {
            runtime::data::TbItem = {tbItem::create({.ItemType = item.Type, .ItemId = item.Id, .Count = held})};
        }
        globalGroup()->removeChildren();
        gateDialog::showRepair(gate, 4, [] {});
        wait(10ms);
        EXPECT_EQ(fillOf(line), uiMod::getNewColorParams(colour));
    }
}

}  // namespace
