/*
 * Pins the values that the game's tables and client layout must yield, so that a change of data,
 * formula or reader shows up as a failed expectation. Some tests read raw rows by table name
 * through getSettingMod and compare them as JSON text; others go through the typed tables and
 * their row methods. The layout tests check the looks and positions of buildings, and two geometry
 * helpers, tapCorners and overlap, serve the test that keeps tap areas apart. The tests only read
 * the loaded tables and pass nothing to one another, so their order does not matter.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "base/json.h"
#include "core/tables/clientContent.h"
#include "core/tables/clientSetting.h"
#include "core/tables/controlSetting.h"
#include "core/tables/getSettingMod.h"
#include "core/updater/loaderMod.h"
#include "game/alliance/model/allianceTables.h"
#include "game/role/model/activeSkillTables.h"
#include "game/rules/buildingMod.h"
#include "game/rules/buildingRecords.h"
#include "game/rules/buildingTables.h"
#include "game/rules/growthTables.h"
#include "game/services/model/gateTables.h"
#include "game/shop/model/vipTables.h"

namespace {

using namespace getSetting;

// The server holds the same rows, so a change of a formula must not move these.
TEST(TableValues, FormulasYieldTheRowsThatTheServerHolds) {
    struct Case {
        const char* table;
        // Counts from 1 and must not be 0, because the loop subtracts 1 from an unsigned number to
        // get the index.
        std::size_t row;
        // A JSON object with just the columns to compare; the row may hold others, which are then
        // not looked at. Line breaks and spaces between the fields do not matter, since the text
        // is decoded first.
        const char* columns;
    };
    // Several tables give more than one row, to catch a formula where its result changes course:
    // in TcBadaoUpgrade, D1Exp is 2 in row 1, 1 in row 8 and 0 in row 9, where D2Exp is 3.
    const Case cases[] = {
        {"TcAchievement", 6, R"({"Describe":"连续登录10天","Awards":[[10,3,1],[9,4,5]],"OffsetX":363,"OffsetY":51})"},
        {"TcActivityAchieve", 11, R"({"AchieveLv":3,"HomeLvRange":[26,35],"AchievePoint":3795000})"},
        {"TcActivityBehaviorPoint", 35, R"({"BehaviorId":408,"Attr":9,"UnitPoint":8196})"},
        {"TcActivityBehaviorPoint", 92, R"({"BehaviorId":407,"Attr":49,"UnitPoint":79000})"},
        {"TcAllianceDailyTask", 3, R"({"TaskLv":5,"Intro":"击杀1个1级或以上土匪","RoleAwardList":[[105,0,94]]})"},
        {"TcAllianceDailyTask", 6, R"({"TaskLv":10,"Intro":"击杀2个5级或以上土匪","RoleAwardList":[[105,0,97]]})"},
        {"TcAllianceTaskLvCdt", 10, R"({"TaskLv":45,"ALvSection":[10,10],"MLvSection":[46,50]})"},
        {"TcAllianceTechLevel", 13, R"({"TechId":1,"UpgradeExp":110000,"BuffValue":44,"UnlockCond":{"Level":1}})"},
        {"TcAllnMystery", 5, R"({"Boss":1,"ImgId":105,"InitArmyNum":1728,"DonateLimit":20})"},
        {"TcBadaoUpgrade", 1, R"({"Level":0,"NeedExp":160,"Leadership":0,"FightPower":0,"D1Exp":2,"D12Exp":171})"},
        {"TcBadaoUpgrade", 8, R"({"NeedExp":1790,"Leadership":24,"FightPower":546,"D1Exp":1})"},
        {"TcBadaoUpgrade", 9, R"({"NeedExp":1990,"Leadership":27,"FightPower":672,"D1Exp":0,"D2Exp":3})"},
        {"TcBanditCfg", 6, R"({"Level":12,"AwardList":[[101,0,1020],[9,4,1]]})"},
        {"TcDisciple", 4, R"({"Name":"新手毒师","Need":[0,0,15,150,0],"ProduceTime":1,"CureTime":0,"Load":100,
                              "FightPower":10,"Attack":25,"Health":100,"Strike":195,"Precision":205,"HaloId":4})"},
        {"TcDisciple", 5, R"({"Name":"普通力士","UnlockLevel":5,"Need":[0,0,23,225,0],"ProduceTime":4,"CureTime":1,
                              "Load":140,"FightPower":17,"Attack":40,"Health":320,"Armor":207,"HaloId":1})"},
        {"TcHomeTask", 2, R"({"TaskName":"建筑升级","TaskComment":"建造木材场","RowId":1,"JumpBuildingType":1000,
                              "Award":[[101,0,2000],[203,0,500]],"ProgressComment":["木材场等级"],"PreTaskList":[1],
                              "Condition":{"FT":1,"ST":2,"TbName":"TbResourceBuilding","FltK":"BuildingType",
                                           "FltV":[5],"CdtK":"Level","CdtV":1}})"},
        {"TcHomeTask", 3, R"({"TaskComment":"建造木材场","JumpBuildingType":1000,"PreTaskList":[1]})"},
        {"TcHomeTask", 5, R"({"TaskComment":"拥有2个木材场","ProgressComment":["木材场"],"PreTaskList":[4],
                              "Condition":{"FT":1,"ST":3,"TbName":"TbResourceBuilding","FltK":"BuildingType",
                                           "FltV":[5],"CdtK":"Level","CdtV":1,"Num":2}})"},
        {"TcItemFactory", 11, R"({"ItemType":1,"ItemId":11,"CostGold":30000})"},
        {"TcItemNumeric", 46, R"({"Type":107})"},
        {"TcItemNumeric", 49, R"({"Type":109,"Num":500})"},
        {"TcItemNumeric", 50, R"({"Type":109,"Num":100})"},
    };
    for (const auto& [table, number, columns] : cases) {
        const Value row = getSettingMod::getTable(table)->at(number - 1);
        const Value expected = json::decode(columns).value();
        for (const auto& [column, value] : expected.fields()) {
            // Encoding both sides lets one comparison cover numbers, texts, nested lists and
            // objects alike. It is an expectation and not an assertion, so the remaining columns
            // and rows are still checked after a mismatch.
            EXPECT_EQ(json::encode(row[column]), json::encode(value)) << table << " row " << number << " " << column;
        }
    }
}

// The typed table is asked by building type and then level, so at(1, 3) is level 3 of type 1.
TEST(TableValues, BuildingLevels) {
    const auto third = TcBuildingLevel.at(1, 3);
    EXPECT_EQ(third->Need, (ResVector{0, 0, 2300, 2300, 0}));
    EXPECT_EQ(third->UpgradeSecond, 400);
    // The values of the premise are one below the level asked for: 2 for level 3 here, and 5 for
    // level 6 further down.
    EXPECT_EQ(third->Premise, (std::map<int, int>{{11, 2}, {14, 2}}));

    const auto sixth = TcBuildingLevel.at(1, 6);
    EXPECT_EQ(sixth->UpgradeSecond, 6642);
    EXPECT_EQ(sixth->FightPower, 426);
    EXPECT_EQ(sixth->Premise, (std::map<int, int>{{11, 5}, {15, 5}}));

    // An assertion, because the lines after it use the row at(8, 1) and would have nothing to read
    // if type 8 had no level. It also fixes that this type has a single level.
    ASSERT_EQ(TcBuildingLevel.rows(8).size(), 1U);
    EXPECT_EQ(TcBuildingLevel.at(8, 1)->Id, 376);
    EXPECT_EQ(TcBuildingLevel.at(8, 1)->UpgradeSecond, 0);
    // The 53 are positions 101 to 118 without 111, which makes 17, and 200 to 235, which makes 36.
    EXPECT_EQ(TcBuildingPosition.entries().size(), 53U);
    // Looks up the one number that is left out between 101 and 118: find has to report a gap as
    // not found instead of giving a neighbour.
    EXPECT_FALSE(TcBuildingPosition.find(111));
}

// Covers rows whose methods work something out from the columns, or fill in what the data leaves
// out.
TEST(TableValues, RowsWithAFormOfTheirOwn) {
    EXPECT_TRUE(TcAllianceAuth.at(5)->holds("QuitAlliance"));
    EXPECT_FALSE(TcAllianceAuth.at(5)->holds("KickOutMember"));
    // AuthLv is a column of the same row and not a right. In the row of level 1 its value is 1, so
    // a check that took any column with a value for a right would wrongly say yes.
    EXPECT_FALSE(TcAllianceAuth.at(1)->holds("AuthLv"));
    // Searches by the Id member because the ids skip 2: they run 1, 3, 4, 5, 6, 7, 8, so the row
    // with Id 8 is the seventh and its place in the table does not equal its id.
    EXPECT_EQ(TcAllianceSkill.find(&ActiveSkillRow::Id, 8)->Extra.AddResource, (ResVector{0, 0, 0, 20000, 0}));
    // The tier number picks the column: tier 12 reads the 171 that D12Exp holds in row 1, as the
    // formula cases also state. A tier of 13 gives 0 and no error.
    EXPECT_EQ(TcBadaoUpgrade.at(1)->expOfTier(12), 171);
    EXPECT_EQ(TcBadaoUpgrade.at(1)->expOfTier(13), 0);
    EXPECT_EQ(TcCityGate.at(3)->unlockIngots(), 150);
    EXPECT_EQ(TcCityGate.at(3)->unlockHomeLevel(), 10);
    // Gate 1 reports level 0, while gate 3 above asks for level 10 and 150 ingots.
    EXPECT_EQ(TcCityGate.at(1)->unlockHomeLevel(), 0);
    // A beast's row without its durability, rebuild time or repair cost.
    for (const char* bare : {R"({"Id": 2})", R"({"Id": 2, "RepairCost": []})"}) {
        // Reads the row straight from JSON, apart from the loaded table, so the defaults are seen
        // whatever the shipped rows say.
        const auto beast = record::read<CityGateRow>(json::decode(bare).value());
        EXPECT_EQ(beast.Durable, 10);
        EXPECT_EQ(beast.ReBuildCD, 3600);
        // With no cost in the data, repairItem still names something to pay: one special item with
        // id 4.
        EXPECT_EQ(beast.repairItem().Type, enums::goodsType::SPECIAL_ITEM);
        EXPECT_EQ(beast.repairItem().Id, 4);
        EXPECT_EQ(beast.repairItem().Count, 1);
    }
    // Compares only the two ends of the list, so the exact numbers may change as long as the last
    // stays above the first.
    EXPECT_GT(TcVipPoint.at(1)->days.back(), TcVipPoint.at(1)->days.front());

    const auto runs = getSettingMod::getEnvValue("WorldBossKilledWithNewBossRunText", true);
    EXPECT_EQ(runs.at(0).size(), 12U);
    EXPECT_EQ(runs.at(1).size(), 12U);
}

// What the table of named values holds is design data, which the server may send whole in its place: a value that
// the game needs whatever the server sends is a setting of the build.
TEST(TableValues, NamedValuesAreTheGamesOwnAndNoOthers) {
    // Adding or removing a named value means changing this list as well, since the comparison at
    // the end is for equality. The order of the lines is free, because a set sorts its entries.
    const std::set<std::string> expected{
        "AddTianDaoNeedGold",
        "AddTrainTimesCost",
        "AllianceApplyMainBuildingLv",
        "AllianceAuthTitle",
        "AllianceCreateMainBuildingLv",
        "AllianceDefaultFlagId",
        "AllianceDismissLeaderFee",
        "AllianceInitHelpLimit",
        "AllianceInitHelpReduceSecond",
        "AllianceItemDonateLv",
        "AllianceLeaderOfflineLimit",
        "AllianceMailAttachment",
        "AllianceMaxDeputyLeaderNum",
        "AllianceMemberVotesNum",
        "AllianceMysteryLimit",
        "AllianceNameLength",
        "AllianceNoticeLength",
        "AllianceRefreshMarketCost",
        "AllianceRenameCost",
        "AllianceShortNameLength",
        "AllianceTechDonateLimit",
        "AllnGarrisonMaxNum",
        "AttacBanditsTimes",
        "BaseDetectFogWidth",
        "BattleChatLimitHomeLv",
        "BeastAdvanceCallFreeTimes",
        "BeastNumLimit",
        "BeastOpenLevel",
        "BeastSeatLimit",
        "BeginnerAllianceElectionOverInNotice",
        "BeginnerAllianceInNotice",
        "BuildSize",
        "BuyItemAddAllnBillPercent",
        "CanDestroyBuild",
        "ChangeHeadCost",
        "ChargeDartMainBuildLev",
        "ChargeDartOpenTime",
        "ChargeEnemyTime",
        "ChargeTimesMax",
        "CreatWatchTowerResCost",
        "CreatWatchTowerTimeFactor",
        "CreateAllianceCost",
        "CreateAllianceOfficeCost",
        "CureNeedResRatio",
        "DailyTaskUnlockRoleLevel",
        "DestoryGarrisonTime",
        "DiscipleQueueSize",
        "DungeonFireTime",
        "DungeonMoveTimeBaseNpc",
        "DungeonMoveUnitTimeNpc",
        "DungeonSpyMoveTimeBaseNpc",
        "DungeonSpyMoveUnitTimeNpc",
        "ExtendRackAddNum",
        "FailReduceDurability",
        "FreeChangeCarTims",
        "GoldAddTianDaoTimes",
        "GoldChangeCarTimes",
        "InitAllnDefendArmyNum",
        "InitialRackNum",
        "ItemQueueSize",
        "ItemResBuffId",
        "JobMaxRank",
        "LongMenAccuseCfg",
        "LongMenAttackCD",
        "LongMenCrossOccupyPretectTime",
        "LongMenCrossRaidAddAttack",
        "LongMenOccupyPretectTime",
        "LongMenRaidAddAttack",
        "LongMenRaidCfg",
        "MailListBatch",
        "MainBuildingPos",
        "MainBuildingType",
        "MaxLootChargeCarTimes",
        "MaxNicknameLength",
        "MaxPointCollectNum",
        "MaxPower",
        "MaxTrainChallengeTimes",
        "MoveBaseCost",
        "MsgInterval",
        "MsgMaxLength",
        "MsgMultipleRefreshCD",
        "MsgSingleRefreshCD",
        "MystreyRecoverTime",
        "OneResBuildingMaxNum",
        "OnlyCostDiscipleProbability",
        "OnlyCostResourceProbability",
        "OpenAllnDailyTaskNeedMLv",
        "PowerAddTime",
        "RecommendSelfGoldConsume",
        "RecommendSelfMainBuildLimit",
        "RecruitBuildingPos",
        "RefreshChargeCarGold",
        "RemoveAllianceOfficeCD",
        "RemoveAllianceOfficeCost",
        "RenameCost",
        "ResetRoleSkill",
        "RuinRebuildCity",
        "RuinsWaitTime",
        "SpeedRebuildGate",
        "StoreBuildingType",
        "TargetActivityAchieveMaxPhase",
        "TechQueueSize",
        "TrainChallengeAddTime",
        "UnitDetectFogResCost",
        "UnlockCustomTagCost",
        "UnlockCustomTagNum",
        "VipUpgradeAwardTime",
        "WMMaxXY",
        "WMMoveSpeed",
        "WMMoveTimeBase",
        "WMMoveUnitTimeDefendGarrison",
        "WMMoveUnitTimeFriend",
        "WMMoveUnitTimeMonster",
        "WMMoveUnitTimeResource",
        "WMMoveUnitTimeRole",
        "WMSpyMoveSpeed",
        "WMSpyMoveTimeBase",
        "WorldBossAttackInterval",
        "WorldBossChallengeRoleInterval",
        "WorldBossChallengerCurePercent",
        "WorldBossComingTime",
        "WorldBossCostPower",
        "WorldBossKilledWithNewBossRunText",
        "WorldBossSkillAttackNeedGold",
        "WorldChatLimitHomeLv",
    };
    std::set<std::string> shipped;
    // Gathers the keys alone, so a changed value passes here and only a changed name fails.
    for (const auto& [key, value] : getSettingMod::getTable("ConfigEnvSet")->fields()) shipped.insert(key);
    // Equality works both ways: a name that is listed but not shipped fails, and so does one that
    // is shipped but not listed.
    EXPECT_EQ(shipped, expected);
}

// A building's look holds the fields of the layout and no others.
TEST(TableValues, BuildingLooksCarryOnlyTheirFields) {
    // The full list of names that a look may use. A new field in the layout has to be added here
    // before the test accepts it.
    const std::set<std::string> fields{"pic",
                                       "clickPic",
                                       "namePic",
                                       "lvOffset",
                                       "newNameOffset",
                                       "nameOffset",
                                       "barOffset",
                                       "unbuiltOffset",
                                       "produceOffset",
                                       "buttonOffset",
                                       "clickScaleOffset",
                                       "clickRectRange",
                                       "lvUpEffectOffset",
                                       "name",
                                       "unlockHomeLevel",
                                       "unlockChapter",
                                       "createBtnFunc",
                                       "tButtonTxt",
                                       "tButtonImg"};
    const auto layout = loaderMod::require("config.clientSetting");
    // Stops the test at this point if the layout did not load, because the next line dereferences
    // it.
    ASSERT_TRUE(layout);
    for (const auto& [entry, look] : (*layout)["buildingType"].fields()) {
        // Checks in one direction only: a look may leave fields out, as many have no tap area, but
        // a misspelt or leftover name fails and is printed with its entry.
        for (const auto& [field, value] : look.fields()) EXPECT_TRUE(fields.contains(field)) << entry << " " << field;
    }
}

// The tables that the game ships hold these rows and no others; the server's tables bring the rest.
TEST(TableValues, ShippedTablesHoldTheirRowsAndNoOthers) {
    struct Case {
        const char* table;
        const char* key;
        // The column's values as compact JSON, compared as text: a space after a comma would make
        // the case fail.
        const char* keys;
    };
    // Values stand in row order, so a reordered table fails too. The four TcBuilding lines can be
    // read side by side: the fourth value of each belongs to type 4, which has Position 0, is no
    // home building and unlocks at level 7. TcJianghuTask is expected to ship without rows.
    const Case cases[] = {
        {"TcBuilding", "BuildingType", "[1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19]"},
        {"TcBuilding", "Position", "[105,107,200,0,0,0,0,110,106,101,108,114,113,102,103,115,116,117,118]"},
        {"TcBuilding", "IsHomeBuilding", "[1,1,1,0,0,0,0,1,1,1,1,1,1,1,1,1,1,1,1]"},
        {"TcBuilding", "UnlockLevel", "[1,1,1,7,1,1,12,1,1,1,1,1,1,1,1,1,1,1,1]"},
        {"TcItemFightBuff", "ItemId", "[1,2,3,4,5,6,7]"},
        {"TcItemFightBuff", "BuffSecond", "[43200,86400,43200,86400,28800,86400,259200]"},
        {"TcItemFightBuff", "Price", "[125,200,125,200,250,700,2000]"},
        {"TcAllianceSkill", "Id", "[1,3,4,5,6,7,8]"},
        {"TcAllianceSkillStage", "Stage", "[1,2,3,4,5]"},
        {"TcAllianceFlag", "FlagId", "[1,2,3,4,5,7,8,9,10,12,13,14,15,16,17,18]"},
        {"TcAllianceAuth", "AuthLv", "[1,2,3,4,5]"},
        {"TcAllianceDonate", "Id", "[1,2,3,4,5,1001]"},
        {"TcAllianceText", "Id", "[1,2,3,4,5,6,7,8,9,10,13,14,15,16]"},
        {"TcItemBooze", "ItemId", "[1,2]"},
        {"TcItemChargeFlag", "ItemId", "[1,2,3,4]"},
        {"TcItemChargeFlag", "CarType", "[2,3,4,5]"},
        {"TcDailyTaskRow", "RowId", "[1,2,3,4]"},
        {"TcDailyTask", "Id", "[1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17]"},
        {"TcJianghuTask", "Id", "[]"},
    };
    for (const auto& [table, key, keys] : cases) {
        // Starts as an empty list, so that a table without rows is encoded as "[]" and can match
        // its case.
        Value column = Value::list();
        for (const Value& row : getSettingMod::getTable(table)->items()) column.push(row[key]);
        EXPECT_EQ(json::encode(column), keys) << table << " " << key;
    }
    for (const Value& stage : getSettingMod::getTable("TcAllianceSkillStage")->items()) {
        // The stages ship with empty talent lists; the stage number in the message tells which one
        // has gained an entry.
        EXPECT_EQ(stage["TalentIdList"].size(), 0U) << stage["Stage"].asInt();
    }
    // The march speed-ups are these two.
    std::vector<int> march;
    for (const Value& row : getSettingMod::getTable("TcItemAccelerate")->items()) {
        // Type 6 picks out the march items from the other kinds of speed-up in the same table.
        if (row["AccelerateType"].asInt() == 6) march.push_back(row["ItemId"].asInt());
    }
    EXPECT_EQ(march, (std::vector<int>{1, 2}));
    // The plots by the main hall level that opens them.
    std::map<int, std::vector<int>> plots;
    // This table is walked by its fields and not as a list, so the key of each entry is at hand
    // for the message.
    for (const auto& [position, row] : getSettingMod::getTable("TcBuildingPosition")->fields()) {
        EXPECT_EQ(row["UnlockRoleLevel"].asInt(), 0) << position;
        // The first plot of a level creates that level's list, so a level without plots has no
        // entry in the map.
        plots[row["UnlockHomeLevel"].asInt()].push_back(row["Position"].asInt());
    }
    // Lists are compared element by element, so they are sorted to make the order in which the
    // table yields its plots irrelevant.
    for (auto& [level, positions] : plots) std::ranges::sort(positions);
    // Both ends are included: range(211, 215) gives 211, 212, 213, 214 and 215.
    const auto range = [](int first, int last) {
        std::vector<int> all;
        for (int position = first; position <= last; ++position) all.push_back(position);
        return all;
    };
    // Level 1 opens three single plots and a run of ten, 13 in all. They are in rising order
    // already, as the sorted lists they are compared with require.
    std::vector<int> firstPlots{102, 103, 114};
    std::ranges::copy(range(201, 210), std::back_inserter(firstPlots));
    // The whole map is compared, so a plot that moves to another level, an extra plot or a new
    // level fails. The lists add up to the 53 entries that the BuildingLevels test counts.
    EXPECT_EQ(plots, (std::map<int, std::vector<int>>{{0, {101, 104, 105, 109, 110, 112, 113}},
                                                      {1, firstPlots},
                                                      {2, {106, 108, 115}},
                                                      {3, {116, 118}},
                                                      {4, {107, 117}},
                                                      {5, range(211, 215)},
                                                      {7, range(216, 220)},
                                                      {10, {200}},
                                                      {12, range(221, 225)},
                                                      {20, range(226, 230)},
                                                      {25, range(231, 235)}}));
}

TEST(ClientTables, EveryBuildingHasALookAndEveryPlotAPoint) {
    for (const auto& building : TcBuilding) {
        const auto& look = clientSetting->lookOf(building.BuildingType);
        EXPECT_NE(look.pic, "") << building.Name;
        // Ties the two sources together: a building that can be upgraded needs a place for its
        // level label, and one that cannot must not have one.
        EXPECT_EQ(look.lvOffset.has_value(), building.IsUpgradeable == 1) << building.Name;
    }
    const auto& plots = clientSetting->buildingPosition;
    // Covers position 200 and the 35 plots after it, which are the positions from 200 up in the
    // TcBuildingPosition table.
    for (int position = 200; position <= 235; ++position) EXPECT_TRUE(plots.find(position)) << position;
    for (const auto& [position, point] : plots.specialBuilding) {
        // For these places the position itself is the key of the look, where ordinary buildings
        // use their type.
        const auto& look = clientSetting->lookOf(position);
        EXPECT_NE(look.pic, "") << position;
        // Texts and images of the buttons must match in number, so that none is left without its
        // partner.
        EXPECT_EQ(look.tButtonTxt.size(), look.tButtonImg.size()) << position;
    }
}

TEST(ClientTables, TheFirstFiveBuildingTypesShipTheirLooks) {
    struct Shipped {
        int type;
        std::string pic;
        Point lv, name, bar, newName, button, clickScale;
        // Empty when the look has no tap area of its own, as for type 3.
        std::optional<TapArea> tap;
        EffectPlacement effect;
    };
    // Vertices are x and y in turn, measured from the point (x, y). These four corners form a
    // diamond 220 wide and 120 high, centred 5 to the left of the building's point and 10 along y.
    const TapArea plotArea{.x = -5, .y = 10, .vertices = {0, -60, 110, 0, 0, 60, -110, 0}};
    // An empty pair of braces is a default Point, or for the tap area no area at all. Types 4 and
    // 5 share the plot's tap area and differ in their picture and click scale offset.
    const std::vector<Shipped> shipped{
        {1,
         "zheng_dian.png",
         {160, 50},
         {0, -190},
         {20, 120},
         {20, -40},
         {20, 20},
         {50, 10},
         TapArea{.vertices = {-350, 10, 20, -200, 180, 0, -140, 170}},
         {50, -20, 2.8}},
        {2,
         "cang_jing_ge.png",
         {160, 75},
         {60, -80},
         {90, 100},
         {100, -80},
         {90, 0},
         {80, 0},
         TapArea{.x = 100, .vertices = {-85, -145, 65, -145, 85, 130, -105, 130}},
         {92, 0, 2.24}},
        {3, "lian_jin_fang.png", {120, 0}, {120, -70}, {55, 35}, {55, 0}, {55, 0}, {55, 0}, {}, {0, 0, 2.8}},
        {4, "world_island_2", {50, 10}, {60, 0}, {0, 50}, {}, {0, -50}, {-10, 5}, plotArea, {-5, -70, 1.96}},
        {5, "world_island_3", {50, 10}, {60, 0}, {0, 50}, {}, {0, -50}, {-10, 0}, plotArea, {-5, -70, 1.96}},
    };
    for (const auto& row : shipped) {
        const auto& look = clientSetting->lookOf(row.type);
        EXPECT_EQ(look.pic, row.pic) << row.type;
        // The look's offset is optional here, and an empty one is unequal to any point, so a
        // missing offset fails as well.
        EXPECT_EQ(look.lvOffset, row.lv) << row.type;
        EXPECT_EQ(look.nameOffset, row.name) << row.type;
        EXPECT_EQ(look.barOffset, row.bar) << row.type;
        EXPECT_EQ(look.newNameOffset, row.newName) << row.type;
        EXPECT_EQ(look.buttonOffset, row.button) << row.type;
        EXPECT_EQ(look.clickScaleOffset, row.clickScale) << row.type;
        EXPECT_EQ(look.clickRectRange.has_value(), row.tap.has_value()) << row.type;
        // The expectation before this does not stop the test, so both sides must be checked before
        // either is dereferenced.
        if (look.clickRectRange && row.tap) {
            EXPECT_EQ(look.clickRectRange->x, row.tap->x) << row.type;
            EXPECT_EQ(look.clickRectRange->y, row.tap->y) << row.type;
            EXPECT_EQ(look.clickRectRange->vertices, row.tap->vertices) << row.type;
            // The rows do not state an alpha, so it is compared with a fixed number: every tap
            // area among these looks has 0.01.
            EXPECT_EQ(look.clickRectRange->alpha, 0.01) << row.type;
        }
        EXPECT_EQ(look.lvUpEffectOffset.x, row.effect.x) << row.type;
        EXPECT_EQ(look.lvUpEffectOffset.y, row.effect.y) << row.type;
        // Compared exactly and without a tolerance, so the layout has to give the very same
        // decimal, such as 2.24.
        EXPECT_EQ(look.lvUpEffectOffset.scale, row.effect.scale) << row.type;
    }
}

// The corners of a building's tap polygon on the home map, or none when its picture takes the taps.
std::vector<Point> tapCorners(const BuildingLook& look, Point place, std::optional<TapArea> fallback = {}) {
    // The look's own area wins; the fallback counts only if the look has none.
    const auto area = look.clickRectRange ? look.clickRectRange : fallback;
    std::vector<Point> corners;
    if (!area) return corners;
    // Takes the numbers two at a time. Writing the limit as i + 1 keeps an empty list from
    // wrapping below zero and leaves out a last number without a partner.
    for (std::size_t i = 0; i + 1 < area->vertices.size(); i += 2) {
        // With the place at (300, 200), an area at (-5, 10) and a vertex (110, 0), the corner is
        // (405, 210).
        corners.push_back(place + Point{area->x + area->vertices[i], area->y + area->vertices[i + 1]});
    }
    return corners;
}

// Two convex outlines overlap unless one of their edges separates them.
bool overlap(const std::vector<Point>& first, const std::vector<Point>& second) {
    // The edges of both outlines have to be tried, because the line that separates two shapes may
    // run along an edge of only one of them.
    for (const auto* outline : {&first, &second}) {
        for (std::size_t i = 0; i < outline->size(); ++i) {
            const Point from = (*outline)[i];
            // The remainder leads from the last corner back to the first, so the closing edge is
            // tried too.
            const Point to = (*outline)[(i + 1) % outline->size()];
            // The edge turned by a right angle: from (0, 0) to (10, 0) gives (0, -10). Its length
            // does not matter, because both outlines are measured along the same vector.
            // Neighbouring corners must differ, since an edge of length zero gives no direction to
            // measure along.
            const Point normal{to.y - from.y, from.x - to.x};
            const auto project = [&](const std::vector<Point>& corners) {
                // Starts inside out, with the largest number as the low end, so that the first
                // corner sets both ends.
                std::pair range{std::numeric_limits<double>::max(), std::numeric_limits<double>::lowest()};
                for (const Point corner : corners) {
                    const double along = corner.x * normal.x + corner.y * normal.y;
                    range = {std::min(range.first, along), std::max(range.second, along)};
                }
                return range;
            };
            const auto [low1, high1] = project(first);
            const auto [low2, high2] = project(second);
            // Outlines that merely touch count as apart: ranges 0 to 10 and 10 to 20 share only
            // the value 10, and 10 <= 10 holds. One direction with a gap is proof enough, so the
            // search ends there.
            if (high1 <= low2 || high2 <= low1) return false;
        }
    }
    // No edge of either shape separates them, which proves an overlap for convex shapes only; a
    // dented outline could end up here without touching the other.
    return true;
}

// The main hall, the library and the plots have tap areas of fixed measures; none reaches another place's.
TEST(ClientTables, NoTwoPlacesOfTheHomeMapShareATap) {
    // Shifts plots and special buildings by -20 along y before their corners are worked out; the
    // home buildings above them in the list stay where their point is.
    constexpr Point lift{0, -20};
    const auto& plots = clientSetting->buildingPosition;
    // A list of pairs and not a map, since a plot is entered twice under one position.
    std::vector<std::pair<int, std::vector<Point>>> areas;
    for (const auto& row : buildingMod::getSortTcHomeBuilding()) {
        // Buildings whose position has no point on the map are passed over; that the plots have
        // points is checked by another test.
        if (const auto place = plots.find(row->Position)) {
            areas.emplace_back(row->Position, tapCorners(clientSetting->lookOf(row->BuildingType), *place));
        }
    }
    // A plot takes the look of a field once built, and the usual diamond while empty.
    for (const auto& [position, place] : plots.resource) {
        // Both states of a plot are tested, because its neighbours must stay clear of it before
        // and after building. The empty plot's area has y 20, which cancels the lift of -20, so it
        // lies around the plot's own point.
        for (const auto& area : {tapCorners(clientSetting->lookOf(buildingType::ironMine), place + lift),
                                 tapCorners({}, place + lift, TapArea{.y = 20})}) {
            areas.emplace_back(position, area);
        }
    }
    for (const auto& [position, place] : plots.specialBuilding) {
        areas.emplace_back(position, tapCorners(clientSetting->lookOf(position), place + lift));
    }
    for (std::size_t i = 0; i < areas.size(); ++i) {
        // Starting after i takes each pair once and never compares an area with itself.
        for (std::size_t j = i + 1; j < areas.size(); ++j) {
            const auto drawnToMeasure = [](int position) {
                // True for the two halls and for positions above the crystal workshop and below
                // 300, the range that holds the plots.
                return position == buildingPos::mainHall || position == buildingPos::researchHall ||
                       (position > buildingPos::crystalWorkshop && position < 300);
            };
            // The built and the empty area of one plot lie on top of each other by design and are
            // never there together, so equal positions are skipped. An empty outline means that
            // the picture takes the taps, which leaves no corners to compare.
            if (areas[i].first == areas[j].first || areas[i].second.empty() || areas[j].second.empty()) continue;
            // One measured place in the pair is enough for the check; only pairs where neither is
            // measured are left out.
            if (!drawnToMeasure(areas[i].first) && !drawnToMeasure(areas[j].first)) continue;
            EXPECT_FALSE(overlap(areas[i].second, areas[j].second)) << areas[i].first << " and " << areas[j].first;
        }
    }
}

TEST(ClientTables, LookUpsFallBack) {
    const auto& world = clientSetting->world;
    // A level below the list gives the first picture and one beyond it the last, so an index out
    // of range still yields an image.
    EXPECT_EQ(world.cityImage(0), world.buildingImg.front());
    EXPECT_EQ(world.cityImage(999), world.buildingImg.back());
    // The signed size avoids comparing an unsigned number with a signed one. A region added to the
    // settings needs a name here as well.
    EXPECT_EQ(std::ssize(clientSetting->regionName), controlSetting->maxRegionId);
    EXPECT_EQ(clientSetting->sectName(0), clientSetting->sectName(1));
    // A scale needs both its numbers: with three values the lone 2 is not taken and the scale
    // stays at (1, 1), while a fourth value makes it (2, 3).
    EXPECT_EQ(record::read<TitlePlacement>(Value::list({4, 5, 2})).scale, (Point{1, 1}));
    EXPECT_EQ(record::read<TitlePlacement>(Value::list({4, 5, 2, 3})).scale, (Point{2, 3}));

    EXPECT_EQ(clientContent->returnText(enums::reportReturnType::SEND_BACK), "部队被遣返");
    EXPECT_EQ(clientContent->returnText(enums::reportReturnType::CAN_NOT_DEFEND_RUINS), "目标为破城或废墟,无法驻防");
    // A code without a text of its own gives an empty string, so callers have something to show
    // without a check.
    EXPECT_EQ(clientContent->returnText({}), "");
    EXPECT_EQ(clientContent->emptyViewTip(3).title, "");
    // Only the presence of a '#' in the body is fixed, so the wording around it may change freely.
    EXPECT_NE(clientContent->emptyViewTip(28).body.find('#'), std::string::npos);
}

}  // namespace
