/*
 * Wraps OpenSSL for X25519 key agreement and AES-256-GCM sealing. A pair comes from
 * generateKeyPair, and sharedSecret joins one side's private key with the other's public key into
 * 32 bytes, the key length that seal and unseal need. Sealing and unsealing both run through
 * runGcm, which handles the tag at a different point for each direction. Bad input to sharedSecret
 * or unseal gives an empty optional, while randomBytes, generateKeyPair and seal throw on failure.
 */
#include "base/crypto.h"

#include <openssl/evp.h>
#include <openssl/rand.h>

#include <memory>
#include <stdexcept>

namespace crypto {
namespace {

constexpr std::size_t nonceSize = 12;
constexpr std::size_t tagSize = 16;

template <auto release>
struct Releaser {
    void operator()(auto* object) const { release(object); }
};
using Key = std::unique_ptr<EVP_PKEY, Releaser<EVP_PKEY_free>>;
using KeyContext = std::unique_ptr<EVP_PKEY_CTX, Releaser<EVP_PKEY_CTX_free>>;
using Cipher = std::unique_ptr<EVP_CIPHER_CTX, Releaser<EVP_CIPHER_CTX_free>>;

enum class Direction { decipher, encipher };

const unsigned char* bytesOf(std::string_view data) {
    return reinterpret_cast<const unsigned char*>(data.data());
}

unsigned char* bufferOf(std::string& data) {
    return reinterpret_cast<unsigned char*>(data.data());
}

Key privateKeyFrom(std::string_view bytes) {
    if (bytes.size() != keySize) return nullptr;
    return Key(EVP_PKEY_new_raw_private_key(EVP_PKEY_X25519, nullptr, bytesOf(bytes), keySize));
}

Key publicKeyFrom(std::string_view bytes) {
    if (bytes.size() != keySize) return nullptr;
    return Key(EVP_PKEY_new_raw_public_key(EVP_PKEY_X25519, nullptr, bytesOf(bytes), keySize));
}

// Enciphering fills `tag`; deciphering checks it.
std::optional<std::string> runGcm(Direction direction, std::string_view key, std::string_view nonce,
                                  std::string_view input, std::string& tag) {
    const Cipher cipher(EVP_CIPHER_CTX_new());
    // OpenSSL gets bare pointers and reads 32 key bytes whatever the view's length, so a shorter
    // key must be stopped here. The nonce is not measured: both callers pass 12 bytes, GCM's
    // default length.
    if (!cipher || key.size() != keySize) return std::nullopt;
    const bool enciphering = direction == Direction::encipher;
    auto* context = cipher.get();
    std::string output(input.size(), '\0');
    int written = 0;
    // Deciphering must set the expected tag before the final step, which checks it; enciphering
    // can fetch the tag only after that step. GCM adds no padding, so the output is as long as the
    // input.
    const bool done =
        EVP_CipherInit_ex(context, EVP_aes_256_gcm(), nullptr, bytesOf(key), bytesOf(nonce), enciphering) == 1 &&
        EVP_CipherUpdate(context, bufferOf(output), &written, bytesOf(input), static_cast<int>(input.size())) == 1 &&
        (enciphering || EVP_CIPHER_CTX_ctrl(context, EVP_CTRL_GCM_SET_TAG, tagSize, tag.data()) == 1) &&
        EVP_CipherFinal_ex(context, bufferOf(output) + written, &written) == 1 &&
        (!enciphering || EVP_CIPHER_CTX_ctrl(context, EVP_CTRL_GCM_GET_TAG, tagSize, tag.data()) == 1);
    // When deciphering, the update has written plain text before the tag is checked, so a failure
    // must drop the output.
    if (!done) return std::nullopt;
    return output;
}

}  // namespace

std::string randomBytes(std::size_t count) {
    std::string bytes(count, '\0');
    if (RAND_bytes(bufferOf(bytes), static_cast<int>(count)) != 1) throw std::runtime_error("no source of randomness");
    return bytes;
}

KeyPair generateKeyPair() {
    // Any 32 random bytes serve as an X25519 private key, as the fixed bits are set during the
    // computation.
    KeyPair pair{.privateKey = randomBytes(keySize), .publicKey = std::string(keySize, '\0')};
    const auto key = privateKeyFrom(pair.privateKey);
    std::size_t size = keySize;
    if (!key || EVP_PKEY_get_raw_public_key(key.get(), bufferOf(pair.publicKey), &size) != 1) {
        throw std::runtime_error("X25519 is not available");
    }
    return pair;
}

std::optional<std::string> sharedSecret(std::string_view privateKey, std::string_view peerPublicKey) {
    const auto own = privateKeyFrom(privateKey);
    const auto peer = publicKeyFrom(peerPublicKey);
    if (!own || !peer) return std::nullopt;

    const KeyContext context(EVP_PKEY_CTX_new(own.get(), nullptr));
    std::string secret(keySize, '\0');
    std::size_t size = keySize;
    const bool derived = context && EVP_PKEY_derive_init(context.get()) == 1 &&
                         EVP_PKEY_derive_set_peer(context.get(), peer.get()) == 1 &&
                         EVP_PKEY_derive(context.get(), bufferOf(secret), &size) == 1;
    if (!derived) return std::nullopt;
    return secret;
}

std::string seal(std::string_view key, std::string_view plain) {
    const auto nonce = randomBytes(nonceSize);
    std::string tag(tagSize, '\0');
    const auto cipherText = runGcm(Direction::encipher, key, nonce, plain, tag);
    if (!cipherText) throw std::invalid_argument("cannot seal under this key");
    return nonce + *cipherText + tag;
}

std::optional<std::string> unseal(std::string_view key, std::string_view sealed) {
    // Keeps the subtractions below from wrapping around. An empty plain text seals to 12 + 0 + 16
    // = 28 bytes, the least accepted here; 33 bytes hold 5 of cipher text.
    if (sealed.size() < nonceSize + tagSize) return std::nullopt;
    std::string tag(sealed.substr(sealed.size() - tagSize));
    const auto cipherText = sealed.substr(nonceSize, sealed.size() - nonceSize - tagSize);
    return runGcm(Direction::decipher, key, sealed.substr(0, nonceSize), cipherText, tag);
}

}  // namespace crypto
