/*
 * Patches a table in place from an overlay whose keys address rows. Each key is split at its
 * underscores and turned into a list of row numbers, and the value's entry at position i goes to
 * the i-th number. Lists and keyed maps then take separate paths, because only a list has to grow
 * and shrink.
 */
#include "core/tables/overlay.h"

#include <charconv>

#include "core/common/text.h"

namespace tables {
namespace {

constexpr int maxRowNumber = 100'000;

/// No numbers at all when one of the texts is not a row number.
std::vector<int> parseRowNumbers(const std::vector<std::string>& texts) {
    std::vector<int> numbers;
    for (const auto& text : texts) {
        int number = 0;
        const char* end = text.data() + text.size();
        // Parsing stops at the first character that is no digit, so `7x` fails the end test. Empty
        // or overflowing text leaves `number` at 0 and fails the range test, whose upper bound
        // also limits how far a list can grow.
        if (std::from_chars(text.data(), end, number).ptr != end || number < 1 || number > maxRowNumber) return {};
        numbers.push_back(number);
    }
    return numbers;
}

std::vector<int> addressedRows(const std::vector<std::string>& parts) {
    if (parts.front() == "M") return parseRowNumbers({parts.begin() + 1, parts.end()});
    if (parts.front() != "MM" || parts.size() < 2) return {};

    const auto bounds = parseRowNumbers(common::split(parts[1], "~"));
    std::vector<int> numbers;
    if (bounds.size() == 2) {
        // `MM_2~4` gives 2, 3, 4; reversed bounds give no rows.
        for (int number = bounds[0]; number <= bounds[1]; ++number) numbers.push_back(number);
    }
    return numbers;
}

void replaceRows(Value::List& rows, const std::vector<int>& numbers, const Value& replacements) {
    for (std::size_t i = 0; i < numbers.size(); ++i) {
        const auto number = static_cast<std::size_t>(numbers[i]);
        // Row 7 of a five-row list makes row 6 an absent entry. Gaps stay, so that later rows keep
        // their numbers; only absent entries at the end are dropped.
        if (rows.size() < number) rows.resize(number);
        rows[number - 1] = replacements.at(i);
    }
    while (!rows.empty() && rows.back().isAbsent()) rows.pop_back();
}

/// A table keyed by a column holds its entries under the number as text.
void replaceEntries(Value& table, const std::vector<int>& numbers, const Value& replacements) {
    for (std::size_t i = 0; i < numbers.size(); ++i) {
        const auto key = std::to_string(numbers[i]);
        const Value& replacement = replacements.at(i);
        if (replacement.isAbsent()) {
            table.erase(key);
        } else {
            table[key] = replacement;
        }
    }
}

}  // namespace

void applyOverlay(Value& table, const Value& overlay) {
    for (const auto& [key, value] : overlay.fields()) {
        const auto parts = common::split(key, "_");
        if (parts.empty() || !(value.isList() || value.isMap())) continue;
        if (parts.front() == "C") {
            // The value becomes the whole table, whatever kind it was before.
            table = value;
        } else if (table.isList()) {
            replaceRows(table.editItems(), addressedRows(parts), value);
        } else if (table.isMap()) {
            replaceEntries(table, addressedRows(parts), value);
        }
    }
}

}  // namespace tables
