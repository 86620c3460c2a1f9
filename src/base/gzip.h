#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace gzip {

inline constexpr std::size_t defaultOutputLimit = 64 << 20;

std::string compress(std::string_view data);

/// Nothing when the stream is damaged, is cut short or holds more than `outputLimit` bytes.
std::optional<std::string> decompress(std::string_view compressed, std::size_t outputLimit = defaultOutputLimit);

/// Inflates piece by piece, handing each piece to `take` as it comes, so that a long text is never held whole. False
/// when the stream is damaged, is cut short or holds more than `outputLimit` bytes; the pieces handed over by then
/// are to be thrown away.
bool inflate(std::string_view compressed, const std::function<void(std::string_view)>& take,
             std::size_t outputLimit = defaultOutputLimit);

}  // namespace gzip
