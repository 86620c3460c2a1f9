#include "core/tables/designTable.h"

#include "core/tables/overlay.h"
#include "tests/core/coreTest.h"

namespace {

struct SampleRow {
    int Id = 0;
    std::string Name;
};
RECORD(SampleRow, Id, Name)

using DesignTables = CoreTest;

TEST_F(DesignTables, OverlayKeysSayWhatIsReplaced) {
    const std::pair<const char*, const char*> cases[] = {
        {R"({"M_2_4": [7, 8]})", "[1, 7, 3, 8, 5]"},
        {R"({"MM_2~4": [7, 8, 9]})", "[1, 7, 8, 9, 5]"},
        {R"({"MM_3~4": [7]})", "[1, 2, 7, null, 5]"},
        {R"({"MM_5~7": [7, 8]})", "[1, 2, 3, 4, 7, 8]"},
        {R"({"C": {"A": 1}})", R"({"A": 1})"},
        {R"({"X_1": [7], "M_0": [7], "M_x": [7], "MM_1~999999999": [], "MM": [7], "": [7]})", "[1, 2, 3, 4, 5]"},
    };
    for (const auto& [overlay, expected] : cases) {
        Value table = parse("[1, 2, 3, 4, 5]");
        tables::applyOverlay(table, parse(overlay));
        EXPECT_EQ(table, parse(expected)) << overlay;
    }
}

TEST_F(DesignTables, HandlesSeePatchesAndReplacementsWhileOldRowsLive) {
    const auto source = "return {{Id = 5, Name = 'a'}, {Id = 6, Name = 'b'}, {Id = 5, Name = 'c'}}";
    loaderMod::setPatchFiles({.script = {{"config.settings.TcSample", source}},
                              .config = {{"TcSample", R"({"MM_2~2": []})"}, {"../TcOther", R"({"C": []})"}}});
    const DesignTable<SampleRow> table{"TcSample"};
    const auto first = table.find(&SampleRow::Id, 5);
    EXPECT_EQ(first->Name, "a");

    getSettingMod::loadSetting();
    EXPECT_FALSE(table.find(&SampleRow::Name, "b"));
    EXPECT_FALSE(table.at(2));
    EXPECT_EQ(table.at(3)->Name, "c");
    EXPECT_FALSE(getSettingMod::getTable("../TcOther"));

    getSettingMod::replaceTable("TcSample", parse(R"([{"Id": 5, "Name": "d"}])"));
    EXPECT_EQ(table.find(&SampleRow::Id, 5)->Name, "d");
    EXPECT_EQ(first->Name, "a");
}

TEST_F(DesignTables, APatchThatFailsLeavesTheShippedModule) {
    for (const char* source : {"return {", "return os.time()"}) {
        loaderMod::setPatchFiles({.script = {{"config.settings.ConfigEnvSet", source}}});
        EXPECT_EQ(loaderMod::load("config.settings.ConfigEnvSet")->get("MaxPower"), Value(20)) << source;
    }
}

TEST_F(DesignTables, SettingsTakeTheTypeOfTheirDefault) {
    using namespace getSettingMod;
    replaceTable("ConfigEnvSet", parse(R"({"Size": 3, "Titles": "[\"a\", \"b\"]", "Ladder": [0, 500, 2000]})"));
    EXPECT_EQ(getEnvCfg("Size", 2), 3);
    EXPECT_EQ(getEnvCfg("Absent", 16), 16);
    EXPECT_THAT(getEnvCfg<std::vector<std::string>>("Titles"), testing::ElementsAre("a", "b"));
    EXPECT_EQ(getEnvLadderStep("Ladder", 0), 0);
    EXPECT_EQ(getEnvLadderStep("Ladder", 9), 2000);
    EXPECT_FALSE(getEnvLadderStep("Absent", 0));
}

}  // namespace
