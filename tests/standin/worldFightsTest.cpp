// The stand-in's world holds together where lords meet: the armies a panel announces, the reports they share, the
// faces they wear, whom they fight and what the world remembers of it.
#include <gtest/gtest.h>

#include <cmath>

#include "standin/fight.h"
#include "standin/tables.h"
#include "tests/standin/standinClient.h"

using namespace standin;

namespace {

/// Three significant digits, as the design tables round a figure they show.
std::int64_t neat(std::int64_t amount) {
    std::int64_t step = 1;
    while (amount >= 1000 * step) step *= 10;
    return (amount + step / 2) / step * step;
}

TEST(StandinTrials, EverySectionFightsWithThePowerItsPanelAnnounces) {
    StandinClient lord("midgame");
    for (const Value& section : table("TcTrainSection").items()) {
        SCOPED_TRACE(section["TrainName"].asText());
        const Value armys = slotsOf(section["DiscipleType"], section["DiscipleNum"]);
        EXPECT_EQ(neat(troopPower(armys)), section["FightPowerRecommend"].asInt64());
    }
    // The first section's curve asks 240: two slots of the first tier (power 10), 27 each, count 2 × ⌈27^0.75 × 10⌉.
    const Value& first = tableRow("TcTrainSection", {{"Id", 1}});
    EXPECT_EQ(first["DiscipleNum"], Value::list({27, 27, 0, 0, 0, 0}));
    EXPECT_EQ(first["FightPowerRecommend"].asInt(), 238);
}

}  // namespace
