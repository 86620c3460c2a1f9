/*
 * Tests how design tables are loaded, patched, replaced and read as typed rows. Patch scripts and
 * overlays go in through loaderMod::setPatchFiles, the loader runs the scripts,
 * getSettingMod::loadSetting applies the overlays, and a DesignTable looks rows up in whatever
 * version is current. The later tests measure processor time, to show that a patch that runs too
 * long is given up and the shipped module used instead.
 */
#include "core/tables/designTable.h"

#include <fmt/format.h>

#include "core/tables/overlay.h"
#include "core/updater/loaderMod.h"
#include "platform/clock.h"
#include "tests/core/coreTest.h"

#if defined(__SANITIZE_ADDRESS__)
extern "C" void __sanitizer_purge_allocator();
#endif

namespace {

/// Under the address sanitizer a freed block waits before it is used again; these tests want it used at once.
void freeWhatWasReleased() {
#if defined(__SANITIZE_ADDRESS__)
    __sanitizer_purge_allocator();
#endif
}

struct SampleRow {
    int Id = 0;
    std::string Name;
};
// The field names given here are the keys looked for in a row; a key that a row lacks leaves the
// member's default, as in rows below that have only an Id.
RECORD(SampleRow, Id, Name)

using DesignTables = CoreTest;

// Positions count from 1, and values are dealt out in order. In "MM_3~4" the single 7 goes to
// position 3 and position 4 becomes null; "MM_5~7" with two values replaces 5 and appends 6, but
// makes no seventh entry. "C" replaces the whole table. The keys in the last case are malformed or
// out of range and change nothing, not even the huge range with no values.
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

// In a keyed table the numbers are keys, not positions. "MM_1~2" has one value for two keys, so
// "1" becomes "y" and "2" is removed rather than set to null, while "M_4" adds a key that was not
// there.
TEST_F(DesignTables, OverlayNumbersNameTheEntriesOfAKeyedTable) {
    Value table = parse(R"({"1": "a", "2": "b", "3": "c", "9": "i"})");
    tables::applyOverlay(table, parse(R"({"M_3": ["z"], "MM_1~2": ["y"], "M_4": ["d"]})"));
    EXPECT_EQ(table, parse(R"({"1": "y", "3": "z", "4": "d", "9": "i"})"));
}

TEST_F(DesignTables, HandlesSeePatchesAndReplacementsWhileOldRowsLive) {
    // Two rows share Id 5 so that the lookup below shows which one wins: the first, named "a".
    const auto source = "return {{Id = 5, Name = 'a'}, {Id = 6, Name = 'b'}, {Id = 5, Name = 'c'}}";
    loaderMod::setPatchFiles({.script = {{"config.settings.TcSample", source}},
                              .config = {{"TcSample", R"({"MM_2~2": []})"}, {"../TcOther", R"({"C": []})"}}});
    const DesignTable<SampleRow> table{"TcSample"};
    const auto first = table.find(&SampleRow::Id, 5);
    EXPECT_EQ(first->Name, "a");

    // The overlay takes effect only here. It empties position 2 without moving the rows after it,
    // so "c" is still at 3. The overlay whose name contains a path creates no table.
    getSettingMod::loadSetting();
    EXPECT_FALSE(table.find(&SampleRow::Name, "b"));
    EXPECT_FALSE(table.at(2));
    EXPECT_EQ(table.at(3)->Name, "c");
    EXPECT_FALSE(getSettingMod::getTable("../TcOther"));

    getSettingMod::replaceTable("TcSample", parse(R"([{"Id": 5, "Name": "d"}])"));
    EXPECT_EQ(table.find(&SampleRow::Id, 5)->Name, "d");
    // The handle keeps its own version of the table alive, so the row found before the replacement
    // still reads as it did.
    EXPECT_EQ(first->Name, "a");
}

TEST_F(DesignTables, OverlaysCreateTablesOnceAndSomeNamesAreNotRead) {
    loaderMod::setPatchFiles({.script = {{"config.settings.TcItemBusiness", "return {{Id = 1}}"},
                                         {"config.settings.ConfigEnvSet", "return {BuildSize = 3}"}},
                              .config = {{"TcUnshipped", R"({"C": [{"Id": 9}]})"}, {"TcSample", R"({"C": [7]})"}}});
    getSettingMod::loadSetting();
    EXPECT_EQ(*getSettingMod::getTable("TcUnshipped"), parse(R"([{"Id": 9}])"));
    EXPECT_EQ(getSettingMod::getElementInGSettingTable("TcUnshipped", "Id", Value(9))["Id"], Value(9));
    EXPECT_EQ(*getSettingMod::getTable("TcItemBusiness"), Value::list());

    // The overlay for TcSample has already been applied by the first loadSetting. A second call
    // must not apply it again, or the 7 from the patch would overwrite the 8 put in since.
    getSettingMod::replaceTable("TcSample", parse("[8]"));
    getSettingMod::loadSetting();
    EXPECT_EQ(*getSettingMod::getTable("TcSample"), parse("[8]"));

    EXPECT_EQ(getSettingMod::getEnvCfg("BuildSize", 2), 3);
    EXPECT_EQ(getSettingMod::getEnvCfg("NoSuchKey", 2), 2);
    EXPECT_TRUE(getSettingMod::getEnvValue("NoSuchKey").isAbsent());
}

TEST_F(DesignTables, AReplacedTableLivesOnlyWhileARowOfItIsHeld) {
    const DesignTable<SampleRow> table{"TcSample"};
    const auto replace = [](const char* name) {
        getSettingMod::replaceTable("TcSample", parse(fmt::format(R"([{{"Id": 5, "Name": "{}"}}])", name)));
    };
    replace("a");
    const auto held = table.find(&SampleRow::Id, 5);
    replace("b");
    // The handle itself is a temporary that ends with this statement; the weak pointer watches
    // version "b" without keeping it alive. Version "a" is held by a handle, so only "b" may go
    // when "c" arrives.
    const std::weak_ptr<const void> unheld = table.find(&SampleRow::Id, 5).owner();
    replace("c");
    EXPECT_EQ(table.at(1)->Name, "c");
    EXPECT_TRUE(unheld.expired());
    EXPECT_EQ(held->Name, "a");

    // Each login sends the same rows again: they make no new version.
    const auto current = table.find(&SampleRow::Id, 5);
    replace("c");
    // Comparing owners rather than contents shows that the same version is still in use, not an
    // equal copy of it.
    EXPECT_EQ(table.find(&SampleRow::Id, 5).owner(), current.owner());
}

// The rows of a replaced table that nothing holds are freed, and a new table's rows may land where they were: what
// was found in the old rows says nothing of the new ones.
TEST_F(DesignTables, AReplacedTableIsSearchedInItsOwnRows) {
    const DesignTable<SampleRow> table{"TcSample"};
    const auto replace = [](int first, int count) {
        std::string rows;
        for (int id = first; id < first + count; ++id)
            rows += fmt::format(R"({}{{"Id": {}}})", rows.empty() ? "" : ",", id);
        getSettingMod::replaceTable("TcSample", parse("[" + rows + "]"));
        freeWhatWasReleased();
    };
    // Tables of 3, 2 and 1 rows follow each other, with ids from 100 times the round. The id first
    // - 98 is the third row of the round before whenever that round had three: in round 1 it is 2,
    // from the ids 0, 1, 2. Finding it would mean that a result from the old rows was used for the
    // new ones.
    for (int round = 0; round < 20; ++round) {
        const int first = 100 * round;
        const int count = 3 - round % 3;
        replace(first, count);
        const auto idFound = [&](int id) {
            const auto row = table.find(&SampleRow::Id, id);
            return row ? row->Id : -1;
        };
        EXPECT_EQ(idFound(first), first) << round;
        EXPECT_EQ(idFound(first + count - 1), first + count - 1) << round;
        EXPECT_EQ(idFound(first - 98), -1) << round;
    }
}

TEST_F(DesignTables, APatchThatFailsLeavesTheShippedModule) {
    // The first source does not parse and the second returns no table, so neither can stand in for
    // the module, and MaxPower keeps its shipped 20.
    for (const char* source : {"return {", "return os.time()"}) {
        loaderMod::setPatchFiles({.script = {{"config.settings.ConfigEnvSet", source}}});
        EXPECT_EQ(loaderMod::load("config.settings.ConfigEnvSet")->get("MaxPower"), Value(20)) << source;
    }
}

TEST_F(DesignTables, APatchedModuleIsHeldToWhatATableTakes) {
    // The first script never ends and the second would end, but far too late. The third has 39,000
    // entries that share one row of 100 numbers: small in Lua, but 3.9 million values when each
    // reference is converted on its own.
    const char* cases[] = {
        "while true do end",
        "local n = 0 for i = 1, 1e8 do n = n + i end return {MaxPower = n}",
        // Few steps and little memory in the script, but four million values once converted.
        "local row = {} for i = 1, 100 do row[i] = i end local t = {} for i = 1, 39000 do t[i] = row end return t",
    };
    for (const char* source : cases) {
        loaderMod::setPatchFiles({.script = {{"config.settings.ConfigEnvSet", source}}});
        EXPECT_EQ(loaderMod::load("config.settings.ConfigEnvSet")->get("MaxPower"), Value(20)) << source;
    }
}

// TcHomeTask is not among these, so when it is loaded next to patches for them, its own source is
// still the shipped one.
const std::vector<std::string> startTables{"ConfigEnvSet",       "TcBuilding",  "TcBuildingLevel", "TcRoleUpgrade",
                                           "TcBuildingPosition", "TcItemType",  "TcResourceType",  "TcRoleBuff",
                                           "TcDisciple",         "TcRoleSkill", "TcSkill",         "TcItemSpecial",
                                           "TcPotencyLevel"};

PatchSet patchedTables(const std::string& source) {
    PatchSet patches;
    for (const auto& name : startTables) patches.script["config.settings." + name] = source;
    return patches;
}

struct Start {
    Millis total{0};
    Millis longestFrame{0};
};

/// Tries the patches as the update step does, frame by frame.
Start tryPatches(const PatchSet& patches) {
    // Unloading makes each call a new start. What is remembered about refused patches has to
    // outlast this, since later starts are expected to be cheaper.
    loaderMod::unloadAll();
    loaderMod::setPatchFiles(patches);
    Start start;
    bool done = false;
    // Taken before the call, so work that tryPatches does at once counts towards the first frame.
    // Processor time is used, so waiting does not count.
    Millis frameStart = deviceClock::processorTime();
    loaderMod::tryPatches([&] { done = true; });
    for (int frame = 0; frame < 200; ++frame) {
        const Millis frameTime = deviceClock::processorTime() - frameStart;
        start.total += frameTime;
        start.longestFrame = std::max(start.longestFrame, frameTime);
        // Checked after the frame's time is added, so the frame that finishes the work is counted
        // too. The limit of 200 frames makes a loader that never finishes fail the test instead of
        // hanging it.
        if (done) break;
        frameStart = deviceClock::processorTime();
        engine::step();
    }
    EXPECT_TRUE(done);
    return start;
}

TEST_F(DesignTables, LoopingPatchesCostAStartLittleAndTheNextStartsLess) {
    // Few steps, and a library call of much work in each.
    const auto timeOfLoads = [] {
        const Millis startedAt = deviceClock::processorTime();
        for (const auto& name : startTables) EXPECT_TRUE(loaderMod::require("config.settings." + name)) << name;
        EXPECT_EQ(loaderMod::require("config.settings.ConfigEnvSet")->get("MaxPower"), Value(20));
        EXPECT_TRUE(loaderMod::load("config.settings.TcHomeTask"));
        return deviceClock::processorTime() - startedAt;
    };
    // Measured before any patch is set, as the yardstick for the loads that follow each start.
    const Millis shipped = timeOfLoads();
    // Every step builds a string of a million characters, so a limit on the number of steps alone
    // would stop this far too late; the time spent has to be bounded as well.
    const auto patches = patchedTables("local n = 0 for i = 1, 1e8 do n = n + #(('x'):rep(1e6)) end return {}");
    std::vector<Start> starts;
    for (int round = 0; round < 4; ++round) {
        starts.push_back(tryPatches(patches));
        EXPECT_LT(starts.back().total, 450ms) << round;
        EXPECT_LT(starts.back().longestFrame, 100ms) << round;
        // Every table is the shipped one, and one that requires a patched table costs what it costs unpatched.
        EXPECT_LT(timeOfLoads(), 1.5 * shipped + 20ms) << round;
    }
    // Each start tries those that no earlier start has refused, until none is left.
    EXPECT_LT(starts.back().total, 20ms);
}

TEST_F(DesignTables, PatchesThatFitAreAllTakenOverSeveralFrames) {
    // Some milliseconds each, all of them together more than a frame may spend.
    const auto source = "local n = 0 for i = 1, 5e5 do n = n + i end return {Patched = n}";
    const auto patches = patchedTables(source);
    const auto start = tryPatches(patches);
    EXPECT_LT(start.longestFrame, 100ms);
    // Spreading the work over frames must not drop a patch: each module has to carry the field
    // that only the patch sets.
    for (const auto& name : startTables) {
        EXPECT_TRUE(loaderMod::load("config.settings." + name)->has("Patched")) << name;
    }
}

TEST_F(DesignTables, AShippedModuleThatRequiresAPatchedOnePaysForItsRun) {
    const auto timeOfLoads = [](const PatchSet& patches) {
        loaderMod::unloadAll();
        loaderMod::setPatchFiles(patches);
        const Millis startedAt = deviceClock::processorTime();
        for (int load = 0; load < 30; ++load) EXPECT_TRUE(loaderMod::load("config.settings.TcHomeTask"));
        return deviceClock::processorTime() - startedAt;
    };
    const Millis shipped = timeOfLoads({});
    // Some milliseconds for each run: thirty of them would take far longer than a frame.
    const auto buildings = files::read(folders::resource("config/settings/TcBuilding.lua")).value();
    // The loop is put in front of the shipped source, so the module returns the same rows and only
    // its run time differs. The bound leaves room for a few runs of the loop, but not for one at
    // each of the thirty loads.
    const Millis patched = timeOfLoads(
        {.script = {{"config.settings.TcBuilding", "local n = 0 for i = 1, 1e6 do n = n + i end " + buildings}}});
    EXPECT_LT(patched, 1.2 * shipped + 150ms);
}

TEST_F(DesignTables, SettingsTakeTheTypeOfTheirDefault) {
    using namespace getSettingMod;
    // The list of titles is stored as a string holding JSON and is still read as a list, because
    // the requested type decides how a value is read. A ladder step beyond the end gives the last
    // entry, 2000 for step 9, while a missing ladder gives no value at all.
    replaceTable("ConfigEnvSet", parse(R"({"Size": 3, "Titles": "[\"a\", \"b\"]", "Ladder": [0, 500, 2000]})"));
    EXPECT_EQ(getEnvCfg("Size", 2), 3);
    EXPECT_EQ(getEnvCfg("Absent", 16), 16);
    EXPECT_THAT(getEnvCfg<std::vector<std::string>>("Titles"), testing::ElementsAre("a", "b"));
    EXPECT_EQ(getEnvLadderStep("Ladder", 0), 0);
    EXPECT_EQ(getEnvLadderStep("Ladder", 9), 2000);
    EXPECT_FALSE(getEnvLadderStep("Absent", 0));
}

}  // namespace
