#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "base/gzip.h"

/// The program's own services below the game: the key exchange, decompression, the local-data cipher and the build's
/// identity. The calls into channel SDKs are in game/account.
namespace nativeBridge {

/// Makes a new X25519 key pair and gives its public key as base64.
std::string pubKey();

/// The session key: the SHA-256, in hexadecimal, of the secret shared with the holder of that base64 public key.
/// Nothing for a key that is malformed.
std::optional<std::string> shareKey(std::string_view serverPublicKey);

/// Inflates the base64 text of gzip bytes; nothing beyond `outputLimit` bytes.
std::optional<std::string> gzipDecompress(std::string_view base64Text,
                                          std::size_t outputLimit = gzip::defaultOutputLimit);

/// Opens base64 text sealed under this installation's key. Any other text is taken to be plain and comes back as it is.
std::string aesDecrypt(const std::string& text);

std::string getRetailId();
std::string getUUID();

}  // namespace nativeBridge
