#include "base/record.h"

#include <algorithm>

std::vector<const Value*> record::detail::itemsOf(const Value& value) {
    std::vector<const Value*> items;
    for (const auto& item : value.items()) items.push_back(&item);

    std::vector<std::pair<double, const Value*>> numbered;
    for (const auto& [key, field] : value.fields()) {
        if (!field.isAbsent()) numbered.emplace_back(Value(key).asNumber(), &field);
    }
    std::ranges::stable_sort(numbered, {}, [](const auto& entry) { return entry.first; });
    for (const auto& entry : numbered) items.push_back(entry.second);
    return items;
}
