#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

/// Keys, secrets and sealed data are raw bytes.
namespace crypto {

inline constexpr std::size_t keySize = 32;

/// Unpredictable bytes from the system, for keys and tokens.
std::string randomBytes(std::size_t count);

struct KeyPair {
    std::string privateKey;
    std::string publicKey;
};

/// X25519. There is no secret with a peer's key that is malformed or of low order.
KeyPair generateKeyPair();
std::optional<std::string> sharedSecret(std::string_view privateKey, std::string_view peerPublicKey);

/// AES-256-GCM under a key of `keySize` bytes: a fresh 12-byte nonce, the cipher text, the 16-byte tag.
std::string seal(std::string_view key, std::string_view plain);

/// Nothing when the key is wrong or the data were changed.
std::optional<std::string> unseal(std::string_view key, std::string_view sealed);

}  // namespace crypto
