#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "game/rules/growthTables.h"
#include "game/rules/prices.h"

/// The three paths along which a lord grows besides the level, and never beyond it.
namespace martialTracks {

enum class Track { wudao, badao, tiandao };

struct Standing {
    int level = 0;
    std::int64_t exp = 0;
    int leadership = 0;
    /// Of this level and the next; empty beyond the table.
    Ref<const PathLevelRow> row;
    Ref<const PathLevelRow> next;
    bool isCapped = false;
};

std::string nameOf(Track track);
Standing standingOf(Track track);

/// What one guard recruited (Wudao) or killed (Badao) brings at the present level.
struct TierExp {
    int tier = 1;
    int exp = 0;
    std::int64_t bonus = 0;
};

std::vector<TierExp> expTable(Track track);

/// Of the daily TianDao training, in ingots.
Price trainingPrice();
bool isTrainingDone();
void train(std::function<void()> done);

/// The most heaven books of that item id that it makes sense to use at once; at least 1.
std::int64_t usefulBooks(int itemId, std::int64_t held);

}  // namespace martialTracks
