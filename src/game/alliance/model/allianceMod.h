#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "game/role/model/buffRecords.h"
#include "game/rules/allianceRecords.h"
#include "game/rules/goodsRecords.h"
#include "platform/scene.h"

/// The player's standing in an alliance. Plain fields are read and written on `TbAllianceMember` and `TbAlliance`.
namespace allianceMod {

inline constexpr auto mapSceneName = "scene.allianceMap.allianceMapScene";
struct UnorganizedParams {
    /// "join" opens the list of alliances to join.
    std::string tag;
};
RECORD(UnorganizedParams, tag)

/// For a player without an alliance.
inline constexpr scenes::Door<UnorganizedParams> unorganizedScene{"scene.alliance.unorganizedScene"};

bool checkIsApply(const std::string& allianceId);
/// Notes an application that the server has accepted.
void addApplication(const std::string& allianceId);

void setJoinAllianceTime(int more = 1);
/// 1 while today's sign-in at the alliance is open.
int getAllnSignNum();

/// The titles of the ranks from the leader down, or that of one rank.
std::vector<std::string> getPositionName();
std::optional<std::string> getPositionName(int authLv);
/// `right` is a column of `TcAllianceAuth`, such as "AdmitApply".
bool checkIsAuthLv(int authLv, const std::string& right);

/// Clears the membership, sends the allied garrisons home and leaves the alliance map.
void quitAllianceDispose(const BuffMap& buffCache = {});

/// Goes to the home city, but only from that scene.
void leaveAllianceScene(const std::string& sceneName = mapSceneName, const std::function<void()>& before = {});
/// Leaves the alliance map.
void leaveOverlayScene();
/// Hides the overlay and calls `then`, but only when it is the one shown.
void leaveOverlayScene(const std::string& overlayName, const std::function<void()>& then = {});

/// A second base for the alliance map's scene.
class MapBars {
public:
    enum class Bar { top = 1, left = 2 };

    virtual ~MapBars() = default;
    /// Asks for the alliance's summary again, and redraws the bar from it.
    virtual void updateTop(Bar bar) = 0;
};

void updateAllianceMapTop();
void updateAllianceMapLeft();

/// Whether award displays leave out alliance contribution.
bool getIsShieldDonate();
/// Removes the awards that equal an entry of the filter in type and id.
Awards& shieldItemInList(Awards& list, const Awards& filter = {{.Type = enums::goodsType::DONATE}});

}  // namespace allianceMod
