#include <gmock/gmock.h>

#include "game/role/model/buffMod.h"
#include "game/role/model/stamina.h"
#include "tests/support/modelTest.h"

namespace {

using StaminaCyclePins = ModelTest;

// The seconds per point are the period shortened by the regeneration bonus, rounded up; the countdown starts at
// them less what has run of the current cycle, which is a second longer than the period.
TEST_F(StaminaCyclePins, TheBonusShortensThePeriodRoundedUp) {
    const struct {
        const char* bonus;
        std::int64_t period;
    } cases[] = {{"{}", 1800},
                 {R"({"PowerAddSpeed":{"AddValue":{"percent":50}}})", 1200},
                 {R"({"PowerAddSpeed":{"AddValue":{"percent":7}}})", 1683}};
    for (const auto& [bonus, period] : cases) {
        load(runtime::tBuffCache, bonus);
        role.CurrentPower = 10;
        role.LastUsePowerTime = in(-100);
        stamina::Regeneration regeneration;
        EXPECT_EQ(regeneration.tick(), period - 101) << bonus;
        // A whole cycle later the count is where it started.
        role.LastUsePowerTime = in(-100 - (period + 1));
        stamina::Regeneration later;
        EXPECT_EQ(later.tick(), period - 101) << bonus;
    }
}

TEST_F(StaminaCyclePins, NoAnchorOrAFullBarStopsTheCountdown) {
    role.CurrentPower = 12;
    role.LastUsePowerTime.clear();
    EXPECT_EQ(stamina::Regeneration().tick(), std::nullopt);
    role.CurrentPower = 20;
    role.LastUsePowerTime = in(-100);
    EXPECT_EQ(stamina::Regeneration().tick(), std::nullopt);
    EXPECT_EQ(role.CurrentPower, 20);
    EXPECT_EQ(stamina::maximum(), 20);
}

// Purchases allowed a day come from the privilege, one at least; each costs five ingots more than the one before.
TEST_F(StaminaCyclePins, PurchasesCostFiveMoreEachUpToThePrivilege) {
    role.LastBuyPowerTime = in(0);
    const struct {
        const char* privilege;
        int bought;
        std::optional<std::int64_t> price;
    } cases[] = {
        {"{}", 0, 5},
        {"{}", 1, std::nullopt},
        {R"({"CanBuyPowerNum":{"AddValue":{"fixed":0}}})", 1, std::nullopt},
        {R"({"CanBuyPowerNum":{"AddValue":{"fixed":-2}}})", 0, 5},
        {R"({"CanBuyPowerNum":{"AddValue":{"fixed":4}}})", 1, 10},
        {R"({"CanBuyPowerNum":{"AddValue":{"fixed":4}}})", 3, 20},
        {R"({"CanBuyPowerNum":{"AddValue":{"fixed":4}}})", 4, std::nullopt},
    };
    for (const auto& [privilege, bought, price] : cases) {
        load(runtime::tBuffCache, privilege);
        role.BuyPowerCount = bought;
        EXPECT_EQ(stamina::nextPurchasePrice(), price) << privilege << " " << bought;
    }
}

// A purchase count of another day, or of no known day, is forgotten.
TEST_F(StaminaCyclePins, ACountOfAnotherDayIsForgotten) {
    for (const std::string& last : {std::string{}, std::string{"nonsense"}, in(-86400), in(86400)}) {
        role.LastBuyPowerTime = last;
        role.BuyPowerCount = 1;
        EXPECT_EQ(stamina::nextPurchasePrice(), 5) << last;
        EXPECT_EQ(role.BuyPowerCount, 0) << last;
    }
    // Earlier on the same day still counts.
    role.LastBuyPowerTime = "2024-03-10 00:00:01";
    role.BuyPowerCount = 1;
    EXPECT_EQ(stamina::nextPurchasePrice(), std::nullopt);
    role.LastBuyPowerTime = "2024/03/10 00:00:01";
    EXPECT_EQ(stamina::nextPurchasePrice(), std::nullopt);
}

}  // namespace
