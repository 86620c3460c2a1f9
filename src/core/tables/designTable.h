#pragma once

#include <algorithm>

#include "core/tables/columnIndex.h"
#include "core/tables/lazyData.h"

// Typed handles of the design tables in config/settings. The feature that owns a table declares it:
//
//     namespace getSetting { extern DesignTable<BuildingRow> TcBuilding; }            // header
//     namespace getSetting { DesignTable<BuildingRow> TcBuilding{"TcBuilding"}; }     // source
//
// A handle loads its table on first use and sees a patch or a replacement at once. A row that a handle gives keeps its
// table's version alive; a reference into `rows()` is for the moment only.

namespace tables {

/// The rows of a list table with their numbers, which differ from their places once a patch has removed a row, and
/// the index of their columns.
template <class RowType>
struct NumberedRows {
    std::vector<RowType> rows;
    std::vector<std::int64_t> numbers;
    mutable ColumnIndex index;
};

template <class RowType>
void fromValue(const Value& value, NumberedRows<RowType>& table) {
    std::int64_t number = 0;
    for (const Value* entry : record::detail::itemsOf(value)) {
        ++number;
        if (!entry->isMap()) continue;
        table.rows.push_back(record::read<RowType>(*entry));
        table.numbers.push_back(number);
    }
}

}  // namespace tables

/// A list of rows.
template <class RowType>
class DesignTable : public tables::LazyData {
public:
    explicit DesignTable(std::string name) : LazyData(Source::designTable, std::move(name), &decode<Content>) {}

    const std::vector<RowType>& rows() const { return content<Content>().rows; }
    auto begin() const { return rows().begin(); }
    auto end() const { return rows().end(); }
    int size() const { return static_cast<int>(rows().size()); }

    /// The row of that number, counted from 1.
    Ref<const RowType> at(std::int64_t number) const {
        const auto& all = content<Content>().rows;
        const auto& numbers = content<Content>().numbers;
        const auto found = std::lower_bound(numbers.begin(), numbers.end(), number);
        return found != numbers.end() && *found == number ? row(&all[found - numbers.begin()]) : nullptr;
    }

    Ref<const RowType> last() const { return rows().empty() ? nullptr : row(&rows().back()); }

    /// The first row whose column equals the value, through an index: `TcBuilding.find(&BuildingRow::Id, 3)`.
    template <class Cell, class Owner>
    Ref<const RowType> find(Cell Owner::*column, const std::type_identity_t<Cell>& value) const {
        using tables::ColumnIndex;
        const auto& table = content<Content>();
        const auto& all = table.rows;
        if (all.empty()) return {};
        const auto keyAt = [&all, &column](std::size_t row) { return ColumnIndex::keyOf(all[row].*column); };
        const auto found = table.index.find(&(all.front().*column), all.size(), keyAt, ColumnIndex::keyOf(value));
        return found ? row(&all[*found]) : nullptr;
    }

    /// The first row that passes the test, by a walk.
    template <class Test>
    Ref<const RowType> findIf(Test test) const {
        for (const auto& candidate : rows()) {
            if (test(candidate)) return row(&candidate);
        }
        return {};
    }

    /// Every row whose column equals the value, in order.
    template <class Cell, class Owner>
    std::vector<Ref<const RowType>> findAll(Cell Owner::*column, const std::type_identity_t<Cell>& value) const {
        std::vector<Ref<const RowType>> matches;
        for (const auto& candidate : rows()) {
            if (candidate.*column == value) matches.push_back(row(&candidate));
        }
        return matches;
    }

private:
    using Content = tables::NumberedRows<RowType>;
};

/// A table keyed by a number, an enum or a text.
template <class Key, class Entry>
class DesignMap : public tables::LazyData {
public:
    explicit DesignMap(std::string name)
        : LazyData(Source::designTable, std::move(name), &decode<std::map<Key, Entry>>) {}

    const std::map<Key, Entry>& entries() const { return content<std::map<Key, Entry>>(); }
    auto begin() const { return entries().begin(); }
    auto end() const { return entries().end(); }

    Ref<const Entry> find(const Key& key) const {
        const auto found = entries().find(key);
        return found == end() ? nullptr : this->row(&found->second);
    }
};

/// A list of rows under each key, such as the levels of each building type.
template <class Key, class RowType>
class DesignGroups : public DesignMap<Key, std::vector<RowType>> {
public:
    using DesignMap<Key, std::vector<RowType>>::DesignMap;

    /// No rows for an unknown key.
    const std::vector<RowType>& rows(const Key& key) const {
        static const std::vector<RowType> none;
        const auto group = this->find(key);
        return group ? *group : none;
    }

    /// The key's row of that number, counted from 1.
    Ref<const RowType> at(const Key& key, std::int64_t number) const {
        const auto group = this->find(key);
        if (!group || number < 1 || std::cmp_greater(number, group->size())) return nullptr;
        return {group.owner(), &(*group)[number - 1]};
    }
};
