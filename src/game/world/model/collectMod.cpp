/*
 * Keeps the local list of bookmarked tiles in step with the server. The functions in collect work
 * on the rows alone, while those in collectMod send requests and touch the rows only in the
 * success callback, so a refused change leaves the list as it was. checkCanCollect is a separate
 * step that callers run before addCollectData.
 */
#include "game/world/model/collectMod.h"

#include <fmt/format.h>

#include "base/json.h"
#include "core/enums/world.h"
#include "game/common/model/show.h"
#include "game/rules/runtimeLookups.h"
#include "game/world/model/actions.h"

using runtime::data::TbFavorite;

namespace collect {

Row<Favorite> getCollectDataById(const std::string& id) {
    return findRow(TbFavorite, &Favorite::Id, id);
}

void deleteCollectData(const std::string& id) {
    eraseRows(TbFavorite, &Favorite::Id, id);
}

void resetAllCollectData(const std::vector<Favorite>& rows) {
    // Emptied first, so that bookmarks which the server no longer lists disappear too.
    TbFavorite.clear();
    for (const auto& row : rows) TbFavorite.push_back(makeRow(row));
}

}  // namespace collect

namespace collectMod {
namespace {

using worldActions::ListReply;

}  // namespace

void getCollectData(std::function<void()> onFetched, std::function<void()> onFailure) {
    const auto onSuccess = [onFetched](const ListReply& reply) {
        collect::resetAllCollectData(reply.CollectData);
        if (onFetched) onFetched();
    };
    const auto onRefusal = [onFailure](const ListReply& reply) {
        netProtocol::showRefusal(reply);
        if (onFailure) onFailure();
    };
    // The bare onFailure covers the case without an answer, where there is no refusal to show;
    // onRefusal shows the server's message before it calls the same function.
    worldActions::fetchFavorites.send({}, onSuccess, onRefusal, onFailure);
}

void upLoadCollectData(const std::vector<CollectUpdate>& updates, const std::vector<std::string>& deletedIds) {
    // Both lists travel as JSON text inside the request, so each is written to a value and then
    // encoded.
    const worldActions::FavoritesUpdateRequest request{.UpdateCollect = json::encode(record::write(updates)),
                                                       .DeleteCollect = json::encode(record::write(deletedIds))};
    worldActions::updateFavorites.send(request, [updates, deletedIds](const Reply&) {
        // Deletions go first, so an id that is in both lists ends up deleted: its update finds no
        // row and is skipped.
        for (const auto& id : deletedIds) collect::deleteCollectData(id);
        for (const auto& update : updates) {
            const auto row = collect::getCollectDataById(update.CollectId);
            if (!row) continue;
            row->Remark = update.Remark;
            row->SignType = update.SignType;
        }
    });
}

bool checkCanCollect(int x, int y) {
    // Tested before the limit, so with a full list the player still hears that this tile is
    // already bookmarked.
    if (logicMod::isHadCollect(x, y)) {
        show::message(fmt::format("该坐标({},{})已经收藏。", x, y));
        return false;
    }
    if (logicMod::isCollectNumMax()) {
        show::message("收藏数量已到上限。");
        return false;
    }
    return true;
}

void addCollectData(int x, int y, const std::string& remark) {
    // Built once, so that the row stored after the reply has the same tile, remark and mark as the
    // request.
    const Favorite added{.Remark = remark, .SignType = static_cast<int>(enums::collectMark::EMPTY), .X = x, .Y = y};
    worldActions::addFavorite.send({.X = x, .Y = y, .Remark = remark, .SignType = added.SignType},
                                   [added](const Reply&) {
                                       TbFavorite.push_back(makeRow(added));
                                       show::message("添加收藏成功");
                                   });
}

}  // namespace collectMod
