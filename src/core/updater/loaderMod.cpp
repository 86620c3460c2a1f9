#include "core/updater/loaderMod.h"

#include <algorithm>

#include "base/fault.h"
#include "base/files.h"
#include "core/buildSettings.h"
#include "core/updater/patchCodec.h"
#include "platform/folders.h"
#include "platform/render/pictureFile.h"
#include "platform/script.h"

namespace loaderMod {
namespace {

/// What a patch may cost. A data module is a table: the largest shipped one takes about 800 000 steps and 2.3 MB, a
/// few milliseconds' worth, and a patched one may take ten times that. A start as a whole, all its patched modules
/// and pictures together, has a budget too, ten times what all shipped modules take, so that a patch cached for every
/// start can neither freeze nor exhaust each of them.
namespace budget {
constexpr script::Limits module{.memory = 24 << 20, .steps = 8'000'000, .processorTime = 500ms};
constexpr std::int64_t startSteps = 28'000'000;
constexpr std::size_t moduleMemory = 96 << 20;
constexpr std::size_t pictureBytes = 128 << 20;
/// For a picture that replaces none, or a frame of a sheet.
constexpr double longestNewSide = 2048;
}  // namespace budget

PatchSet patchSet;
std::map<std::string, Shared<const Value>> loaded;

/// What this start's patch has taken so far, and what it may still take.
struct Spent {
    std::int64_t steps = 0;
    std::map<std::string, std::size_t> moduleMemory;
    std::map<std::string, std::optional<std::string>> pictures;
    std::size_t pictureBytes = 0;

    std::size_t memory() const {
        std::size_t total = 0;
        for (const auto& [path, bytes] : moduleMemory) total += bytes;
        return total;
    }
} spent;

std::optional<std::string> patchedSource(const std::string& dottedPath);

/// The patched module within the budget, or nothing when it fails or is over it.
std::optional<Value> runPatched(const std::string& source, const std::string& dottedPath) {
    auto limits = budget::module;
    limits.steps = std::min(limits.steps, budget::startSteps - spent.steps);
    const auto earlier = spent.moduleMemory.contains(dottedPath) ? spent.moduleMemory[dottedPath] : 0;
    limits.memory = std::min(limits.memory, budget::moduleMemory - (spent.memory() - earlier));
    if (limits.steps <= 0) return std::nullopt;
    auto result = script::run(source, dottedPath, patchedSource, limits);
    spent.steps += result.steps;
    if (!result) return std::nullopt;
    spent.moduleMemory[dottedPath] = std::max(earlier, result.memory);
    return std::move(result.value);
}

/// A patched picture may be no larger than the one it replaces, and all of them together have a budget. Its head is
/// read before anything is decoded.
std::optional<std::string> acceptedPicture(const std::string& file, const std::string& replacedPath) {
    if (const auto known = spent.pictures.find(file); known != spent.pictures.end()) return known->second;
    const auto size = render::readPictureSize(file);
    const auto replaced =
        replacedPath.empty() ? std::nullopt : render::readPictureSize(folders::resource(replacedPath));
    const Size largest = replaced.value_or(Size{budget::longestNewSide, budget::longestNewSide});
    const auto bytes = size ? static_cast<std::size_t>(4 * size->width * size->height) : 0;
    const bool fits = size && size->width <= largest.width && size->height <= largest.height &&
                      spent.pictureBytes + bytes <= budget::pictureBytes;
    if (fits) spent.pictureBytes += bytes;
    return spent.pictures[file] = fits ? std::optional(file) : std::nullopt;
}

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
std::optional<std::string> cachedFile(const std::map<Key, std::string>& entryNames, const Key& key,
                                      const std::string& replacedPath = {}) {
    const auto found = entryNames.find(key);
    if (found == entryNames.end()) return std::nullopt;
    return acceptedPicture(patchCodec::cachePath(found->second), replacedPath);
}

bool isReloadedAtEveryUse(const std::string& dottedPath, const Value& module) {
    return module["uiDebug"].asBool() && !buildSettings().BUILDVER && !dottedPath.ends_with(".manager");
}

}  // namespace

void setPatchFiles(PatchSet patches) {
    patchSet = std::move(patches);
    spent = {};
}

void unloadAll() {
    setPatchFiles({});
    loaded.clear();
}

Shared<const Value> load(const std::string& dottedPath) {
    if (const auto source = patchSet.script.empty() ? std::nullopt : patchedSource(dottedPath)) {
        if (auto value = runPatched(*source, dottedPath)) return makeRow(std::move(*value));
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
    return cachedFile(patchSet.image, imagePath, imagePath);
}

std::optional<std::string> imageLoader(const std::string& frameName, const std::string& packName, int sheetIndex) {
    if (patchSet.pack.empty()) return std::nullopt;
    return cachedFile(patchSet.pack, {packName, sheetIndex, frameName});
}

}  // namespace loaderMod
