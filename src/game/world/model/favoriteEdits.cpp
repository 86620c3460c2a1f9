/*
 * Collects edits to bookmarks and sends them in one request. Each bookmark has at most one pending
 * change, which setRemark and remove both find through changeOf, so later edits add to earlier
 * ones.
 */
#include "game/world/model/favoriteEdits.h"

#include "game/world/model/collectMod.h"

void FavoriteEdits::setRemark(const Favorite& favorite, std::string remark) {
    changeOf(favorite).favorite.Remark = std::move(remark);
}

void FavoriteEdits::remove(const Favorite& favorite) {
    changeOf(favorite).isDelete = true;
}

void FavoriteEdits::upload() const {
    std::vector<collectMod::CollectUpdate> updates;
    std::vector<std::string> deletedIds;
    // Runs backwards, so the bookmark that was touched last comes first in its list.
    for (auto change = changes_.rbegin(); change != changes_.rend(); ++change) {
        const Favorite& favorite = change->favorite;
        // Removal wins over a new remark, whichever came first; only the id is sent.
        if (change->isDelete) {
            deletedIds.push_back(favorite.Id);
        } else {
            updates.push_back({.CollectId = favorite.Id, .Remark = favorite.Remark, .SignType = favorite.SignType});
        }
    }
    collectMod::upLoadCollectData(updates, deletedIds);
}

FavoriteEdits::Change& FavoriteEdits::changeOf(const Favorite& favorite) {
    // By tile, and by id too, because a tile can be bookmarked twice.
    for (auto& change : changes_) {
        const Favorite& known = change.favorite;
        if (known.X == favorite.X && known.Y == favorite.Y && known.Id == favorite.Id) return change;
    }
    // The reference holds only until the next change is added, as the vector may then move its
    // elements; callers use it at once.
    return changes_.emplace_back(Change{.favorite = favorite});
}
