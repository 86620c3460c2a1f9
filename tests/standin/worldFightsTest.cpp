// The stand-in's world holds together where lords meet: the armies a panel announces, the reports they share, the
// faces they wear, whom they fight and what the world remembers of it.
#include <gtest/gtest.h>

#include <cmath>

#include "standin/fight.h"
#include "standin/lords.h"
#include "standin/rows.h"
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

// Each report of the player's that is shared reads in the chat as the player fought it, whoever opens it.
TEST(StandinReports, ASharedReportKeepsItsSidesAndNames) {
    StandinClient lord("midgame");
    struct Case {
        int kind;
        int isAttacker;
        Value expected;
    };
    const Value raider = findLord(lord.server.game(), {{"Rid", "neighbour-3"}});
    const Case cases[] = {
        {1, 0, {{"RivalName", raider["NickName"]}, {"RivalAlliance", raider["AllianceName"]}, {"Attack", 0}}},
        {7, 0, {{"CurseRoleName", raider["NickName"]}, {"IsCurser", 0}}},
    };
    for (const Case& each : cases) {
        const Value* report = nullptr;
        for (const Value& entry : lord.server.game().hidden["ReportArchive"].items()) {
            if (entry["ReportType"].asInt() == each.kind && entry["IsAttacker"].asInt() == each.isAttacker) {
                report = &entry;
            }
        }
        ASSERT_TRUE(report) << each.kind;
        const std::string id = (*report)["ReportId"].asText();
        lord.act("20103&Channel=1&ReportType=" + std::to_string(each.kind) + "&ReportId=" + id + "&LastMsg=0");
        const Value page = lord.act("20105&Channel=1")["MsgList"];
        const Value& shared = page.items().back();
        EXPECT_EQ(shared["MsgType"].asInt(), 2);
        // The development wire spells every field as text.
        Value expected = each.expected;
        merge(expected, {{"ReportType", each.kind}, {"ReportId", (*report)["ReportId"]}});
        EXPECT_EQ(shared["Content"].size(), expected.size()) << json::encode(shared["Content"]);
        for (const auto& [field, value] : expected.fields()) {
            EXPECT_EQ(shared["Content"][field].asText(), value.asText()) << field;
        }
    }
    // A report that the player does not have is shared nowhere.
    EXPECT_EQ(lord.post("Sid=" + lord.session + "&actionId=20103&Channel=1&ReportType=1&ReportId=4242")["Stat"].asInt(),
              1);
}

}  // namespace
