/*
 * Checks the rules behind the alliance screens: naming, prices, member order and rights,
 * technologies, the market, the shop, and the layout of the help and war lists. Most checks call
 * the model's functions with values written here and compare the result. Where a rule depends on
 * settings or a table, the check replaces that table first, so everything after it in the same
 * test sees the new one. The list checks at the end also need a membership and an answered request
 * before they measure what is on the screen.
 */
#include <limits>
#include <tuple>

#include "base/json.h"
#include "core/common/dates.h"
#include "game/alliance/model/allianceHall.h"
#include "game/alliance/model/allianceLists.h"
#include "game/alliance/model/allianceLookups.h"
#include "game/alliance/model/allianceMarket.h"
#include "game/alliance/model/allianceMembers.h"
#include "game/alliance/model/allianceNaming.h"
#include "game/alliance/model/allianceShop.h"
#include "game/alliance/model/allianceTech.h"
#include "game/alliance/model/allnMysteryMod.h"
#include "game/alliance/model/mysteryRealm.h"
#include "game/alliance/screens/hallView.h"
#include "game/alliance/screens/mapPanels.h"
#include "platform/inspect.h"
#include "tests/support/requestTest.h"

namespace {

using namespace testing;

class AllianceRules : public RequestTest {};

// The member is named after its power, so an expected order can be written as a list of powers.
Row<AllianceMember> member(int rank, std::optional<int> online, std::int64_t power, std::int64_t daily = 0) {
    return makeRow(AllianceMember{.RoleName = std::to_string(power),
                                  .AuthLv = rank,
                                  .IsOnline = online,
                                  .FightPower = power,
                                  .DailyDonate = daily});
}

std::vector<std::string> names(const Rows<AllianceMember>& members) {
    std::vector<std::string> shown;
    for (const auto& each : members) shown.push_back(each->RoleName);
    return shown;
}

TEST_F(AllianceRules, NamesAndNoticesAreMeasuredInHalvedWidths) {
    using allianceNaming::refusal;
    const auto limits = allianceNaming::limits();
    EXPECT_EQ(limits.name, 8);
    EXPECT_EQ(limits.shortName, 2);
    EXPECT_EQ(limits.notice, 60);
    // A Chinese character counts one and a Latin letter a half, so eight characters or sixteen
    // letters just fill a limit of 8, and the ninth or seventeenth is refused. Blank and empty
    // texts get different refusals, and an empty one passes where no text is needed.
    const std::tuple<std::string, std::string, int, bool, std::optional<std::string>> cases[] = {
        {"名称", "一二三四五六七八", 8, true, std::nullopt},
        {"名称", "一二三四五六七八九", 8, true, "名称字数超出上限"},
        {"名称", "abcdefghijklmnop", 8, true, std::nullopt},
        {"名称", "abcdefghijklmnopq", 8, true, "名称字数超出上限"},
        {"简称", "一二三", 2, true, "简称字数超出上限"},
        {"名称", "   ", 8, true, "名称不能全为空格"},
        {"名称", "", 8, true, "名称不能为空"},
        {"宣言", "", 60, false, std::nullopt},
    };
    for (const auto& [word, text, limit, needsText, expected] : cases) {
        EXPECT_EQ(refusal(word, text, limit, needsText), expected) << text;
    }
}

TEST_F(AllianceRules, RenamesCostByTheirNumberAndNoticesAreCut) {
    // Calls without a table of their own use the prices already loaded. A negative number of
    // renames costs the same as none.
    EXPECT_EQ(allianceHall::renameCost(0), 0);
    EXPECT_EQ(allianceHall::renameCost(1), 500);
    EXPECT_EQ(allianceHall::renameCost(2), 1000);
    EXPECT_EQ(allianceHall::renameCost(4), 2000);
    EXPECT_EQ(allianceHall::renameCost(-3), 0);
    // A price list that the server got wrong: a negative price is free, and no list charges nothing.
    const std::tuple<const char*, int, std::int64_t> prices[] = {
        {R"({"AllianceRenameCost": [0, -500, 1000]})", 1, 0},
        {R"({"AllianceRenameCost": [0, -500, 1000]})", 7, 1000},
        {R"({"AllianceRenameCost": []})", 2, 0},
        {"{}", 0, 0},
    };
    for (const auto& [settings, times, cost] : prices) {
        table("ConfigEnvSet", settings);
        EXPECT_EQ(allianceHall::renameCost(times), cost) << settings << " " << times;
    }
    const std::string thirty(30, 'a');
    EXPECT_EQ(allianceHall::shortNotice(thirty), thirty);
    // One letter over the 30 cuts the notice to 26 letters and three dots, 29 in all, so the cut
    // text is shorter than the longest one left whole.
    EXPECT_EQ(allianceHall::shortNotice(thirty + "b"), std::string(26, 'a') + "...");
}

TEST_F(AllianceRules, TheFlagPickerLeavesTheCurrentFlagOut) {
    using allianceHallView::offeredFlags;
    // The table holds 15 flags and has gaps at 1, 6 and 11. With flag 1 in use nothing is left out
    // and all 15 are offered; with 14 in use, 14 remain.
    const std::vector<int> table{2, 3, 4, 5, 7, 8, 9, 10, 12, 13, 14, 15, 16, 17, 18};
    EXPECT_EQ(offeredFlags(1, table, 15).size(), 15U);
    EXPECT_THAT(offeredFlags(14, table, 15), Not(Contains(14)));
    EXPECT_EQ(offeredFlags(14, table, 15).size(), 14U);
    // The number wanted is counted after the current flag is left out: three flags without 2 are
    // 3, 4 and 5, not just 3 and 4.
    EXPECT_EQ(offeredFlags(2, table, 3), (std::vector<int>{3, 4, 5}));
    EXPECT_THAT(offeredFlags(2, table, -4), IsEmpty());
    EXPECT_THAT(offeredFlags(2, table, 0), IsEmpty());
}

TEST_F(AllianceRules, MembersAreListedByRankPresenceAndPower) {
    // A lower rank number comes first, then those online, then the greater power. The leader heads
    // the list though offline and weakest, and the 5000 of an offline member comes after the 900
    // of one online. The member whose presence is unknown is dropped, so six go in and five come
    // out.
    const auto [ordered, hasLeader] =
        allianceMembers::sortMemberData({member(5, 1, 900), member(1, 0, 10), member(5, 0, 5000), member(2, 1, 50),
                                         member(5, 1, 1200), member(5, std::nullopt, 7)});
    EXPECT_TRUE(hasLeader);
    EXPECT_THAT(names(ordered), ElementsAre("10", "50", "1200", "900", "5000"));
    // The second value tells whether a leader was among the members.
    EXPECT_FALSE(allianceMembers::sortMemberData({member(2, 1, 1)}).second);
}

TEST_F(AllianceRules, RanksPutContributionThenRankThenPowerFirst) {
    // Three members gave 30 today, so rank decides between them and then power: 80 and 50 at rank
    // 3, then 100 at rank 5. The leader gave 5 and comes last, as rank counts only between equal
    // contributions.
    const auto ranking = allianceMembers::rankMembers(
        {member(5, 1, 100, 30), member(3, 1, 50, 30), member(3, 1, 80, 30), member(1, 1, 10, 5)},
        allianceMembers::Column::daily);
    EXPECT_THAT(names(ranking), ElementsAre("80", "50", "100", "10"));
}

TEST_F(AllianceRules, ButtonsAndDeposalFollowTheViewersRights) {
    using allianceMembers::buttonsFor;
    // A deputy may depose the leader but not expel him, since expelling needs a member of a higher
    // rank number.
    const auto deputyOnLeader = buttonsFor(2, 1);
    EXPECT_TRUE(deputyOnLeader.depose);
    EXPECT_FALSE(deputyOnLeader.expel);
    const auto deputyOnElder = buttonsFor(2, 3);
    EXPECT_TRUE(deputyOnElder.expel && deputyOnElder.appoint && !deputyOnElder.depose);
    const auto elderOnMember = buttonsFor(3, 5);
    EXPECT_FALSE(elderOnMember.expel || elderOnMember.appoint || elderOnMember.depose);

    const std::int64_t now = common::dateToSec("2024-05-15 10:00:00");
    // Four days away is less than the five needed, six days is enough, and being online rules it
    // out however old the last login is.
    AllianceMember leader{.AuthLv = 1, .IsOnline = 0, .LastLoginTime = "2024-05-11 10:00:00"};
    EXPECT_EQ(allianceMembers::deposal(leader, now).allowed, false);
    EXPECT_EQ(allianceMembers::deposal(leader, now).days, 5);
    leader.LastLoginTime = "2024-05-09 10:00:00";
    EXPECT_TRUE(allianceMembers::deposal(leader, now).allowed);
    leader.IsOnline = 1;
    EXPECT_FALSE(allianceMembers::deposal(leader, now).allowed);
}

TEST_F(AllianceRules, PanelsWordPowerHelpAndRecords) {
    // Up to 100000 the power is written in full; above that it is cut to whole thousands without
    // rounding up, so 123456 becomes 123K.
    EXPECT_EQ(allianceMapPanels::applicantPower(100000), "100000");
    EXPECT_EQ(allianceMapPanels::applicantPower(100001), "100K");
    EXPECT_EQ(allianceMapPanels::applicantPower(123456), "123K");
    EXPECT_EQ(allianceMapPanels::helpWanted(3, {}), "帮我治疗侍卫");
    EXPECT_EQ(allianceMapPanels::helpWanted(4, {}), "");
    // The details come as JSON text; what they leave out is the first building and the first research.
    const auto details = [](const char* text) {
        // Extra is a string that holds JSON of its own, so reading the request decodes twice. Text
        // that cannot be decoded would be read as an empty value.
        return record::read<AllianceHelpRequest>(json::decode(text).value_or(::Value())).Extra;
    };
    EXPECT_EQ(details(R"({"Extra": "{\"Level\": 3}"})").BuildingType, 1);
    EXPECT_EQ(details(R"({"Extra": "{\"Level\": 3}"})").Level, 3);
    EXPECT_EQ(details(R"({"Extra": "{\"TechId\": 7}"})").TechId, 7);
    // The year and the seconds are left out, and two spaces part the day from the time.
    EXPECT_EQ(mysteryRealm::recordTime("2016-06-10 08:05:09"), "06/10  08:05");
    // The sections slide home in |distance| / 320 x 200 ms, a whole screen in 400, and keep the fraction.
    const std::pair<double, double> slides[] = {{320, 200}, {-640, 400}, {337.5, 210.9375}, {-1, 0.625}, {0, 0}};
    for (const auto& [distance, time] : slides) EXPECT_DOUBLE_EQ(mysteryRealm::slideTime(distance).count(), time);
    // The second of the two numbers tells a kill: with 1 the row says that the enemy was slain.
    EXPECT_EQ(mysteryRealm::recordRow({.HurtNum = {10, 1}, .ChapterId = 1}).attack, "击杀了");
    EXPECT_EQ(mysteryRealm::recordRow({.HurtNum = {10, 0}, .ChapterId = 1}).enemyName, "玄天谷盗贼");
    // A chapter's guardians carry a star rank for each troop class, which their cards show.
    table("TcAllnMystery", R"([{"Id": 7, "Section": 2, "Rank": [2, 0, 3, 1]}])");
    EXPECT_EQ(allnMysteryMod::getMysteryCfg(7)->Rank, (std::vector{2, 0, 3, 1}));
}

TEST_F(AllianceRules, TechnologiesAndTheMarket) {
    const auto& tech1 = allianceMod::getAllianceTech(1);
    const auto& tech3 = allianceMod::getAllianceTech(3);
    const auto& tech4 = allianceMod::getAllianceTech(4);
    // The unit depends on the technology: a head count for the first, and a signed percentage for
    // the fourth. The third has no plus sign.
    EXPECT_EQ(allianceTech::effectText(tech1, 1, 1), "20人");
    EXPECT_THAT(allianceTech::effectText(tech3, 1, 1), Not(StartsWith("+")));
    EXPECT_THAT(allianceTech::effectText(tech4, 1, 1), AllOf(StartsWith("+"), EndsWith("%")));
    EXPECT_EQ(allianceTech::heldBackBy(1, 3, 1), std::nullopt);
    // The second argument is the number of donations already made today, so 0 prices the first and
    // 4 the fifth, the last one within the limit of 5.
    EXPECT_EQ(allianceTech::resourceCost(2, 0), 2000);
    EXPECT_EQ(allianceTech::resourceCost(2, 4), 100000);
    // The wood line: the first donation of the day, the fifth, and none after the daily limit.
    EXPECT_EQ(allianceTech::resourceCost(3, 0), 8000);
    EXPECT_EQ(allianceMod::getAllianceDonate(0).TechExp, 1);
    // A donation in ingots multiplies the experience by its ratio, here 1 times 2.
    EXPECT_EQ(allianceMod::getAllianceDonate(0).TechExp * allianceMod::getAllianceDonate(0).GameGoldDonateRatio, 2);
    EXPECT_EQ(allianceMod::getAllianceDonate(0).GameGold, 5);
    EXPECT_EQ(allianceTech::resourceCost(3, 4), 400000);
    EXPECT_EQ(allianceTech::donateLimit(), 5);

    // The reply names one technology, number 1 at level 2, and the alliance's level follows from
    // it.
    const TechListReply reply{.AllianceTech = {{.TechId = 1, .TechLv = 2}}};
    EXPECT_EQ(allianceTech::allianceLevel(reply), 2);
    const auto list = allianceTech::entries(reply);
    ASSERT_FALSE(list.empty());
    EXPECT_EQ(list.front().row->Id, 1);
    EXPECT_EQ(list.front().state, allianceTech::State::listed);

    // Goods are ordered by their class, not by their index: classes 3, 1 and 2 put index 2 first
    // and index 1 last.
    const auto goods =
        allianceMarket::sorted({{.Idx = 1, .ItemClass = 3}, {.Idx = 2, .ItemClass = 1}, {.Idx = 3, .ItemClass = 2}});
    EXPECT_EQ(goods.front().Idx, 2);
    EXPECT_EQ(goods.back().Idx, 1);
    EXPECT_EQ(allianceMarket::renewalCost(0), 10);
    EXPECT_EQ(allianceMarket::renewalCost(9), 100);

    // Today's donations in all, against four kinds at the daily limit; the server's counts do not wrap.
    constexpr int most = std::numeric_limits<int>::max();
    // The first number is the sum of the counts, the second four times the daily limit: 2 + 1
    // gives 3 against 4 x 5 = 20 with the default limit. The last row goes past 32 bits on both
    // sides, with 2 x 2147483647 + 3 = 4294967297 and 4 x 2147483647 = 8589934588, so the sums
    // must be made in 64 bits.
    const std::tuple<std::vector<int>, const char*, std::pair<std::int64_t, std::int64_t>> days[] = {
        {{2, 0, 1, 0, 0}, "{}", {3, 20}},
        {{}, R"({"AllianceTechDonateLimit": 3})", {0, 12}},
        {{most, most, 3}, R"({"AllianceTechDonateLimit": 2147483647})", {4294967297, 8589934588}},
    };
    for (const auto& [counts, settings, shown] : days) {
        table("ConfigEnvSet", settings);
        EXPECT_EQ(allianceTech::donatedToday({.RoleDonateTime = counts}), shown) << settings;
    }
}

TEST_F(AllianceRules, MarketDescriptionsNameTheBuffsValueAndHours) {
    // The description is found in two steps: the item's type names the table and its key column,
    // and the item's id then picks the row there.
    table("TcItemType", R"([{"ItemType": 7, "CfgTable": "TcItemResBuff", "KeyName": "ItemId"}])");
    table("TcItemResBuff",
          R"([{"ItemId": 1, "Comment": "产量+{value}%，{hour}小时", "BuffValue": 20, "BuffSecond": 5400},
        {"ItemId": 2, "Comment": "{value}/{hour}", "BuffValue": 0.25, "BuffSecond": 7200},
        {"ItemId": 3, "Comment": "{value}", "BuffValue": 1e300, "BuffSecond": 3600},
        {"ItemId": 4, "Comment": "{value}", "BuffValue": 5, "BuffSecond": 0}])");
    // Hours are the seconds over 3600 and keep their fraction, so 5400 gives 1.5. Whole values are
    // written without a decimal point, and very large ones with an exponent. A buff of no seconds
    // leaves the comment as it stands, placeholders included.
    const std::pair<int, const char*> cases[] = {
        {1, "产量+20%，1.5小时"}, {2, "0.25/2"}, {3, "1e+300"}, {4, "{value}"}};
    for (const auto& [itemId, text] : cases) {
        EXPECT_EQ(allianceMarket::description({.ItemType = enums::goodsType{7}, .ItemId = itemId}), text) << itemId;
    }
}

TEST_F(AllianceRules, ShopItemsFallIntoTheTierOfTheirContribution) {
    const std::vector<std::int64_t> tiers{0, 5000, 20000, 70000};
    // An item belongs to the last tier whose threshold it reaches, counted from 1. A threshold
    // itself is already in its tier, so 4999 is in the first and 5000 in the second, and anything
    // from 70000 up stays in the fourth.
    const std::pair<std::int64_t, int> cases[] = {{0, 1},     {4999, 1},  {5000, 2},  {19999, 2},
                                                  {20000, 3}, {70000, 4}, {900000, 4}};
    for (const auto& [needed, tier] : cases) EXPECT_EQ(allianceShop::tierOf(needed, tiers), tier) << needed;
    EXPECT_EQ(allianceShop::sharePercent(), 90);
    EXPECT_EQ(allianceShop::rackCapacity(2), 20);
    // Any number of extensions that the server names counts without overflowing.
    EXPECT_EQ(allianceShop::rackCapacity(std::numeric_limits<int>::max()), std::numeric_limits<int>::max());
}

/// The boxes of the shown pictures of that name, top first.
std::vector<Bounds> boxesOf(std::string_view name) {
    // A full second is run first, so that pictures still moving or loading after a reply have time
    // to settle.
    for (int frame = 0; frame < 20; ++frame) engine::step(50ms);
    std::vector<Bounds> boxes;
    for (const auto& item : inspect::visibleItems()) {
        if (item.name == name) boxes.push_back(item.bounds);
    }
    // The items come in the order the inspection lists them, while callers count rows from the top
    // down.
    std::ranges::sort(boxes, {}, &Bounds::yMin);
    return boxes;
}

TEST_F(AllianceRules, TheHelpAndWarListsStackTheirRowsUnderEdgeShadows) {
    runtime::data::TbAllianceMember.AllianceId = "a";
    // Both edges use the same picture, so the upper one is told from the lower by the sorting. The
    // upper shadow starts at the list's top and the lower one ends at its bottom, and both span
    // the screen.
    const auto expectShadowsAround = [](double top, double bottom) {
        const auto shadows = boxesOf("box_shadow_up");
        ASSERT_EQ(shadows.size(), 2U);
        EXPECT_DOUBLE_EQ(shadows[0].yMin, top);
        EXPECT_DOUBLE_EQ(shadows[1].yMax, bottom);
        for (const auto& strip : shadows) EXPECT_DOUBLE_EQ(strip.width(), SCREEN_W);
    };

    const auto help = allianceMapPanels::openHelpList();
    answer("{}",
           R"({"Stat": 0, "AllianceHelpData": [{"HelpId": "1", "RoleGuid": "x", "Type": 3, "Count": 1, "Limit": 5}]})");
    expectShadowsAround(150, SCREEN_H - 160);
    // The help list must go before the next one opens, or its shadows would be counted too and
    // there would be more than two.
    help->removeSelf();

    const auto wars = allianceMapPanels::openWarList();
    answer("{}", R"({"Stat": 0, "WarData": [{"Type": 1, "AtkRole": {"Name": "甲"}, "DefRole": {"Name": "乙"}},
                                 {"Type": 2, "AtkRole": {"Name": "丙"}, "DefRole": {"Name": "丁"}},
                                 {"Type": 4, "AtkRole": {"Name": "戊"}, "DefRole": {"Name": "己"}}]})");
    // Each row stands right below the one before: its top at the last one's top plus the background's height.
    const auto rows = boxesOf("box_battle_bg");
    ASSERT_EQ(rows.size(), 3U);
    EXPECT_DOUBLE_EQ(rows[0].yMin, 150);
    EXPECT_DOUBLE_EQ(rows[1].yMin - rows[0].yMin, rows[0].height());
    // The first gap is held to the background's own height and this one to 140 points, so a
    // picture of another size would show up here.
    EXPECT_DOUBLE_EQ(rows[2].yMin - rows[1].yMin, 140);
    expectShadowsAround(150, SCREEN_H - 160);

    wars->removeSelf();
    // The history reaches 120 points further down than the two lists before it, and its shadows
    // are there even when it has no rows.
    allianceMapPanels::openWarHistory();
    answer("{}", R"({"Stat": 0, "WarHistoryData": []})");
    expectShadowsAround(150, SCREEN_H - 40);
}

}  // namespace
