#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace gzip {

inline constexpr std::size_t defaultOutputLimit = 64 << 20;

std::string compress(std::string_view data);

/// Nothing when the stream is damaged, is cut short or holds more than `outputLimit` bytes.
std::optional<std::string> decompress(std::string_view compressed, std::size_t outputLimit = defaultOutputLimit);

}  // namespace gzip
