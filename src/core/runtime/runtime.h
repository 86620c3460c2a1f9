#pragma once

#include "core/runtime/role.h"
#include "core/runtime/roleData.h"

#include <optional>
#include <string>
#include <vector>

/// The client's one copy of the player's state. Each feature declares its own tables in `runtime::data`.
namespace runtime {

/// Screen flags and unread counters. An absent time is empty.
struct UiState {
    bool reportListIsGet = false;
    bool mailListIsGet = false;
    int unreadReportNum = 0;
    int unreadBattleMailNum = 0;
    bool hasLoadingImg = false;
    bool hasLoadPlayerData = false;
    bool isSkipEnterEffect = false;
    bool isSkipExitEffect = true;
    std::optional<int> isSignInToday;  ///< 0 while today's sign-in is open.
    bool hasOpenSignInBox = false;
    std::string recentCompeteTime;
    std::optional<int> IsTargetActivity;
    std::string LongMenStartTime;
    std::string LongMenCrossStartTime;
    std::string WorldBossStartTime;
};

struct ReportCounters {
    int unreadNum = 0;
    int reportNum = 0;
};

struct MailCounters {
    int unreadNum = 0;
    int mailNum = 0;
};

/// The remembered centre of the world map; -1 for none.
struct WorldMapState {
    int curX = -1;
    int curY = -1;
    bool initHorizonData = false;
};

/// The escort-cart figures of the login reply.
struct LongmenCache {
    std::optional<int> ChargeRemaindNum;
    std::string LootEndTime;
    std::string ChargeEndTime;
    std::string ChargeBanditAppearTime;
    std::optional<int> ChargeTimes;
};

extern std::string SysTime;            ///< The server's time at the last synchronisation.
extern std::int64_t afterLoginSecond;  ///< Milliseconds since then.
extern bool alreadyLogin;
extern bool isDebug;               ///< True in the desktop simulator.
extern bool isLocalDataPlaintext;  ///< True in the desktop simulator.
extern bool appleVerify;           ///< Store-review mode, in which some entries are hidden.
extern std::string sessionId;
extern std::string SK;  ///< The session's cipher key.
extern std::string httpUrl;

extern UiState ui;
extern ReportCounters report;
extern MailCounters mail;
extern WorldMapState worldMap;
extern LongmenCache longmenCache;

namespace data {
extern RoleRecord Role;
extern int SequenceLoginDay;
extern int TodayFirstLogin;
extern std::optional<int> AddVipExp;  ///< Granted by this login, until the HUD has announced it.
extern std::optional<int> IsVipLvUp;
extern int IsSignInAlliance;
extern int CanWorship;
extern std::string BeWorshipName;
extern std::optional<int> BeWorshipRegion;
extern std::optional<int> CurrentTitleId;
extern std::vector<int> NewTitle;
extern int UnverifyOrderNum;
}  // namespace data

const std::string& getRoleGuid();

}  // namespace runtime
