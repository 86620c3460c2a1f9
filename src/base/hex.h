#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace hex {

/// Two lowercase digits a byte.
std::string encode(std::string_view bytes);

/// Takes either case; nothing unless the text is whole pairs of digits.
std::optional<std::string> decode(std::string_view text);

}  // namespace hex
