#pragma once

#include <string>
#include <string_view>

#include "core/buildSettings.h"

/// Keeps the built-in words out of plain sight. This discourages editing by hand; it keeps no secret from the owner of
/// the device.
namespace security {

/// The text of a scrambled digit string; empty when it holds fewer than three fields.
std::string Decrypt(std::string_view digits);

/// Scrambles a text with random offsets, for writing new settings.
std::string Encrypt(std::string_view text);

/// Forty lowercase hexadecimal digits over the text and the words.
std::string keyedDigest(const DigestWords& words, std::string_view text);

}  // namespace security
