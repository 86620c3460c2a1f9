#pragma once

#include <cstddef>
#include <vector>

#include "base/record.h"

/// A list that the server sends and a screen draws a row or an icon for each: only its first `Kept` entries are read,
/// however many it holds.
template <class T, std::size_t Kept>
struct FirstOf : std::vector<T> {
    using std::vector<T>::vector;
    static constexpr std::size_t kept = Kept;
};

template <class T, std::size_t Kept>
void fromValue(const Value& value, FirstOf<T, Kept>& list) {
    list.clear();
    for (const Value* item : record::detail::itemsOf(value)) {
        if (list.size() == Kept) return;
        list.push_back(record::read<T>(*item));
    }
}

template <class T, std::size_t Kept>
Value toValue(const FirstOf<T, Kept>& list) {
    return record::write(static_cast<const std::vector<T>&>(list));
}
