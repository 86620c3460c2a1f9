#pragma once

#include "core/hooks.h"
#include "game/common/mapScenes.h"
#include "game/contest/model/contestRecords.h"
#include "game/mail/model/chatRecords.h"
#include "platform/scene.h"

/// The scenes and overlays of the contests and of the events hub.
namespace contestScenes {

struct JianghuzhiParams {
    int showTabId = 1;
};
RECORD(JianghuzhiParams, showTabId)

/// The events hub, which the city's events hall and the HUD open.
inline constexpr scenes::Door<JianghuzhiParams> jianghuzhi{"scene.jianghuzhi.jianghuzhiScene"};

/// The time-limited competitions of the activities, which the events hub shows as its second tab: built inside the
/// hub's tabs, whose badge it clears.
inline Hook<Group(Group tabs)> newCompetePage;
/// Stops every countdown of the competitions page; the hub and the welfare overlay call it as they hide.
inline Hook<void()> cancelCompeteTimers;

/// The contest being entered, as `pvpMod::getManorData` answered for it.
struct ContestParams {
    ContestReply response;
};
RECORD(ContestParams, response)

/// The contest scene of either kind; a map scene, entered through `enterContest`.
inline constexpr scenes::Door<ContestParams> contest{mapScenes::contest};

/// Asks the state of that kind of contest and changes to its scene behind the clouds. The inn's hegemony spot calls
/// it with the hegemony.
void enterContest(ContestKind kind = ContestKind::hegemony);

/// Changes to the contest scene with a state already asked.
void showContest(const ContestReply& response);

}  // namespace contestScenes

namespace pvpUi {

/// Flies a message of the expedition's channel across the waiting contest; elsewhere it does nothing.
void createFly(const ChatMessage& message, Millis delay = {});

}  // namespace pvpUi
