#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

/// Rankings whose places come in any order, cut to their best places before they are decoded.
namespace bestPlaces {

/// The JSON text of an answer with each of `lists` (lists directly in the answer's map) holding only its `kept` rows
/// of lowest `placeKey`, in that order; of equal places, and rows without one after all others, the first to come.
/// What is not such a list stays as it came, and a text that is no map, or is broken, comes back unchanged.
std::string keep(std::string_view text, const std::vector<std::string_view>& lists, std::string_view placeKey,
                 std::size_t kept);

}  // namespace bestPlaces
