/*
 * Decodes base64 input for key exchange, decompression and local data, and passes on the build's
 * and device's ids. `pubKey` must run before `shareKey`, since both use the one key pair held
 * here.
 */
#include "core/nativeBridge.h"

#include "base/base64.h"
#include "base/crypto.h"
#include "base/digest.h"
#include "base/gzip.h"
#include "core/buildSettings.h"
#include "platform/device.h"

namespace nativeBridge {
namespace {

crypto::KeyPair keyPair;

}  // namespace

std::string pubKey() {
    // Replaces the previous pair, so a secret due under the earlier public key can no longer be
    // derived.
    keyPair = crypto::generateKeyPair();
    return base64::encode(keyPair.publicKey);
}

std::optional<std::string> shareKey(std::string_view serverPublicKey) {
    const auto secret = crypto::sharedSecret(keyPair.privateKey, base64::decode(serverPublicKey).value_or(""));
    if (!secret) return std::nullopt;
    return digest::sha256(*secret);
}

std::optional<std::string> gzipDecompress(std::string_view base64Text, std::size_t outputLimit) {
    const auto bytes = base64::decode(base64Text);
    return bytes ? gzip::decompress(*bytes, outputLimit) : std::nullopt;
}

std::string aesDecrypt(const std::string& text) {
    const auto sealed = base64::decode(text);
    if (!sealed) return text;
    const auto key = device::storedKey();
    // Plain text may happen to be valid base64, such as "1234"; it comes back unchanged when
    // unsealing fails.
    return key ? crypto::unseal(*key, *sealed).value_or(text) : text;
}

std::string getRetailId() {
    return buildSettings().retailId;
}

std::string getUUID() {
    return device::id();
}

}  // namespace nativeBridge
