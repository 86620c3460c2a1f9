/*
 * Supplies the marks of the world overview. Cities and resource fields come from a configuration
 * table, while alliance sites are fetched from the server and kept in a single cache entry. That
 * entry belongs to one role in one alliance and is replaced by each new reply.
 */
#include "game/world/model/smallMapData.h"

#include <algorithm>

#include "core/runtime/runtime.h"
#include "core/runtime/serverClock.h"
#include "core/tables/dataModule.h"
#include "game/alliance/model/allianceMod.h"
#include "game/world/model/actions.h"
#include "game/world/model/crossServerMod.h"

namespace smallMapData {
namespace {

constexpr std::int64_t freshSeconds = 60;

struct PointLists {
    std::vector<int> imgId;
    std::vector<int> x;
    std::vector<int> y;
};
RECORD(PointLists, imgId, x, y)

struct FixedPoints {
    PointLists city;
    PointLists resources;
};
RECORD(FixedPoints, city, resources)

struct Viewer {
    std::string roleId;
    std::optional<std::string> allianceId;

    bool operator==(const Viewer&) const = default;
};

struct Cache {
    Viewer viewer;
    std::int64_t arrival = 0;
    AllianceSites sites;
};

DataModule<FixedPoints> fixedPoints{crossServerMod::getSmallMapConfigPath()};
std::optional<Cache> cache;

std::vector<FixedMark> marksOf(const PointLists& lists) {
    // The shortest list sets the length, so lists of 3, 3 and 2 entries give 2 marks and no index
    // runs past an end.
    std::vector<FixedMark> marks(std::min({lists.imgId.size(), lists.x.size(), lists.y.size()}));
    for (std::size_t index = 0; index < marks.size(); ++index) {
        marks[index] = {lists.imgId[index], {lists.x[index], lists.y[index]}};
    }
    return marks;
}

AllianceSites tidied(AllianceSites sites) {
    // Without an alliance the leader comes as an empty record.
    if (sites.LeaderPos && sites.LeaderPos->tile() == MapTile{}) sites.LeaderPos.reset();
    // The sort is stable, so sites with the same `Y` keep the order in which the server sent them.
    std::ranges::stable_sort(sites.FriendPosData, {}, &Site::Y);
    std::ranges::stable_sort(sites.AllAllianceOffice, {}, &Site::Y);
    return sites;
}

}  // namespace

std::vector<FixedMark> cities() {
    return marksOf(fixedPoints->city);
}

std::vector<FixedMark> resourceFields() {
    return marksOf(fixedPoints->resources);
}

void fetchAllianceSites(std::function<void(const AllianceSites&)> onKnown) {
    const Viewer viewer{runtime::getRoleGuid(), allianceMod::getAllianceInfo()};
    // Another role, or a change of alliance, makes the kept sites useless at once, however recent
    // they are.
    if (cache && cache->viewer != viewer) cache.reset();
    // An answer exactly 60 seconds old is still used. The callback then runs before this function
    // returns, so callers must be ready for that.
    if (cache && serverClock::now() - cache->arrival <= freshSeconds) return onKnown(cache->sites);

    worldActions::fetchAllianceSites.send(
        {.AllianceId = viewer.allianceId},
        [viewer, onKnown = std::move(onKnown)](const worldActions::SitesReply& reply) {
            // Stored under the viewer who asked, so if the alliance changed while waiting, the
            // next fetch does not reuse it.
            cache = Cache{viewer, serverClock::now(), tidied(reply)};
            // The reference points into the cache, which a later fetch may replace; a callback
            // that needs the sites for longer must copy them.
            onKnown(cache->sites);
        });
}

}  // namespace smallMapData
