#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <type_traits>
#include <variant>

namespace tables {

/// Finds the first row that holds a value, for any number of columns of one set of rows. A column is indexed when
/// first searched. It belongs to the rows that it indexes, and goes with them: a table that is replaced gets a new one.
class ColumnIndex {
public:
    using Key = std::variant<std::int64_t, std::string>;

    template <class Cell>
    static Key keyOf(const Cell& cell) {
        static_assert(!std::is_floating_point_v<Cell>, "search by a whole number, an enum or a text");
        if constexpr (std::is_same_v<Cell, std::string>) {
            return cell;
        } else {
            return static_cast<std::int64_t>(cell);
        }
    }

    ColumnIndex();
    ~ColumnIndex();

    /// `firstCell` identifies the column among those of the same rows, which never move.
    std::optional<std::size_t> find(const void* firstCell, std::size_t rowCount,
                                    const std::function<Key(std::size_t row)>& keyAt, const Key& wanted);

private:
    std::map<const void*, std::map<Key, std::size_t>> columns_;
};

}  // namespace tables
