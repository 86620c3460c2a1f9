/*
 * Turns an answer to the synchronisation request into runtime state. Both entry points read the
 * same record and share `apply`, which moves the server clock and the stamina and alliance
 * figures. The periodic path then adds the event start times and the day check; the one-off path
 * checks the status itself and shows a refusal.
 */
#include "game/login/model/clockSync.h"

#include "core/groupUpdateTask.h"
#include "core/net/netProtocol.h"
#include "core/runtime/runtime.h"
#include "core/runtime/serverClock.h"
#include "game/login/model/timeUpdateMod.h"
#include "game/rules/allianceRecords.h"

namespace clockSync {
namespace {

struct SyncReply : Reply {
    std::string SysTime;
    std::optional<int> CurrentPower;
    std::optional<std::string> LastUsePowerTime;
    std::optional<int> CanHelpNum;
    std::optional<int> ApplyNum;
    std::string RecentCompeteTime;
    std::optional<int> IsTargetActivity;
    std::string LongMenStartTime;
    std::string LongMenCrossStartTime;
    std::string WorldBossStartTime;
};
RECORD(SyncReply, SysTime, CurrentPower, LastUsePowerTime, CanHelpNum, ApplyNum, RecentCompeteTime, IsTargetActivity,
       LongMenStartTime, LongMenCrossStartTime, WorldBossStartTime)

void apply(const SyncReply& reply) {
    using namespace runtime::data;
    rtUtils::syncServerTime(reply.SysTime);
    // The two are replaced as a pair: a new figure without a time empties the stored time instead
    // of leaving one that belonged to the older figure.
    if (reply.CurrentPower) {
        Role.CurrentPower = *reply.CurrentPower;
        Role.LastUsePowerTime = reply.LastUsePowerTime.value_or("");
    }
    if (reply.CanHelpNum) TbAllianceHelp.CanHelpNum = *reply.CanHelpNum;
    if (reply.ApplyNum) TbAllianceApply.ApplyNum = *reply.ApplyNum;
    runtime::ui.recentCompeteTime = reply.RecentCompeteTime;
    runtime::ui.IsTargetActivity = reply.IsTargetActivity;
}

}  // namespace

void applyPeriodicReply(const Value& value) {
    const auto reply = readReply<SyncReply>(value);
    apply(reply);
    runtime::ui.LongMenStartTime = reply.LongMenStartTime;
    runtime::ui.LongMenCrossStartTime = reply.LongMenCrossStartTime;
    runtime::ui.WorldBossStartTime = reply.WorldBossStartTime;
    // Comes after `apply`, so the day is judged with the server clock already moved to this
    // reply's time.
    timeUpdateMod::judgeDate();
}

void resynchronise() {
    groupUpdateTask::periodicSync.exchange({}, [](const Value& value) {
        const auto reply = readReply<SyncReply>(value);
        reply.ok() ? apply(reply) : netProtocol::showRefusal(reply);
    });
}

}  // namespace clockSync
