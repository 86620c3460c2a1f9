#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/json.h"

/// Rankings whose places come in any order, cut to their best places as their text arrives, before it is decoded.
namespace bestPlaces {

struct Ranking {
    /// Lists directly in the answer's map.
    std::vector<std::string_view> lists;
    std::string_view placeKey;
    /// The rows that each keeps.
    std::size_t kept = 0;
    /// What the answer is decoded under: a row longer than any real one is held only as these bounds would keep it.
    json::Bounds bounds;
};

/// Hands on a JSON text, piece by piece, with each of the ranking's lists holding only its `kept` rows of lowest
/// `placeKey` (a number, or a number written as text), in that order; of equal places, and rows without one after all
/// others, the first to come. Only those rows are held, and the rest of the text is handed on as it comes.
class Picker {
public:
    using Sink = std::function<void(std::string_view)>;

    Picker(const Ranking& ranking, Sink sink);
    Picker(Picker&&) noexcept;
    ~Picker();

    void feed(std::string_view piece);

    /// False when a ranking's list is damaged or cut short: what was handed on is to be thrown away.
    bool finish();

private:
    class Reading;
    std::unique_ptr<Reading> reading_;
};

/// The text that a Picker hands on; nothing when a ranking's list is damaged.
std::optional<std::string> keep(std::string_view text, const Ranking& ranking);

}  // namespace bestPlaces
