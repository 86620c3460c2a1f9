#include "core/updater/loaderMod.h"

#include <algorithm>
#include <set>

#include "base/digest.h"
#include "base/fault.h"
#include "base/files.h"
#include "base/json.h"
#include "core/buildSettings.h"
#include "core/updater/patchCodec.h"
#include "platform/clock.h"
#include "platform/engine.h"
#include "platform/folders.h"
#include "platform/render/pictureFile.h"
#include "platform/script.h"
#include "platform/timer.h"

namespace loaderMod {
namespace {

/// What a patch may cost. A data module is a table: the largest shipped one takes about 800 000 steps and 2.3 MB, a
/// few milliseconds' worth, and a patched one may take ten times that. A start as a whole, all its patched modules
/// and pictures together, has a budget too, and so has each frame, so that a patch cached for every start can neither
/// freeze nor exhaust any of them: a module that runs once more inside another that requires it pays again.
namespace budget {
constexpr script::Limits module{.memory = 24 << 20, .steps = 8'000'000, .processorTime = 50ms};
constexpr Millis start = 300ms;
constexpr Millis frame = 60ms;
/// The patches are tried before the start goes on, a few in each frame.
constexpr Millis tryingSlice = 10ms;
constexpr std::size_t moduleMemory = 96 << 20;
constexpr std::size_t pictureBytes = 128 << 20;
/// For a picture that replaces none, or a frame of a sheet.
constexpr double longestNewSide = 2048;
}  // namespace budget

PatchSet patchSet;
std::map<std::string, Shared<const Value>> loaded;

/// What became of a patched module in this start. One that failed, or ran out of the start's budget, is not tried again
/// before the next start, which does not try again one that failed by itself.
struct Verdict {
    enum class State { trying, taken, refused } state = State::trying;
    Millis cost{0};  ///< What one run of it takes.
};
std::map<std::string, Verdict> verdicts;
/// What a module that was taken returned, until its first use.
std::map<std::string, Value> firstValues;
/// Digests of the patched modules that failed by themselves; kept beside the patches.
std::set<std::string> failedPatches;

/// What this start's patch has taken so far, and what it may still take.
struct Spent {
    Millis time{0};
    std::uint64_t frame = 0;
    Millis inFrame{0};
    std::map<std::string, std::size_t> moduleMemory;
    std::map<std::string, std::optional<std::string>> pictures;
    std::size_t pictureBytes = 0;

    std::size_t memory() const {
        std::size_t total = 0;
        for (const auto& [path, bytes] : moduleMemory) total += bytes;
        return total;
    }
} spent;

void startFrame() {
    if (spent.frame == engine::frameNumber()) return;
    spent.frame = engine::frameNumber();
    spent.inFrame = 0ms;
}

Millis timeLeft() {
    startFrame();
    return std::min(budget::start - spent.time, budget::frame - spent.inFrame);
}

void charge(Millis time) {
    startFrame();
    spent.time += time;
    spent.inFrame += time;
}

std::string failedPatchesFile() {
    return patchCodec::cachePath("failed.json");
}

std::string digestOf(const std::string& dottedPath, const std::string& source) {
    return digest::sha256(dottedPath + '\n' + source);
}

void readFailedPatches() {
    failedPatches.clear();
    const auto stored = json::decode(files::read(failedPatchesFile()).value_or("")).value_or(Value());
    for (const auto& item : stored.items()) failedPatches.insert(item.asText());
}

/// Only the patches of this start are kept, so that the file never grows beyond them.
void rememberFailure(const std::string& dottedPath, const std::string& source) {
    failedPatches.insert(digestOf(dottedPath, source));
    Value list = Value::list();
    for (const auto& [path, text] : patchSet.script) {
        if (const auto digest = digestOf(path, text); failedPatches.contains(digest)) list.push(digest);
    }
    files::write(failedPatchesFile(), json::encode(list));
}

std::optional<std::string> shippedSource(const std::string& dottedPath) {
    std::string path = dottedPath;
    std::ranges::replace(path, '.', '/');
    if (!files::staysInside(path)) return std::nullopt;
    return files::read(folders::resource(path + ".lua"));
}

std::optional<std::string> sourceFor(const std::string& dottedPath, bool paysForPatches);

/// Runs a patched module within what the start, the frame and the module may spend. A failure with the module's whole
/// budget is its own and is remembered for later starts.
Verdict& tryPatch(const std::string& dottedPath, const std::string& source) {
    auto& verdict = verdicts[dottedPath];
    if (failedPatches.contains(digestOf(dottedPath, source)) || !script::compiles(source)) {
        verdict.state = Verdict::State::refused;
        return verdict;
    }
    auto limits = budget::module;
    limits.processorTime = std::min(limits.processorTime, timeLeft());
    limits.memory = std::min(limits.memory, budget::moduleMemory - spent.memory());
    const bool hasWholeBudget =
        limits.processorTime == budget::module.processorTime && limits.memory == budget::module.memory;
    if (limits.processorTime <= 0ms) {
        verdict.state = Verdict::State::refused;
        return verdict;
    }

    const Millis chargedBefore = spent.time;
    const Millis startedAt = deviceClock::processorTime();
    auto result = script::run(
        source, dottedPath, [](const std::string& name) { return sourceFor(name, false); }, limits);
    // What the modules that it required took on their own first runs is charged already.
    const Millis cost = deviceClock::processorTime() - startedAt - (spent.time - chargedBefore);
    charge(cost);
    auto& judged = verdicts[dottedPath];
    if (!result) {
        if (hasWholeBudget) rememberFailure(dottedPath, source);
        judged.state = Verdict::State::refused;
        return judged;
    }
    spent.moduleMemory[dottedPath] = result.memory;
    firstValues[dottedPath] = std::move(result.value);
    judged = {.state = Verdict::State::taken, .cost = cost};
    return judged;
}

Verdict& verdictOn(const std::string& dottedPath, const std::string& source) {
    if (const auto found = verdicts.find(dottedPath); found != verdicts.end()) return found->second;
    return tryPatch(dottedPath, source);
}

/// The source that a module gets when it requires another. A patch being tried runs again inside itself, which Lua's
/// bound on nested calls ends. A shipped module that requires a patched one pays for its run from the budget, and
/// gets the shipped one once the budget is spent.
std::optional<std::string> sourceFor(const std::string& dottedPath, bool paysForPatches) {
    const auto patch = patchSet.script.find(dottedPath);
    if (patch == patchSet.script.end()) return shippedSource(dottedPath);
    auto& verdict = verdictOn(dottedPath, patch->second);
    if (verdict.state == Verdict::State::trying) return patch->second;
    if (verdict.state == Verdict::State::refused) return shippedSource(dottedPath);
    if (paysForPatches) {
        if (verdict.cost > timeLeft()) {
            verdict.state = Verdict::State::refused;
            firstValues.erase(dottedPath);
            return shippedSource(dottedPath);
        }
        charge(verdict.cost);
    }
    return patch->second;
}

/// A patched module within the budget, or nothing when it fails or is over it.
std::optional<Value> patchedValue(const std::string& dottedPath) {
    const auto patch = patchSet.script.find(dottedPath);
    if (patch == patchSet.script.end()) return std::nullopt;
    auto& verdict = verdictOn(dottedPath, patch->second);
    if (verdict.state != Verdict::State::taken) return std::nullopt;
    if (auto first = firstValues.extract(dottedPath)) return std::move(first.mapped());
    // Loaded before and not kept: it runs again.
    verdicts.erase(dottedPath);
    auto& again = tryPatch(dottedPath, patch->second);
    if (again.state != Verdict::State::taken) return std::nullopt;
    auto value = firstValues.extract(dottedPath);
    return std::move(value.mapped());
}

void tryPatchesInTurn(const std::function<void()>& then) {
    const Millis startedAt = deviceClock::processorTime();
    for (const auto& [path, source] : patchSet.script) {
        if (verdicts.contains(path)) continue;
        const bool frameIsSpent =
            deviceClock::processorTime() - startedAt >= budget::tryingSlice ||
            (timeLeft() < budget::module.processorTime && budget::start - spent.time >= budget::module.processorTime);
        if (frameIsSpent) return void(timer::after(noOwner, 1ms, [then] { tryPatchesInTurn(then); }));
        verdictOn(path, source);
    }
    then();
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
    verdicts.clear();
    firstValues.clear();
    failedPatches.clear();
    if (!patchSet.script.empty()) readFailedPatches();
}

void tryPatches(std::function<void()> then) {
    tryPatchesInTurn(then);
}

void unloadAll() {
    setPatchFiles({});
    loaded.clear();
}

Shared<const Value> load(const std::string& dottedPath) {
    if (auto value = patchedValue(dottedPath)) return makeRow(std::move(*value));
    const auto source = shippedSource(dottedPath);
    if (!source) return {};
    const auto resolver = [](const std::string& name) { return sourceFor(name, true); };
    auto result = patchSet.script.empty() ? script::run(*source, dottedPath, shippedSource)
                                          : script::run(*source, dottedPath, resolver);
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
