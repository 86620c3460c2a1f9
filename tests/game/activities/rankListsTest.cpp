/*
 * Checks the rank lists from their text helpers up to the overlay that draws them. The request
 * tests start a request, feed it a made-up reply through answer and look at what the callback
 * received; the overlay tests show the rank scene, step some frames and read the visible items.
 * The scene outlives a single test body, so each overlay test hides it at its end.
 */
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <algorithm>

#include "game/activities/model/rankLists.h"
#include "game/activities/sceneNames.h"
#include "platform/scene.h"
#include "platform/text.h"
#include "tests/support/requestTest.h"

namespace {

// A missing place, zero and a negative number all read as being outside the list; 1 is the lowest
// place shown as itself.
TEST(RankLists, TheOwnPlaceIsItsNumberOrTenThousandPlus) {
    const std::pair<std::optional<int>, const char*> cases[] = {
        {std::nullopt, "10000+"}, {0, "10000+"}, {1, "1"}, {88, "88"}, {-3, "10000+"}};
    for (const auto& [place, shown] : cases) EXPECT_EQ(rankLists::placeText(place), shown);
}

TEST(RankLists, MembersAreCountedOverTheirLimit) {
    EXPECT_EQ(rankLists::membersText({18, 26}), "18/26");
    EXPECT_EQ(rankLists::membersText({}), "0/0");
}

using RankRequests = RequestTest;

// Start 0 and End 99 ask for a hundred places, both ends included. The reply of 150 shows that a
// longer list is not cut to the range asked for.
TEST_F(RankRequests, TheTopHundredIsAskedForAndEveryEntryOfTheReplyIsKept) {
    for (const int sent : {3, 100, 150}) {
        std::size_t kept = 0;
        std::string lastName;
        rankLists::request(rankLists::RankType::kills,
                           [&](const rankLists::RankListReply& reply) {
                               kept = reply.RankList.size();
                               // back() needs a list with at least one entry, which holds here as
                               // the smallest reply has three.
                               lastName = reply.RankList.back().Name;
                           },
                           {});
        std::string entries;
        for (int place = 1; place <= sent; ++place) {
            // Doubled braces stand for literal ones in the format string, and the comma goes
            // before every entry but the first. With three entries the Fight values are 2, 1 and
            // 0.
            entries += fmt::format(R"({}{{"Name": "n{}", "Fight": {}}})", place > 1 ? "," : "", place, sent - place);
        }
        answer(R"({"actionId": 10060, "RankType": 2, "Start": 0, "End": 99})",
               fmt::format(R"({{"Stat": 0, "RankList": [{}]}})", entries));
        EXPECT_EQ(kept, static_cast<std::size_t>(sent)) << sent;
        EXPECT_EQ(lastName, fmt::format("n{}", sent)) << sent;
    }
}

// A name is drawn on one line of its row: a megabyte of it would take seconds to lay out.
TEST_F(RankRequests, NamesAreReadAsFarAsARowShowsThem) {
    // Stays empty unless the callback runs, so a reply that never arrived is told apart from an
    // entry with empty names.
    std::optional<rankLists::RankEntry> first;
    rankLists::request(rankLists::RankType::alliance,
                       [&](const rankLists::RankListReply& reply) { first = reply.RankList.front(); }, {});
    const std::string longName(1000, 'x');
    answer(R"({"actionId": 10060})",
           fmt::format(R"({{"Stat": 0, "RankList": [{{"Name": "{0}", "ShortName": "{0}", "AllianceName": "{0}",
                        "LeaderName": "燕{0}"}}]}})",
                       longName));
    ASSERT_TRUE(first);
    EXPECT_EQ(first->Name, std::string(32, 'x'));
    EXPECT_EQ(first->ShortName, std::string(32, 'x'));
    EXPECT_EQ(first->AllianceName, std::string(32, 'x'));
    // The limit counts characters, not bytes: 燕 takes three bytes in UTF-8 but uses up one of the
    // 32 places, leaving 31 for the x's.
    EXPECT_EQ(first->LeaderName, "燕" + std::string(31, 'x'));
    EXPECT_EQ(fmt::format("({}){}", *first->ShortName, first->Name), "(" + std::string(32, 'x') + ")" + first->Name);
}

// Places 1 to 3 stand in their own framed boxes with medals and their value in a larger type; place 4 on shows its
// number in the plain box.
TEST_F(RankRequests, TheFirstThreePlacesStandInMedalBoxes) {
    // The overlay gets frames to open before the reply is fed in, and more frames afterwards for
    // the rows to appear.
    activityScenes::rank.show();
    for (int frame = 0; frame < 8; ++frame) engine::step(50ms);
    std::string entries;
    for (int place = 1; place <= 5; ++place) {
        // The values run from 501 to 505, so each one finds a single row and none can be mistaken
        // for a place number.
        entries += fmt::format(R"({}{{"Name": "n{}", "Fight": {}}})", place > 1 ? "," : "", place, 500 + place);
    }
    answer(R"({"actionId": 10060, "RankType": 1})", fmt::format(R"({{"Stat": 0, "RankList": [{}]}})", entries));
    for (int frame = 0; frame < 10; ++frame) engine::step(50ms);
    const auto items = inspect::visibleItems();
    const auto count = [&items](const std::string& name) {
        return std::ranges::count(items, name, &inspect::Item::name);
    };
    const auto sizeOf = [&items](const std::string& name) {
        const auto found = std::ranges::find(items, name, &inspect::Item::name);
        // A value that is not on the screen gives size 0, which makes the exact difference of 6
        // expected below fail.
        return found == items.end() ? 0.0 : found->object.as<display::TextObject>()->fontSize();
    };
    for (int place = 1; place <= 3; ++place) {
        SCOPED_TRACE(place);
        EXPECT_EQ(count(fmt::format("box_rank_list_{}", place)), 1);
        EXPECT_EQ(count(fmt::format("ally_rank_{}", place)), 1);
        // The medal takes the place of the number, so no item may read just 1, 2 or 3.
        EXPECT_EQ(count(std::to_string(place)), 0);
    }
    // Places 4 and 5 share the plain box, hence two of them from a reply of five entries.
    EXPECT_EQ(count("box_rank_list"), 2);
    EXPECT_EQ(count("4"), 1);
    EXPECT_EQ(count("5"), 1);
    EXPECT_DOUBLE_EQ(sizeOf("501"), sizeOf("503"));
    EXPECT_DOUBLE_EQ(sizeOf("501") - sizeOf("504"), 30 - 24);
    scenes::hideOverlay();
}

// The overlay opens with its title and its four tabs in place: no entrance plays over them.
TEST_F(RankRequests, TheListsOpenWithTheirTitleAndTabsInPlace) {
    activityScenes::rank.show();
    // Three frames are only 150 ms, so an entrance that kept the title or the tabs away for longer
    // would be caught here.
    for (int frame = 0; frame < 3; ++frame) engine::step(50ms);
    const auto items = inspect::visibleItems();
    for (const auto* name : {"text_title_rank", "战力榜", "杀敌榜", "联盟榜", "灵兽榜"}) {
        // Only the end of the name is compared, so an item whose name has something in front of
        // these words still matches.
        EXPECT_TRUE(std::ranges::any_of(items, [&](const auto& item) { return item.name.ends_with(name); })) << name;
    }
    scenes::hideOverlay();
}

}  // namespace
