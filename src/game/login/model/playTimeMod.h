#pragma once

#include <cstdint>

/// Measures the last stretch of play of each account on each server, on the device's clock.
namespace playTimeMod {

enum class Stamp { beginning = 1, end = 2 };

/// Loads the record, once. Nothing is stamped until it has been loaded.
void create();

/// Forgets the record, so that the next `create` reads the file again.
void unload();

/// With `keepIds` the stamp is for the account and server stamped last, whichever are selected now.
void savePlayTime(Stamp stamp, bool keepIds = false);

/// The seconds of the selected account's last stretch on the selected server; 0 for one that never ended.
std::int64_t getPlayTime();

}  // namespace playTimeMod
