#pragma once

#include <optional>
#include <string>
#include <string_view>

/// The standard alphabet ("+" and "/").
namespace base64 {

std::string encode(std::string_view bytes);

/// Skips white space and does not insist on the padding; nothing for any other flaw.
std::optional<std::string> decode(std::string_view text);

}  // namespace base64

/// The URL-safe alphabet ("-" and "_"), with the padding kept.
namespace urlBase64 {

std::string encode(std::string_view bytes);

/// Nothing unless the text is whole groups of four, of this alphabet and the final padding alone.
std::optional<std::string> decode(std::string_view text);

}  // namespace urlBase64
