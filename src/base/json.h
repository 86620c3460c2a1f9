#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "base/value.h"

namespace json {

class Cutter;

/// How much a decoded value may hold. A list or map keeps its first `items` entries and a text its first
/// `textBytes` bytes (whole characters and escapes); what lies beyond is passed over without being built.
///
/// The whole value is bounded too, across all depths: once `entries` entries are kept (each list and map counts one
/// for its first entry and one for each further), or `bytes` bytes of text as it is written, every list and map
/// keeps no further entry, and one that opens then comes out empty. A number, word or run of blanks longer than
/// `textBytes` is refused.
struct Bounds {
    std::size_t items = SIZE_MAX;
    std::size_t textBytes = SIZE_MAX;
    std::size_t entries = SIZE_MAX;
    std::size_t bytes = SIZE_MAX;
};

/// Nothing for a text that is malformed or nested too deeply. `null` is an absent value. A part passed over for
/// its bounds is only balanced, not checked.
std::optional<Value> decode(std::string_view text, const Bounds& bounds = {});

/// Decodes a text that arrives in pieces, as `decode` decodes it whole. Under bounds only what is kept is held, so a
/// huge text never is.
class Reader {
public:
    explicit Reader(const Bounds& bounds = {});
    Reader(Reader&&) noexcept;
    Reader& operator=(Reader&&) noexcept;
    ~Reader();

    void feed(std::string_view piece);
    std::optional<Value> finish() &&;

private:
    /// Nothing without bounds, when the whole text is held.
    std::unique_ptr<Cutter> cutter_;
    std::string whole_;
};

/// Compact, with keys in order and absent fields left out. Bytes that are not UTF-8 are replaced.
std::string encode(const Value& value);

/// The same over several lines, for people to read.
std::string encodeIndented(const Value& value);

}  // namespace json
