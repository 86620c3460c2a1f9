#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>

#include "game/alliance/model/allianceLists.h"

/// The members as the wing room lists and ranks them.
namespace allianceMembers {

/// What the wing room's two tabs share: the members, once the member list has them.
struct SharedTable {
    Rows<AllianceMember> tAllianceRoleData;
    /// Whether they have arrived.
    bool isLoaded = false;
};

/// By rank from the leader down, the online before the offline, then by power; a member of an unknown rank or
/// presence is left out. The second result says whether there is a leader.
std::pair<Rows<AllianceMember>, bool> sortMemberData(const Rows<AllianceMember>& members);

enum class Column { daily, weekly, total };
std::int64_t valueOf(const AllianceMember& member, Column column);
/// By contribution, then rank from the leader down, then power; members equal in all three keep their order.
Rows<AllianceMember> rankMembers(const Rows<AllianceMember>& members, Column column);

struct Buttons {
    bool depose = false;
    bool expel = false;
    bool mail = true;
    bool appoint = false;
};
/// The buttons under another member's details, for the viewer's rank.
Buttons buttonsFor(int viewerRank, int memberRank);

/// Whether a deputy may depose the leader now, and otherwise the days the leader must have been away.
struct Deposal {
    bool allowed = false;
    int days = 0;
};
Deposal deposal(const AllianceMember& leader, std::int64_t now);

/// Whether a deputy's seat is free: the members hold fewer deputies than an alliance may have.
bool hasFreeDeputySeat(const Rows<AllianceMember>& members);

/// What recommending oneself for deputy takes, the main hall's level and ingots, against what the player has.
struct SelfRecommendNeeds {
    int hallLevel = 0;
    int neededLevel = 0;
    std::int64_t cost = 0;
    std::int64_t heldIngots = 0;

    bool hallMet() const { return hallLevel >= neededLevel; }
    bool ingotsMet() const { return heldIngots >= cost; }
};
SelfRecommendNeeds selfRecommendNeeds();

}  // namespace allianceMembers
