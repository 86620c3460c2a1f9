/*
 * Checks that the shipped configuration tables agree with each other and with the picture files.
 * Which columns are keys, sequences, references, awards or pictures is listed in tableRules; the
 * helpers turn a table into rows, a column into cells, and cells into a set of texts that can be
 * compared across tables. A rule whose column occurs in no row fails, so a renamed column cannot
 * silently switch a check off.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "base/json.h"
#include "core/enums/goods.h"
#include "core/tables/getSettingMod.h"
#include "platform/folders.h"
#include "tableRules.h"

namespace {

using enums::goodsType;
using tableRules::Column;

// A table holds its rows either directly or in groups; both come out as one flat list. A table
// that cannot be loaded gives no rows, which the callers have to notice.
std::vector<Value> rowsOf(const std::string& table) {
    std::vector<Value> rows;
    const auto content = getSettingMod::getTable(table);
    if (!content) return rows;
    for (const Value* entry : record::detail::itemsOf(*content)) {
        if (entry->isMap()) rows.push_back(*entry);
        rows.insert(rows.end(), entry->items().begin(), entry->items().end());
    }
    return rows;
}

// Follows a dotted path one step at a time: "A.B" reads A from the row and then B from the result.
// A text that begins with a bracket is decoded as a JSON list, and stays a text when that fails.
Value cellOf(const Value& row, std::string_view path) {
    const auto dot = path.find('.');
    if (dot != std::string_view::npos) return cellOf(row[path.substr(0, dot)], path.substr(dot + 1));
    const Value& cell = row[path];
    return cell.asText().starts_with('[') ? json::decode(cell.asText()).value_or(cell) : cell;
}

std::string nameOf(const Column& column) {
    return column.table + "." + column.path;
}

/// Fails for a column that no row has, so that a misspelt rule cannot pass.
std::vector<Value> cellsOf(const Column& column) {
    std::vector<Value> cells;
    for (const auto& row : rowsOf(column.table)) {
        if (auto cell = cellOf(row, column.path); !cell.isAbsent()) cells.push_back(std::move(cell));
    }
    EXPECT_FALSE(cells.empty()) << nameOf(column) << " is in no row";
    return cells;
}

// Everything is compared as text, so the number 12 in one table matches "12" in another. A list
// adds each of its items, and repeated values merge, which KeysAreUnique relies on.
std::set<std::string> valuesOf(const Column& column) {
    std::set<std::string> values;
    for (const auto& cell : cellsOf(column)) {
        if (cell.isNumber() || cell.isText()) values.insert(cell.asText());
        for (const auto& item : cell.items()) values.insert(item.asText());
    }
    return values;
}

// Tells goods that are a mere amount from those that have a row of their own. The ranges include
// both ends and depend on the order of the enumerators, so a new kind placed between them counts
// as an amount.
bool isAmount(goodsType type) {
    const auto within = [type](goodsType first, goodsType last) { return type >= first && type <= last; };
    return within(goodsType::EXP, goodsType::TIANDAO_EXP) || within(goodsType::CRYSTAL, goodsType::MITHRIL) ||
           within(goodsType::ALLIANCE_EXP, goodsType::ALLIANCE_BILL);
}

// Disciples are looked up directly. For other goods the row of TcItemType says which table holds
// them and which column is the key, so the lookup takes two steps.
Value itemRow(const Value& type, const Value& id) {
    using getSettingMod::getElementInGSettingTable;
    if (type == Value(goodsType::DISCIPLE)) return getElementInGSettingTable("TcDisciple", "Id", id);
    const Value& kind = getElementInGSettingTable("TcItemType", "ItemType", type);
    return getElementInGSettingTable(kind["CfgTable"].asText(), kind["KeyName"].asText(), id);
}

// An award is a list of type, id and count, and lists of awards may be nested to any depth. A list
// whose first entry is no number is taken apart: [[a,0,5],[b,7,1]] is checked as two awards.
void checkAwards(const Value& awards, const std::string& where) {
    if (!awards.at(0).isNumber()) {
        for (const auto& nested : awards.items()) checkAwards(nested, where);
        return;
    }
    // An amount has no row to name, so its id must be 0.
    const bool exists = isAmount(record::read<goodsType>(awards.at(0))) ? awards.at(1) == Value(0)
                                                                        : itemRow(awards.at(0), awards.at(1)).isMap();
    EXPECT_TRUE(exists && awards.at(2).asNumber() > 0) << where << " awards " << json::encode(awards);
}

TEST(TableConsistency, EveryModuleLoadsAndHoldsRows) {
    int modules = 0;
    for (const auto& file : std::filesystem::directory_iterator(folders::resource("config/settings"))) {
        const auto table = getSettingMod::getTable(file.path().stem());
        EXPECT_TRUE(table && table->size() > 0) << file.path().stem();
        ++modules;
    }
    // Without this an empty folder would pass, as the loop would check nothing.
    EXPECT_GT(modules, 0);
}

TEST(TableConsistency, KeysAreUnique) {
    for (const auto& key : tableRules::uniqueKeys) {
        // Five rows of which two share an id give four values, and a row without the key also
        // leaves the set too small.
        EXPECT_EQ(valuesOf(key).size(), rowsOf(key.table).size()) << nameOf(key);
    }
}

TEST(TableConsistency, SequencesHaveNoGaps) {
    for (const auto& [column, first, within] : tableRules::sequences) {
        std::map<std::string, int> seen;
        for (const auto& row : rowsOf(column.table)) {
            // Counts separately for each value of the grouping column: with first = 1 the rows of
            // a group must read 1, 2, 3 in table order. A missing cell reads as -1 and fails.
            EXPECT_EQ(cellOf(row, column.path).asInt(-1), first + seen[row[within].asText()]++) << nameOf(column);
        }
        EXPECT_FALSE(seen.empty()) << column.table;
    }
}

TEST(TableConsistency, EveryIdNamesARow) {
    for (const auto& [from, to] : tableRules::references) {
        const auto known = valuesOf(to);
        for (const auto& id : valuesOf(from)) {
            // An id of 0 means that nothing is named.
            EXPECT_TRUE(id == "0" || known.contains(id)) << nameOf(from) << " names " << id;
        }
    }
}

TEST(TableConsistency, EveryAwardNamesGoodsThatExist) {
    for (const auto& column : tableRules::awards) {
        for (const auto& cell : cellsOf(column)) checkAwards(cell, nameOf(column));
    }
    checkAwards(getSettingMod::getEnvValue("AllianceMailAttachment"), "AllianceMailAttachment");
}

TEST(TableConsistency, WhatIsSoldOrMadeHasAPrice) {
    for (const char* table : {"TcShopGoods", "TcItemFactory"}) {
        for (const auto& row : rowsOf(table)) {
            const Value item = itemRow(row["ItemType"], row["ItemId"]);
            // An item that has no row fails here too, because its missing price reads as 0.
            EXPECT_GT(item["Price"].asInt(), 0) << table << " lists " << json::encode(row);
        }
    }
}

TEST(TableConsistency, EveryPictureExists) {
    std::string unpainted;
    for (const auto& [column, pattern] : tableRules::pictures) {
        const std::filesystem::path path = folders::resource("assets/unpack/" + pattern);
        // A missing folder is only noted, so the other patterns are still checked; a missing file
        // in an existing folder is a failure.
        if (!std::filesystem::exists(path.parent_path())) {
            unpainted += " " + pattern;
            continue;
        }
        for (const auto& value : valuesOf(column)) {
            std::string key = value;
            // The cast matters because tolower is undefined for negative values, which a plain
            // char can hold for bytes above 127.
            for (char& letter : key) letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
            const auto file = path.parent_path() / fmt::format(fmt::runtime(path.filename().string()), key);
            EXPECT_TRUE(std::filesystem::exists(file)) << nameOf(column) << " names " << file;
        }
    }
    // Reports the test as skipped when some folders were absent, so that it does not look fully
    // checked, but never hides a real failure.
    if (!unpainted.empty() && !HasFailure()) GTEST_SKIP() << "the catalogue has no folder for" << unpainted;
}

}  // namespace
