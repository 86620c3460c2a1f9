#include "platform/device.h"

#include <SDL.h>

#include <algorithm>
#include <memory>
#include <utility>

#include "base/crypto.h"
#include "base/files.h"
#include "base/hex.h"
#include "base/utf8.h"
#include "platform/folders.h"

namespace device {
namespace {

constexpr std::size_t idSize = 16;

Info currentInfo;
std::function<void(const std::string&)> urlOpener;
std::string windowlessPasteboard;

bool hasDesktop() {
    const char* driver = SDL_GetCurrentVideoDriver();
    return driver && std::string_view(driver) != "offscreen" && std::string_view(driver) != "dummy";
}

/// What to do with a file of the wrong size: a damaged id is made again, but a damaged key is kept, since the
/// values sealed with it may yet be opened by a copy of the right one.
enum class OnDamage { replace, keep };

std::optional<std::string> keptRandomBytes(std::string_view fileName, std::size_t size, OnDamage onDamage) {
    const auto path = folders::document(fileName);
    const auto kept = files::read(path);
    if (kept && kept->size() == size) return kept;
    // A file that cannot be read now may be readable later, so it is not replaced.
    if (!kept && files::exists(path)) return std::nullopt;
    if (kept && onDamage == OnDamage::keep) return std::nullopt;

    auto bytes = crypto::randomBytes(size);
    if (!files::write(path, bytes, files::Access::ownerOnly)) return std::nullopt;
    return bytes;
}

bool isWebAddress(const std::string& url) {
    const bool hasWebScheme =
        SDL_strncasecmp(url.c_str(), "http://", 7) == 0 || SDL_strncasecmp(url.c_str(), "https://", 8) == 0;
    return hasWebScheme && std::ranges::none_of(url, [](unsigned char c) { return c <= ' '; });
}

}  // namespace

const Info& info() {
    return currentInfo;
}

void setInfo(Info info) {
    currentInfo = std::move(info);
}

const std::string& platformName() {
    return currentInfo.platformName;
}

void setPlatformName(std::string name) {
    currentInfo.platformName = std::move(name);
}

std::string id() {
    static const auto forThisRunOnly = crypto::randomBytes(idSize);
    return hex::encode(keptRandomBytes("device.id", idSize, OnDamage::replace).value_or(forThisRunOnly));
}

std::optional<std::string> storedKey() {
    return keptRandomBytes("device.key", crypto::keySize, OnDamage::keep);
}

bool openUrl(const std::string& url) {
    if (!isWebAddress(url)) return false;
    if (!urlOpener) return hasDesktop() && SDL_OpenURL(url.c_str()) == 0;
    urlOpener(url);
    return true;
}

void setUrlOpener(std::function<void(const std::string&)> opener) {
    urlOpener = std::move(opener);
}

std::string pasteboard() {
    if (!hasDesktop()) return windowlessPasteboard;
    const std::unique_ptr<char, decltype(&SDL_free)> text(SDL_GetClipboardText(), SDL_free);
    return text ? utf8::repair(text.get()) : "";
}

void setPasteboard(const std::string& text) {
    windowlessPasteboard = text;
    if (hasDesktop()) SDL_SetClipboardText(text.c_str());
}

void setIdleTimer(bool enabled) {
    if (!hasDesktop()) return;
    if (enabled) {
        SDL_EnableScreenSaver();
    } else {
        SDL_DisableScreenSaver();
    }
}

void setStatusBar(StatusBar /*style*/) {}

}  // namespace device
