#include "game/contest/model/contestPushes.h"

#include "core/net/pushMod.h"
#include "game/contest/model/contestBackEnd.h"
#include "game/contest/model/pvpMod.h"

namespace {

enum Slot { attacked = 1, freed, unused3, accused, guarded, unused6, scored, ownAttacked, manyGuarded, buffed };

constexpr int noNoticeType = 2;
/// A push about the guards names the map's 25 manors at most; more than this are not looked at.
constexpr int guardedAtMost = 100;

struct NoticePush {
    std::optional<ContestNotice> Message;
};
RECORD(NoticePush, Message)

struct ManorPush : NoticePush {
    int ManorId = 0;
    std::string EndTime;
    std::optional<ManorBuff> Buff;
};
RECORD_EXTENDS(ManorPush, NoticePush, ManorId, EndTime, Buff)

struct ScorePush : NoticePush {
    std::optional<std::int64_t> Score;
};
RECORD_EXTENDS(ScorePush, NoticePush, Score)

struct OwnAttackPush {
    std::optional<ContestTroops> ManorDisciple;
    std::optional<ContestTroops> HomeDisciple;
    std::optional<std::string> AName;
};
RECORD(OwnAttackPush, ManorDisciple, HomeDisciple, AName)

struct GuardsPush {
    std::vector<std::map<std::string, std::string>> Manors;
};
RECORD(GuardsPush, Manors)

/// The slots whose push may carry a notice.
bool carriesNotice(int slot) {
    return slot == attacked || slot == freed || slot == accused || slot == guarded || slot == scored || slot == buffed;
}

void leaveIfHeld(int manorId) {
    if (pvpMod::getPvpRoleData().Occupy == manorId) pvpMod::setPvpRoleData({.Occupy = 0});
}

void handle(const ContestPushView& view, int slot, const Value& payload) {
    if (carriesNotice(slot)) {
        const auto push = record::read<NoticePush>(payload);
        if (push.Message && push.Message->EventType != noNoticeType && view.notice) view.notice(*push.Message);
    }
    switch (slot) {
        case attacked:
            return view.attacked(record::read<ManorAttack>(payload));
        case freed:
            return view.freed(record::read<ManorPush>(payload).ManorId);
        case guarded: {
            const auto push = record::read<ManorPush>(payload);
            leaveIfHeld(push.ManorId);
            return view.seized(push.ManorId, push.EndTime);
        }
        case scored:
            if (const auto score = record::read<ScorePush>(payload).Score) view.scored(*score);
            return;
        case ownAttacked: {
            const auto push = record::read<OwnAttackPush>(payload);
            bool lost = false;
            if (push.ManorDisciple) {
                pvpMod::setPvpRoleData({.ManorDisciple = push.ManorDisciple});
                if (push.ManorDisciple->empty()) {
                    pvpMod::setPvpRoleData({.Occupy = 0});
                    lost = true;
                }
            }
            if (push.HomeDisciple) pvpMod::setPvpRoleData({.HomeDisciple = push.HomeDisciple});
            return view.ownAttacked(push.AName, lost);
        }
        case manyGuarded: {
            int named = 0;
            for (const auto& entry : record::read<GuardsPush>(payload).Manors) {
                for (const auto& [id, endTime] : entry) {
                    if (++named > guardedAtMost) return;
                    const int manorId = record::read<int>(Value(id));
                    leaveIfHeld(manorId);
                    view.guarded(manorId, endTime);
                }
            }
            return;
        }
        case buffed:
            if (const auto push = record::read<ManorPush>(payload); push.Buff) view.buffed(push.ManorId, *push.Buff);
            return;
        default:
            return;
    }
}

}  // namespace

namespace pvpMod {

void createPvpPushListener(ContestPushView view) {
    const auto ids = backEnd().getPushTable();
    const auto shared = std::make_shared<const ContestPushView>(std::move(view));
    for (int slot = 1; slot <= int(ids.size()); ++slot) {
        if (slot == unused3 || slot == unused6) continue;
        pushMod::setPushListener(ids[std::size_t(slot) - 1],
                                 [shared, slot](const Value& payload) { handle(*shared, slot, payload); });
    }
}

void cleanPush() {
    for (const int id : backEnd().getPushTable()) pushMod::removePushListner(id);
}

}  // namespace pvpMod
