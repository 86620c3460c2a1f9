/*
 * Maps a column's cells to their rows on its first search and answers later searches from that
 * map.
 */
#include "core/tables/columnIndex.h"

namespace tables {

ColumnIndex::ColumnIndex() = default;
ColumnIndex::~ColumnIndex() = default;

std::optional<std::size_t> ColumnIndex::find(const void* firstCell, std::size_t rowCount,
                                             const std::function<Key(std::size_t)>& keyAt, const Key& wanted) {
    auto& rowsByKey = columns_[firstCell];
    if (rowsByKey.empty()) {
        // `try_emplace` keeps the earliest row of a duplicate key: cells 5, 7, 5 leave row 0 for
        // 5.
        for (std::size_t row = 0; row < rowCount; ++row) rowsByKey.try_emplace(keyAt(row), row);
    }
    const auto found = rowsByKey.find(wanted);
    if (found == rowsByKey.end()) return std::nullopt;
    return found->second;
}

}  // namespace tables
