#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "game/alliance/model/actions.h"
#include "game/alliance/model/allianceTables.h"
#include "game/rules/prices.h"

/// The alliance's technologies, which members raise by donating, and what each level gives.
namespace allianceTech {

enum class State { listed, open, locked };

struct Entry {
    const AllianceTechRow* row = nullptr;
    State state = State::locked;
    AllianceTechState progress;
    /// The alliance level at which a locked technology opens.
    int opensAt = 0;
};

/// Every technology in the order of `ShowOrder`, with its state from the reply.
std::vector<Entry> entries(const TechListReply& reply);
/// The level of technology 1; 1 when the reply lacks it.
int allianceLevel(const TechListReply& reply);

/// The alliance level that the next level waits for, when it is above the alliance's; technology 1 waits for none.
std::optional<int> heldBackBy(int techId, int level, int allianceLevel);

/// "+3%", "20人": the effect of that level, signed but for technologies 1 and 3, in the unit of the current level.
std::string effectText(const AllianceTechRow& tech, int currentLevel, int shownLevel);

int donateLimit();
/// "本日已捐": the donations of today in all, and the most there may be (four kinds at `donateLimit` each), counted
/// wide so that no figure of the server's wraps.
std::pair<std::int64_t, std::int64_t> donatedToday(const TechListReply& reply);

/// The resource types that can be donated, in the order of the panel: wood, food, iron, mithril.
inline constexpr std::array donatedResources{3, 4, 2, 5};
std::string resourceName(int type);
/// The cost of a donation of that resource, after `done` earlier ones today.
std::int64_t resourceCost(int type, int done);
/// The donation's resource cost as a price, of resource type `type`.
Price resourcePrice(int type, int done);
/// What the role holds of a resource type, 6 being ingots.
std::int64_t held(int type);

void askList(std::function<void(const TechListReply&)> then);
/// Sends the donation; on success the role's resources or ingots follow the reply and the awards are credited.
void donate(int techId, int resourceType, bool withIngots, std::function<void(const DonateReply&)> then);

}  // namespace allianceTech
