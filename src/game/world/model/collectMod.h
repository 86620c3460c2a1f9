#pragma once

#include <functional>
#include <string>
#include <vector>

#include "game/rules/favoriteRecords.h"

/// The list of bookmarked tiles.
namespace collect {

Row<Favorite> getCollectDataById(const std::string& id);
/// Every row with that id.
void deleteCollectData(const std::string& id);
void resetAllCollectData(const std::vector<Favorite>& rows);

}  // namespace collect

/// Its requests. The list changes only once the server has agreed; a refusal is shown.
namespace collectMod {

struct CollectUpdate {
    std::string CollectId;
    std::string Remark;
    int SignType = 0;
};
RECORD(CollectUpdate, CollectId, Remark, SignType)

/// Replaces the list with the server's. `onFailure` runs after a refusal or without an answer.
void getCollectData(std::function<void()> onFetched, std::function<void()> onFailure = {});
void upLoadCollectData(const std::vector<CollectUpdate>& updates, const std::vector<std::string>& deletedIds);

/// Whether the tile may be bookmarked; tells the player why not.
bool checkCanCollect(int x, int y);
/// Bookmarks a tile without that check.
void addCollectData(int x, int y, const std::string& remark);

}  // namespace collectMod
