#include "base/record.h"

#include <gtest/gtest.h>

#include "base/json.h"

namespace {

enum class Kind { none, box = 2 };

struct Entry {
    std::string Id;
    Kind Type{};
    std::int64_t Count = 7;
    std::optional<int> Level;
};
RECORD(Entry, Id, Type, Count, Level)

struct Bag : Entry {
    Rows<Entry> Items;
    std::map<int, std::vector<int>> Queues;
    std::array<int, 3> Cost{};
    bool default_ = false;
};
RECORD_EXTENDS(Bag, Entry, Items, Queues, Cost, default_)

template <class T>
std::string roundTrip(std::string_view text) {
    return json::encode(record::write(record::read<T>(json::decode(text).value())));
}

TEST(Record, ReadsWhatItCanAndKeepsTheDefaultsOfTheRest) {
    const std::pair<const char*, const char*> cases[] = {
        {R"({"Id":"a","Type":2,"Count":3,"Level":0})", R"({"Count":3,"Id":"a","Level":0,"Type":2})"},
        {R"({"Id":12,"Type":"2","Count":"30"})", R"({"Count":30,"Id":"12","Type":2})"},
        {R"({"Id":[],"Type":{},"Count":"many","Level":"x"})", R"({"Count":7,"Id":"","Type":0})"},
        {R"({"Count":1e300,"Level":-1e300})", R"({"Count":9007199254740992,"Id":"","Level":-2147483647,"Type":0})"},
        {"5", R"({"Count":7,"Id":"","Type":0})"},
    };
    for (const auto& [input, expected] : cases) EXPECT_EQ(roundTrip<Entry>(input), expected) << input;
}

TEST(Record, TakesListsAndMapsForEachOther) {
    const auto bag = record::read<Bag>(*json::decode(
        R"({"Id":"b","Items":{"10":{"Id":"y"},"2":{"Id":"x"},"3":4},"Queues":[[1],{}],"Cost":[1,2,3,4],"default":1})"));
    EXPECT_EQ(bag.Id, "b");
    ASSERT_EQ(bag.Items.size(), 2u);
    EXPECT_EQ(bag.Items[0]->Id, "x");
    EXPECT_EQ(bag.Queues, (std::map<int, std::vector<int>>{{1, {1}}, {2, {}}}));
    EXPECT_EQ(bag.Cost, (std::array{1, 2, 3}));
    EXPECT_TRUE(record::field(bag, "default").asBool());
    EXPECT_THROW((void)findRow(bag.Items, &Entry::Id, "z")->Count, std::logic_error);
}

TEST(Json, RefusesMalformedAndVeryDeepTexts) {
    for (const std::string& text : {std::string(), std::string("{\"a\":"), std::string("[1] x"),
                                    std::string(100000, '[') + std::string(100000, ']')}) {
        EXPECT_FALSE(json::decode(text));
    }
    EXPECT_EQ(json::encode(Value{{"a", Value::list({1.5, "江", true})}, {"b", nullptr}}), R"({"a":[1.5,"江",true]})");
}

}  // namespace
