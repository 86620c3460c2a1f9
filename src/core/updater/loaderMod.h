#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <tuple>

#include "base/shared.h"
#include "base/value.h"

/// What the update step found in the patch cache.
struct PatchSet {
    using Frame = std::tuple<std::string, int, std::string>;  ///< Pack name, sheet index and frame name.

    std::map<std::string, std::string> script;  ///< Dotted module path to source text.
    std::map<std::string, std::string> config;  ///< Design table name to the overlay's JSON text.
    std::map<std::string, std::string> image;   ///< Image path to entry name.
    std::map<Frame, std::string> pack;          ///< Frame to entry name.
};

/// Loads script modules and names images, taking a downloaded patch before the shipped file.
namespace loaderMod {

/// Modules that have been loaded already stay as they are. The patch's budget starts afresh, and the patched modules
/// that failed at an earlier start are not tried again.
void setPatchFiles(PatchSet patches);

/// Tries every patched module, a few in each frame so that none of them stops the screen, and then calls `then`. A
/// module that fails, or is over its budget, leaves the shipped one in force until the next start, and one that fails
/// within its whole budget stays refused at the next starts too.
void tryPatches(std::function<void()> then);

/// Forgets every loaded module, the patch and what it has spent, as at the start of a run.
void unloadAll();

/// What the module of that dotted path returns, loaded once; empty when there is none. A patch that fails to load,
/// or takes more time, steps or memory than a data table may, leaves the shipped module in force, and a shipped module
/// that fails is a fault.
Shared<const Value> require(const std::string& dottedPath);

/// The same without keeping it, for large modules that are read once into a form of their own.
Shared<const Value> load(const std::string& dottedPath);

/// Hands over the design-table overlays, so that a second call finds none.
std::map<std::string, std::string> configLoader();

/// The absolute path of the downloaded file that replaces a loose image, or a frame of a packed sheet. Nothing for a
/// picture larger than the image that it replaces (a frame or a new image: 2048 × 2048), or beyond the patch's budget.
std::optional<std::string> imageLoader(const std::string& imagePath);
std::optional<std::string> imageLoader(const std::string& frameName, const std::string& packName, int sheetIndex);

}  // namespace loaderMod
