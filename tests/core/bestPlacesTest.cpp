// A ranking whose places come in any order keeps its best places, and nothing else of the answer changes.
#include "core/net/bestPlaces.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "base/base64.h"
#include "base/gzip.h"
#include "base/rc4.h"
#include "core/net/wire.h"

namespace {

const std::vector<std::string_view> lists{"RoleRankList", "AllianceRankList"};

std::string kept(std::string_view text, std::size_t places) {
    return bestPlaces::keep(text, lists, "Rank", places);
}

TEST(BestPlaces, KeepTheLowestPlacesInOrder) {
    const std::pair<const char*, const char*> cases[] = {
        // Places in any order; equal ones, and rows without one, in the order they came.
        {R"({"RoleRankList":[{"Rank":3},{"Rank":1},{"Rank":2,"N":"a"},{"Rank":"2"},{"N":1}]})",
         R"({"RoleRankList":[{"Rank":1},{"Rank":2,"N":"a"},{"Rank":"2"}]})"},
        {R"({"Stat":0, "RoleRankList" : [ {"Name":"[{\"Rank\":0}]","Rank":5} , {"Rank":4} ] ,"X":[3,2,1]})",
         R"({"Stat":0, "RoleRankList" : [{"Rank":4},{"Name":"[{\"Rank\":0}]","Rank":5}] ,"X":[3,2,1]})"},
        {R"({"AllianceRankList":[{"Rank":9},{"Rank":8},{"Rank":7},{"Rank":6}],"RoleRankList":[]})",
         R"({"AllianceRankList":[{"Rank":6},{"Rank":7},{"Rank":8}],"RoleRankList":[]})"},
        // Other lists, and a text that is broken or no map, stay as they came.
        {R"({"Other":[{"Rank":3},{"Rank":1}],"RoleRankList":{"Rank":1}})",
         R"({"Other":[{"Rank":3},{"Rank":1}],"RoleRankList":{"Rank":1}})"},
        {R"({"RoleRankList":[{"Rank":3},{"Rank":1})", R"({"RoleRankList":[{"Rank":3},{"Rank":1})"},
        {R"([{"Rank":3}])", R"([{"Rank":3}])"},
        {"", ""},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(kept(text, 3), expected) << text;
}

TEST(BestPlaces, ARankingOnTheWireKeepsItsBestRowsWhereverTheyCome) {
    std::string rows;
    for (int place = 5000; place >= 1; --place) {
        rows += fmt::format(R"({}{{"Rank":{},"Name":"n{}"}})", place < 5000 ? "," : "", place, place);
    }
    const std::string text = R"({"Stat":0,"RoleRankList":[)" + rows + R"(],"AllianceRankList":[)" + rows + "]}";
    const wire::Form release{.release = true, .sessionKey = "Key"};
    for (const int action : {12504, 12507}) {
        const auto body = base64::encode(rc4::crypt(release.sessionKey, gzip::compress(text)));
        for (const auto& answer :
             {wire::decodeReply(release, action, body), wire::decodeReply({.release = false}, action, text)}) {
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
    const auto other = wire::decodeReply({.release = false}, 20012, text);
    ASSERT_TRUE(other);
    EXPECT_EQ((*other)["RoleRankList"].items().front()["Rank"].asInt(), 5000);
}

}  // namespace
