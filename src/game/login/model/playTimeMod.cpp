/*
 * Keeps in a local file when play last began and ended for each account and server. `create` fills
 * `loaded`, each stamp changes one stretch there and writes the file at once, and `getPlayTime`
 * reads the stretch of the current selection.
 */
#include "game/login/model/playTimeMod.h"

#include <algorithm>

#include "base/record.h"
#include "core/storage/storageMod.h"
#include "game/account/model/sdkConfClass.h"
#include "platform/clock.h"

namespace playTimeMod {
namespace {

constexpr auto fileName = "userData.hash";

struct Stretch {
    std::int64_t began = 0;
    std::int64_t over = 0;
};
RECORD(Stretch, began, over)

struct PlayRecord {
    std::map<std::string, std::map<std::string, Stretch>> playTime;  ///< By account id, then by server id.
};
RECORD(PlayRecord, playTime)

std::optional<PlayRecord> loaded;
// The pair stamped last, kept so that a stamp with `keepIds` still finds it after the selection
// has changed.
std::string accountId;
std::string serverId;

void save() {
    storageMod::saveFile(fileName, record::write(*loaded));
}

}  // namespace

void create() {
    using Status = storageMod::ReadResult::Status;
    if (loaded) return;
    const auto file = storageMod::readFile(fileName);
    // Leaves `loaded` empty, so stamps are ignored and do not overwrite the damaged file; a later
    // `create` tries again.
    if (file.status == Status::damaged) return;
    loaded = record::read<PlayRecord>(file.value);
    if (file.status == Status::missing) save();
}

void unload() {
    loaded.reset();
}

void savePlayTime(Stamp stamp, bool keepIds) {
    if (!keepIds) {
        accountId = sdkConfClass::getUID();
        serverId = sdkConfClass::getSID();
    }
    if (!loaded || accountId.empty() || serverId.empty()) return;

    const auto now = deviceClock::now();
    // A new pair starts with both times at `now`, so a first stamp of either kind gives a length
    // of 0.
    auto& stretch = loaded->playTime[accountId].try_emplace(serverId, Stretch{now, now}).first->second;
    (stamp == Stamp::end ? stretch.over : stretch.began) = now;
    save();
}

std::int64_t getPlayTime() {
    if (!loaded) return 0;
    const auto account = loaded->playTime.find(sdkConfClass::getUID());
    if (account == loaded->playTime.end()) return 0;
    const auto server = account->second.find(sdkConfClass::getSID());
    if (server == account->second.end()) return 0;
    // A stretch from 100 to 160 gives 60. Once a new beginning is stamped at 500, the difference
    // is -340 and the result 0.
    return std::max<std::int64_t>(server->second.over - server->second.began, 0);
}

}  // namespace playTimeMod
