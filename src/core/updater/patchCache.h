#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/updater/loaderMod.h"

/// The patch list and the folder "patcher" that holds its files and the installed patch level.
namespace patchCache {

struct Entry {
    std::string name;  ///< Safe in an address and in a path.
    std::string hash;
    std::string imgInfo;
};

struct PatchList {
    double version = 0;
    double minVersion = 0;
    std::vector<Entry> res;
    std::vector<std::string> banRetails;
};

/// Nothing for a text that is not a list of the right shape, or that holds a name which is not URL-safe base64.
std::optional<PatchList> parseList(std::string_view text);

/// The installed patch level. A record that is missing or damaged, or older than the build, is reset to the build's
/// level; the files of an older one are deleted.
double loadLevel();
void saveLevel(double level);

void deleteFiles();

/// Adds the entry to the patches if its file is in the cache and has the entry's digest.
bool applyIfIntact(const Entry& entry, PatchSet& patches);

}  // namespace patchCache
