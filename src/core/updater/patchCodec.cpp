#include "core/updater/patchCodec.h"

#include "base/base64.h"
#include "base/rc4.h"
#include "core/buildSettings.h"
#include "core/storage/security.h"
#include "platform/folders.h"

namespace patchCodec {

std::string nameKey() {
    return security::Decrypt(buildSettings().patchNameKey);
}

std::string contentKey() {
    std::string key;
    for (const auto& piece : buildSettings().patchContentKey) key += security::Decrypt(piece);
    return key;
}

std::string digest(std::string_view bytes) {
    return security::keyedDigest(buildSettings().patchDigest, bytes);
}

std::string encodeName(std::string_view plainName) {
    return urlBase64::encode(rc4::crypt(nameKey(), plainName));
}

std::optional<std::string> decodeName(std::string_view entryName) {
    const auto enciphered = urlBase64::decode(entryName);
    if (!enciphered || enciphered->empty()) return std::nullopt;
    return rc4::crypt(nameKey(), *enciphered);
}

std::string cachePath(std::string_view name) {
    return folders::document(name.empty() ? "patcher" : "patcher/" + std::string(name));
}

}  // namespace patchCodec
