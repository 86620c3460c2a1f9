// A ranking whose places come in any order keeps its best places, and nothing else of the answer changes.
#include "core/net/bestPlaces.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "base/base64.h"
#include "base/gzip.h"
#include "base/rc4.h"
#include "core/net/wire.h"
#include "game/dungeon/model/actions.h"

namespace {

const std::vector<std::string_view> lists{"RoleRankList", "AllianceRankList"};

std::optional<std::string> kept(std::string_view text, std::size_t places) {
    return bestPlaces::keep(text, {.lists = lists, .placeKey = "Rank", .kept = places});
}

/// The same text handed over in pieces of `size` bytes.
std::optional<std::string> keptInPieces(std::string_view text, std::size_t places, std::size_t size) {
    std::string handed;
    bestPlaces::Picker picker({.lists = lists, .placeKey = "Rank", .kept = places},
                              [&](std::string_view piece) { handed += piece; });
    for (std::size_t at = 0; at < text.size(); at += size) picker.feed(text.substr(at, size));
    return picker.finish() ? std::optional(handed) : std::nullopt;
}

const wire::Form release{.release = true, .sessionKey = "Key"};
const wire::Form development{.release = false};

/// The two boss actions whose replies bring the rankings, by id with their declared policies.
const std::pair<int, net::Policy> rankingActions[] = {
    {dungeonActions::bossFightData.id, dungeonActions::bossFightData.policy},
    {dungeonActions::bossRanks.id, dungeonActions::bossRanks.policy},
};
const net::Policy& ranks = dungeonActions::bossRanks.policy;

std::string releaseBody(std::string_view text) {
    return base64::encode(rc4::crypt(release.sessionKey, gzip::compress(text)));
}

// Three places are kept in each case; a list is narrowed to its best once it holds twice as many, so the longer
// cases also pass through that.
TEST(BestPlaces, KeepTheLowestPlacesInOrder) {
    const std::pair<const char*, std::optional<std::string>> cases[] = {
        // Places in any order; equal ones, and rows without one, in the order they came.
        {R"({"RoleRankList":[{"Rank":3},{"Rank":1},{"Rank":2,"N":"a"},{"Rank":"2"},{"N":1}]})",
         R"({"RoleRankList":[{"Rank":1},{"Rank":2,"N":"a"},{"Rank":"2"}]})"},
        {R"({"Stat":0, "RoleRankList" : [ {"Name":"[{\"Rank\":0}]","Rank":5} , {"Rank":4} ] ,"X":[3,2,1]})",
         R"({"Stat":0, "RoleRankList" : [{"Rank":4},{"Name":"[{\"Rank\":0}]","Rank":5}] ,"X":[3,2,1]})"},
        {R"({"AllianceRankList":[{"Rank":9},{"Rank":8},{"Rank":7},{"Rank":6}],"RoleRankList":[]})",
         R"({"AllianceRankList":[{"Rank":6},{"Rank":7},{"Rank":8}],"RoleRankList":[]})"},
        // A tie at the last place kept: the first of them stays, whenever the others come.
        {R"({"RoleRankList":[{"Rank":3,"N":"a"},{"Rank":9},{"Rank":1},{"Rank":3,"N":"b"},{"Rank":8},{"Rank":7},)"
         R"({"Rank":2},{"Rank":3,"N":"c"},{"Rank":3,"N":"d"},{"Rank":4}]})",
         R"({"RoleRankList":[{"Rank":1},{"Rank":2},{"Rank":3,"N":"a"}]})"},
        // A place missing, or no number, comes after every place; a key of that name within the row does not count.
        {R"({"RoleRankList":[{"Rank":"x"},{"Rank":null},{"N":{"Rank":0}},{"Rank":"nan"},{"Rank":[1]},{"Rank":5},)"
         R"({"Rank":true},"Rank",7]})",
         R"({"RoleRankList":[{"Rank":5},{"Rank":"x"},{"Rank":null}]})"},
        // "nan" reads as a number, but one that no place is less or more than: it has none.
        {R"({"RoleRankList":[{"Rank":1},{"Rank":"nan"},{"Rank":2},{"Rank":3},{"Rank":4},{"Rank":5}]})",
         R"({"RoleRankList":[{"Rank":1},{"Rank":2},{"Rank":3}]})"},
        {R"({"RoleRankList":[{"N":"Rank","Rank":"1e1"},{"Rank": 2.5},{"Rank":-1},{"Rank":"3"}]})",
         R"({"RoleRankList":[{"Rank":-1},{"Rank": 2.5},{"Rank":"3"}]})"},
        // Other lists, and a text that is no map, stay as they came.
        {R"({"Other":[{"Rank":3},{"Rank":1}],"RoleRankList":{"Rank":1}})",
         R"({"Other":[{"Rank":3},{"Rank":1}],"RoleRankList":{"Rank":1}})"},
        {R"([{"Rank":3}])", R"([{"Rank":3}])"},
        {"", ""},
        // A ranking's list that is damaged, or cut short, mid-row or between rows, is refused.
        {R"({"RoleRankList":[{"Rank":3},{"Rank":1})", std::nullopt},
        {R"({"RoleRankList":[{"Rank":3},{"Rank":1,"Name":"a)", std::nullopt},
        {R"({"RoleRankList":[{"Rank":3} {"Rank":1}]})", std::nullopt},
        {R"({"RoleRankList":[{"Rank":3},]})", std::nullopt},
        {R"({"RoleRankList":[,{"Rank":3}]})", std::nullopt},
    };
    for (const auto& [text, expected] : cases) {
        EXPECT_EQ(kept(text, 3), expected) << text;
        // However the text is split, as inflating hands it over.
        for (const std::size_t size : {1, 2, 3, 5, 7, 16}) EXPECT_EQ(keptInPieces(text, 3, size), expected) << text;
    }
}

TEST(BestPlaces, ARankingOnTheWireKeepsItsBestRowsWhereverTheyCome) {
    std::string rows;
    for (int place = 5000; place >= 1; --place) {
        rows += fmt::format(R"({}{{"Rank":{},"Name":"n{}"}})", place < 5000 ? "," : "", place, place);
    }
    const std::string text = R"({"Stat":0,"RoleRankList":[)" + rows + R"(],"AllianceRankList":[)" + rows + "]}";
    for (const auto& [action, policy] : rankingActions) {
        const auto body = releaseBody(text);
        for (const auto& answer :
             {wire::decodeReply(release, action, body, policy), wire::decodeReply(development, action, text, policy)}) {
            ASSERT_TRUE(answer) << action;
            for (const char* list : {"RoleRankList", "AllianceRankList"}) {
                const auto& ranking = (*answer)[list];
                ASSERT_EQ(ranking.items().size(), 2000U) << list;
                EXPECT_EQ(ranking.items().front()["Name"].asText(), "n1") << list;
                EXPECT_EQ(ranking.items().back()["Rank"].asInt(), 2000) << list;
            }
        }
    }
    // Any other answer keeps the first rows of a list, as they came.
    const auto other = wire::decodeReply(development, 20012, text);
    ASSERT_TRUE(other);
    EXPECT_EQ((*other)["RoleRankList"].items().front()["Rank"].asInt(), 5000);

    // A ranking cut short, mid-row, is refused however it comes.
    const std::string cut = text.substr(0, text.find(R"("Name":"n4000")") + 10);
    EXPECT_FALSE(wire::decodeReply(release, 12507, releaseBody(cut), ranks));
    EXPECT_FALSE(wire::decodeReply(development, 12507, cut, ranks));
}

// Rows longer than any real one are not held as they came, yet decode to what they would as the first rows of any
// answer: cut, or refused, as that answer is.
TEST(BestPlaces, ALongRowDecodesAsInAnyAnswer) {
    const std::string longText(100'000, 'x');
    std::string manyItems;
    for (int item = 0; item < 30'000; ++item) manyItems += fmt::format("{}[{},{}]", item ? "," : "", item, item);
    // Lists each within a list's bound, which spend the whole answer's entries.
    std::string pairs;
    for (int item = 0; item < 2000; ++item) pairs += fmt::format("{}[{},{}]", item ? "," : "", item, item);
    std::string manyLists;
    for (int list = 0; list < 20; ++list) manyLists += fmt::format(R"(,"L{}":[{}])", list, pairs);
    std::string deep;
    for (int depth = 0; depth < 70; ++depth) deep += '[';
    deep += std::string(70, ']');
    const std::string longRun(70'000, '7');
    const struct {
        std::string rows;
        bool refused;
    } cases[] = {
        {R"({"Rank":1,"Name":")" + longText + R"("},{"Rank":2,"Name":"b"})", false},
        {R"({"Rank":1,"List":[)" + manyItems + R"(],"Name":"a"},{"Rank":2,"List":[)" + manyItems + "]}", false},
        {R"({"Rank":1,"Name":")" + longText + R"(","Deep":)" + deep + "}", true},
        {R"({"Rank":1,"Name":")" + longText + R"(","Count":)" + longRun + "}", true},
        {R"({"Rank":1,"List":[)" + manyItems + R"(],"Deep":)" + deep + "}", true},
        // Past the whole answer's bounds, what would be refused is only passed over.
        {R"({"Rank":1)" + manyLists + R"(,"Deep":)" + deep + "}", false},
        {'"' + longText + R"(",)" + longRun, true},
    };
    for (const auto& [rows, refused] : cases) {
        // In place order already, so that the ranking keeps them as they came.
        const std::string text = R"({"Stat":0,"RoleRankList":[)" + rows + "]}";
        const auto ordinary = wire::decodeReply(development, 20012, text);
        EXPECT_EQ(!ordinary, refused) << rows.substr(0, 60);
        EXPECT_EQ(wire::decodeReply(development, 12507, text, ranks), ordinary) << rows.substr(0, 60);
        EXPECT_EQ(wire::decodeReply(release, 12507, releaseBody(text), ranks), ordinary) << rows.substr(0, 60);
    }

    // What would be refused in a row that is not kept costs the answer nothing.
    std::string beaten = R"({"Stat":0,"RoleRankList":[{"Rank":9999,"Name":")" + longText + R"(","Deep":)" + deep + "}";
    for (int place = 1; place <= 2000; ++place) beaten += fmt::format(R"(,{{"Rank":{}}})", place);
    beaten += "]}";
    for (const auto& [action, policy] : rankingActions) {
        const auto answer = wire::decodeReply(development, action, beaten, policy);
        ASSERT_TRUE(answer);
        ASSERT_EQ((*answer)["RoleRankList"].size(), 2000U);
        EXPECT_EQ((*answer)["RoleRankList"].at(1999)["Rank"].asInt(), 2000);
    }
}

}  // namespace
