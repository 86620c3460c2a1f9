/*
 * Checks how JSON text becomes values and records, and how a bounded reader keeps the beginning of
 * a large text without building the rest. Records are tested by reading loosely typed input and
 * writing it back, which shows conversions and defaults at once. The bounds are tested on a table
 * of small cases, on generated texts compared with a simple model, and on very large input.
 * Bounded texts are also fed in pieces, since the cuts must not affect the result.
 */
#include "base/record.h"

#include <gtest/gtest.h>

#include <functional>

#include "base/json.h"

namespace {

enum class Kind { none, box = 2 };

struct Entry {
    std::string Id;
    Kind Type{};
    // The default is not zero, so a field that kept its default can be told from one that was read
    // as 0.
    std::int64_t Count = 7;
    std::optional<int> Level;
};
RECORD(Entry, Id, Type, Count, Level)

struct Bag : Entry {
    Rows<Entry> Items;
    std::map<int, std::vector<int>> Queues;
    std::array<int, 3> Cost{};
    // The underscore avoids the C++ keyword; the field is read from and looked up under "default".
    bool default_ = false;
};
RECORD_EXTENDS(Bag, Entry, Items, Queues, Cost, default_)

template <class T>
std::string roundTrip(std::string_view text) {
    // Decodes the text, reads it as a T and encodes the record again. Malformed JSON throws here,
    // through value(), so callers must pass valid text.
    return json::encode(record::write(record::read<T>(json::decode(text).value())));
}

TEST(Record, ReadsWhatItCanAndKeepsTheDefaultsOfTheRest) {
    // Numbers and texts convert into each other, and a value that cannot be converted leaves the
    // default, as "many" leaves Count at 7. Numbers out of range are clamped: 1e300 becomes 2^53
    // for Count and -1e300 becomes -2147483647 for Level. An optional without a value is not
    // written, which is why Level is missing from some results. Input that is no map, such as 5,
    // gives a record of defaults.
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
    // Items given as a map are ordered by number, so "2" comes before "10", and the entry 4 is
    // dropped because it is no map. Queues given as a list gets keys from 1, and the fourth Cost
    // has no place in the array.
    const auto bag = record::read<Bag>(*json::decode(
        R"({"Id":"b","Items":{"10":{"Id":"y"},"2":{"Id":"x"},"3":4},"Queues":[[1],{}],"Cost":[1,2,3,4],"default":1})"));
    EXPECT_EQ(bag.Id, "b");
    ASSERT_EQ(bag.Items.size(), 2u);
    EXPECT_EQ(bag.Items[0]->Id, "x");
    EXPECT_EQ(bag.Queues, (std::map<int, std::vector<int>>{{1, {1}}, {2, {}}}));
    EXPECT_EQ(bag.Cost, (std::array{1, 2, 3}));
    EXPECT_TRUE(record::field(bag, "default").asBool());
    // A search without a match can be held without harm; it throws only when a field is reached
    // through it.
    EXPECT_THROW((void)findRow(bag.Items, &Entry::Id, "z")->Count, std::logic_error);
}

TEST(Json, RefusesMalformedAndVeryDeepTexts) {
    for (const std::string& text : {std::string(), std::string("{\"a\":"), std::string("[1] x"),
                                    std::string(100000, '[') + std::string(100000, ']')}) {
        EXPECT_FALSE(json::decode(text));
    }
    // A field set to null is left out of the encoded map.
    EXPECT_EQ(json::encode(Value{{"a", Value::list({1.5, "江", true})}, {"b", nullptr}}), R"({"a":[1.5,"江",true]})");
}

// What lies beyond a bound is passed over: brackets, commas and quotes inside its texts neither end nor open anything.
TEST(Json, ABoundedDecodingKeepsTheFirstEntriesAndBytes) {
    const struct {
        std::string_view text;
        json::Bounds bounds;
        std::optional<std::string_view> kept;
    } cases[] = {
        {R"([1,2,3,4,5])", {.items = 3}, R"([1,2,3])"},
        {R"([1,2,3])", {.items = 3}, R"([1,2,3])"},
        {R"([[1,2,3],[4,5,6],7])", {.items = 2}, R"([[1,2],[4,5]])"},
        {R"([1,"],\"[{",[2,[3,"}"]],{"a":"]"},4])", {.items = 2}, R"([1,"],\"[{"])"},
        {R"({"c":1,"a":[1,2,3],"b":"x"})", {.items = 2}, R"({"a":[1,2],"c":1})"},
        {R"({"a":[],"b":{}})", {.items = 1}, R"({"a":[]})"},
        {R"(["abcdef","ab"])", {.textBytes = 3}, R"(["abc","ab"])"},
        {R"({"abcdef":"江湖"})", {.textBytes = 4}, R"({"abcd":"江"})"},
        {R"(["a\n\u00e9z"])", {.textBytes = 7}, R"(["a\n"])"},
        {R"(["\ud83d\ude00x"])", {.textBytes = 11}, R"([""])"},
        {R"(["\ud83d\ude00x"])", {.textBytes = 12}, R"(["😀"])"},
        {R"(["a\\"])", {.textBytes = 2}, R"(["a"])"},
        // The whole is bounded across all depths: once it is full, a list or map keeps no further entry.
        {R"([[1,2],[3,4],[5,6]])", {.entries = 4}, R"([[1,2],[]])"},
        {R"([[1,2],[3,4],[5,6]])", {.items = 2, .entries = 5}, R"([[1,2],[3]])"},
        {R"({"a":[1,2,3],"b":[4]})", {.entries = 3}, R"({"a":[1,2]})"},
        {R"([[],{},[[1]]])", {.entries = 3}, R"([[],{}])"},
        {R"(["abc","def","ghi"])", {.bytes = 8}, R"(["abc","def"])"},
        {R"([["abc"],["def"]])", {.bytes = 9}, R"([["abc"],[]])"},
        // A number or word no longer than a text may be.
        {R"([1,1234,true])", {.textBytes = 4}, R"([1,1234,true])"},
        {R"([1,12345])", {.textBytes = 4}, std::nullopt},
        {R"({"a":      1})", {.textBytes = 4}, std::nullopt},
        // Only what is kept is read.
        {R"([1,2,[x,}])", {.items = 2}, R"([1,2])"},
        {R"([1,2,[)", {.items = 2}, std::nullopt},
        {R"([1,x,3])", {.items = 2}, std::nullopt},
        {R"([1,2)", {.items = 5}, std::nullopt},
        {R"(["abc)", {.textBytes = 2}, std::nullopt},
    };
    // Maps are compared in their encoded form, with keys in order, although the first entries are
    // chosen in the order of the text: {"c":1,"a":…,"b":…} keeps "c" and "a".
    for (const auto& [text, bounds, kept] : cases) {
        const auto decoded = json::decode(text, bounds);
        EXPECT_EQ(decoded.has_value(), kept.has_value()) << text;
        if (decoded && kept) {
            EXPECT_EQ(json::encode(*decoded), *kept) << text;
        }
        // The same however the text is cut into pieces: an escape, a character or a text may be split between them.
        for (std::size_t pieceSize = 1; pieceSize < text.size(); ++pieceSize) {
            json::Reader reader(bounds);
            for (std::size_t at = 0; at < text.size(); at += pieceSize) reader.feed(text.substr(at, pieceSize));
            EXPECT_EQ(std::move(reader).finish(), decoded) << text << " in pieces of " << pieceSize;
        }
    }
    const std::string deep = std::string(100000, '[') + std::string(100000, ']');
    // Each list holds a single entry, so nothing is passed over and the limit on depth must still
    // stop the reader.
    EXPECT_FALSE(json::decode(deep, {.items = 1}));
}

/// The value with each list and map held to its first `items` entries (the encoder writes keys in order).
Value firstEntries(const Value& value, std::size_t items) {
    // The bound applies anew at each level: with two items, [[1,2,3],4,5] becomes [[1,2],4].
    if (value.isList()) {
        Value kept = Value::list();
        for (std::size_t index = 0; index < std::min(items, value.size()); ++index) {
            kept.push(firstEntries(value.at(index), items));
        }
        return kept;
    }
    if (!value.isMap()) return value;
    Value kept = Value::map();
    for (const auto& [key, field] : value.fields()) {
        if (kept.size() == items) break;
        kept[key] = firstEntries(field, items);
    }
    return kept;
}

// What is passed over is read a block at a time: texts full of brackets, quotes and backslashes, at every place
// against the blocks and the pieces, neither open nor close anything.
TEST(Json, WhatIsPassedOverEndsAtItsOwnClosingBracket) {
    const std::string_view tricky[] = {"]", "}", "[{", "\\", "\"", "\\\"]", "\\]", "a,b", "江湖", "\n"};
    // The fixed seed makes each run build the same texts, so a failure can be repeated. The
    // unsigned arithmetic may wrap, and the lowest eight bits are dropped because they repeat
    // soonest in such a generator.
    std::uint32_t seed = 7;
    const auto next = [&](std::uint32_t range) {
        seed = seed * 1664525 + 1013904223;
        return (seed >> 8) % range;
    };
    const auto textOf = [&] {
        std::string text;
        for (std::uint32_t part = next(5); part-- > 0;)
            text += next(3) == 0 ? "abcdefgh" : tricky[next(std::size(tricky))];
        return text;
    };
    // A std::function is needed because the lambda calls itself for nested values.
    std::function<Value(int)> valueOf = [&](int depth) -> Value {
        // Beyond depth 3 only the three plain kinds can be drawn, which ends the recursion.
        // Otherwise a map is twice as likely as a list, since 4 and 5 both fall to the default.
        switch (depth > 3 ? next(3) : next(6)) {
            case 0:
                return static_cast<int>(next(1000));
            case 1:
                return textOf();
            case 2:
                return next(2) == 0;
            case 3: {
                Value list = Value::list();
                for (std::uint32_t item = next(6); item-- > 0;) list.push(valueOf(depth + 1));
                return list;
            }
            default: {
                Value map = Value::map();
                // The field's number, a single digit at the end of its key, keeps the keys of one
                // map distinct whatever texts are drawn.
                for (std::uint32_t field = next(6); field-- > 0;)
                    map[textOf() + std::to_string(field)] = valueOf(depth + 1);
                return map;
            }
        }
    };
    for (int round = 0; round < 200; ++round) {
        Value rows = Value::list();
        for (std::uint32_t row = 3 + next(40); row-- > 0;) rows.push(valueOf(0));
        // "Tail" follows the rows, so a reader that stopped passing over too early or too late
        // would spoil it or lose it whenever two or more items are kept.
        const Value whole{{"Rows", rows}, {"Tail", Value::list({textOf(), valueOf(2)})}};
        const std::string text = json::encode(whole);
        const std::size_t items = 1 + next(4);
        const std::size_t pieceSize = 1 + next(200);
        json::Reader reader({.items = items});
        for (std::size_t at = 0; at < text.size(); at += pieceSize)
            reader.feed(std::string_view(text).substr(at, pieceSize));
        EXPECT_EQ(std::move(reader).finish(), firstEntries(whole, items)) << text << " in pieces of " << pieceSize;
    }
}

TEST(Json, AHugeListOrTextIsCutBeforeItIsBuilt) {
    std::string list = "[";
    for (int item = 0; item < 200'000; ++item) list += R"({"Name":"r","Award":[[12,500,1]]},)";
    // The last row left a comma, which the closing bracket replaces.
    list.back() = ']';
    const auto rows = json::decode(list, {.items = 100});
    ASSERT_TRUE(rows);
    EXPECT_EQ(rows->size(), 100u);
    EXPECT_EQ(rows->at(99), (Value{{"Name", "r"}, {"Award", Value::list({Value::list({12, 500, 1})})}}));
    const auto text = json::decode(R"({"Name":")" + std::string(4 << 20, 'x') + R"("})", {.textBytes = 32});
    ASSERT_TRUE(text);
    EXPECT_EQ((*text)["Name"].asText(), std::string(32, 'x'));
}

}  // namespace
