#include "core/updater/loaderMod.h"

#include <algorithm>

#include "base/fault.h"
#include "base/files.h"
#include "core/buildSettings.h"
#include "core/updater/patchCodec.h"
#include "platform/folders.h"
#include "platform/script.h"

namespace loaderMod {
namespace {

PatchSet patchSet;
std::map<std::string, Shared<const Value>> loaded;

std::optional<std::string> shippedSource(const std::string& dottedPath) {
    std::string path = dottedPath;
    std::ranges::replace(path, '.', '/');
    if (!files::staysInside(path)) return std::nullopt;
    return files::read(folders::resource(path + ".lua"));
}

std::optional<std::string> patchedSource(const std::string& dottedPath) {
    const auto patch = patchSet.script.find(dottedPath);
    if (patch != patchSet.script.end() && script::compiles(patch->second)) return patch->second;
    return shippedSource(dottedPath);
}

template <class Key>
std::optional<std::string> cachedFile(const std::map<Key, std::string>& entryNames, const Key& key) {
    const auto found = entryNames.find(key);
    if (found == entryNames.end()) return std::nullopt;
    return patchCodec::cachePath(found->second);
}

bool isReloadedAtEveryUse(const std::string& dottedPath, const Value& module) {
    return module["uiDebug"].asBool() && !buildSettings().BUILDVER && !dottedPath.ends_with(".manager");
}

}  // namespace

void setPatchFiles(PatchSet patches) {
    patchSet = std::move(patches);
}

Shared<const Value> load(const std::string& dottedPath) {
    if (const auto source = patchSet.script.empty() ? std::nullopt : patchedSource(dottedPath)) {
        if (auto result = script::run(*source, dottedPath, patchedSource)) return makeRow(std::move(result.value));
    }
    const auto source = shippedSource(dottedPath);
    if (!source) return {};
    auto result = script::run(*source, dottedPath, shippedSource);
    if (result) return makeRow(std::move(result.value));
    fault::record(result.error);
    return {};
}

Shared<const Value> require(const std::string& dottedPath) {
    if (const auto found = loaded.find(dottedPath); found != loaded.end()) return found->second;
    auto module = load(dottedPath);
    if (module && !isReloadedAtEveryUse(dottedPath, *module)) loaded[dottedPath] = module;
    return module;
}

std::map<std::string, std::string> configLoader() {
    return std::exchange(patchSet.config, {});
}

std::optional<std::string> imageLoader(const std::string& imagePath) {
    return cachedFile(patchSet.image, imagePath);
}

std::optional<std::string> imageLoader(const std::string& frameName, const std::string& packName, int sheetIndex) {
    if (patchSet.pack.empty()) return std::nullopt;
    return cachedFile(patchSet.pack, {packName, sheetIndex, frameName});
}

}  // namespace loaderMod
