#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace common {

/// The number cut toward zero to that many decimals.
double getNumFormPrecision(double number, int digits = 2);

/// The digits in threes, with commas between: "1,234,567".
std::string groupDigits(std::int64_t number);

/// True with the given chance, to a hundredth of a percent.
bool probability(double percent);

/// The platform's name of the operating system, such as "Android".
std::string deviceOS();

template <class Map>
std::vector<typename Map::key_type> getKey(const Map& table) {
    std::vector<typename Map::key_type> keys;
    for (const auto& entry : table) {
        keys.push_back(entry.first);
    }
    return keys;
}

/// The values of the keys, in their order; keys that the table lacks are skipped.
template <class Map>
std::vector<typename Map::mapped_type> getValueWithKey(const Map& table,
                                                       const std::vector<typename Map::key_type>& keys) {
    std::vector<typename Map::mapped_type> values;
    for (const auto& key : keys) {
        if (const auto found = table.find(key); found != table.end()) {
            values.push_back(found->second);
        }
    }
    return values;
}

}  // namespace common
