#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/contest/model/contestRecords.h"
#include "game/contest/model/contestTables.h"
#include "game/contest/model/lineUp.h"
#include "platform/geometry.h"

namespace scenes {
class Scene;
}
namespace display {
class DisplayObject;
}

/// The contest being shown, of either kind. pvpRequests.h has what asks the server.
namespace pvpMod {

inline constexpr auto sceneName = "utils.pvp.pvpScene";

void setPvpType(ContestKind kind);
ContestKind getPvpType();
/// Sent back in the form in which the server gave it.
void setActivityId(std::optional<WireId> id = {});
const std::optional<WireId>& getActivityId();
void setActivityStatus(std::optional<ContestStatus> status = {});
std::optional<ContestStatus> getActivityStatus();
void setEndTime(std::string time = {});
const std::string& getEndTime();
void setAtkMonsterId(std::optional<int> id = {});
std::optional<int> getAtkMonsterId();

/// Whether an attack goes out at once with the saved line-up.
void setIfQuickAct(bool isQuick = true);
bool getIfQuickAct();

/// The line-up that the server keeps for the player.
void setDisciple(Formation lineUp);
const Formation& getDisciple();
bool ifSameDisciple(const Formation& lineUp);

/// Stores the fields that are present.
void setPvpRoleData(const ContestRoleStatus& changes);
/// Both scores are always present, and `LastScore` is never above `CurrentScore`.
ContestRoleStatus getPvpRoleData();

/// Forgets everything but the quick-attack flag.
void cleanSave();

/// Empty unless it is the current scene.
Shared<scenes::Scene> getPvpScene();
Ref<const ManorRow> getPvpManorCfg(int id);
std::optional<Point> getSelfManorPos();

bool ifSelf(const std::string& roleId);
/// Whether the holder is on the player's side; for an attack line, the attacker.
bool ifOwnMember(const ManorExtra& extra, bool ifLine = false);

/// The event type of the notice about that buff.
std::optional<int> buffToEventType(const ManorBuff& buff);
/// The attack that a raid adds, in percent.
double getRaidAddAttack();

struct BanditMark {
    int id = 0;
    Shared<display::DisplayObject> group;
};

/// The map point of a bandit's coordinate, which names it as x · 10000 + y.
Point getPvpMonsterCoordinate(int coordinate);

/// Takes the bandit's mark off the list and the map.
void cleanMonster(std::vector<BanditMark>& marks, int id);

}  // namespace pvpMod
