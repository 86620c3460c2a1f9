#pragma once

#include <array>
#include <functional>

#include "core/net/push.h"
#include "game/contest/model/contestReplies.h"

/// The attack that a push reports: the manor's new state, and who attacked from where.
struct ManorAttack : ManorState {
    std::string RoleGuid;
    std::optional<int> LeaveManor;
};
RECORD_EXTENDS(ManorAttack, ManorState, RoleGuid, LeaveManor)

/// The pushes that the server sends about a running contest, ten of each kind, heard only while the contest scene is
/// shown. Most carry a notice for the map's strip beside what they change.
namespace contestPushes {

struct NoticePush {
    std::optional<ContestNotice> Message;
};
RECORD(NoticePush, Message)

struct AttackPush : ManorAttack {
    std::optional<ContestNotice> Message;
};
RECORD_EXTENDS(AttackPush, ManorAttack, Message)

struct ManorPush : NoticePush {
    int ManorId = 0;
};
RECORD_EXTENDS(ManorPush, NoticePush, ManorId)

struct SeizedPush : ManorPush {
    std::string EndTime;
};
RECORD_EXTENDS(SeizedPush, ManorPush, EndTime)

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

/// The guards seized several manors at once: each entry maps a manor's id to the end of their hold.
struct ManySeizedPush {
    std::vector<std::map<std::string, std::string>> Manors;
};
RECORD(ManySeizedPush, Manors)

struct BuffPush : ManorPush {
    std::optional<ManorBuff> Buff;
};
RECORD_EXTENDS(BuffPush, ManorPush, Buff)

/// One kind's pushes, in the order of their ids.
struct ContestPushes {
    net::Push<AttackPush> attacked;
    net::Push<ManorPush> freed;
    /// Neither this nor `unheard6` changes anything while the scene is shown, and neither is listened to.
    net::Push<> unheard3;
    /// A manor's accusations changed: only its notice is shown.
    net::Push<NoticePush> accused;
    net::Push<SeizedPush> seized;
    net::Push<> unheard6;
    net::Push<ScorePush> scored;
    /// The player's own manor was attacked.
    net::Push<OwnAttackPush> ownAttacked;
    net::Push<ManySeizedPush> manySeized;
    net::Push<BuffPush> buffed;

    std::array<int, 10> ids() const {
        return {attacked.id, freed.id,  unheard3.id,    accused.id,    seized.id,
                unheard6.id, scored.id, ownAttacked.id, manySeized.id, buffed.id};
    }
};

inline constexpr ContestPushes hegemony{
    .attacked = {12001},
    .freed = {12002},
    .unheard3 = {12003},
    .accused = {12004},
    .seized = {12005},
    .unheard6 = {12006},
    .scored = {12007},
    .ownAttacked = {12008},
    .manySeized = {12009},
    .buffed = {12010},
};

inline constexpr ContestPushes expedition{
    .attacked = {12501},
    .freed = {12502},
    .unheard3 = {12503},
    .accused = {12504},
    .seized = {12505},
    .unheard6 = {12506},
    .scored = {12507},
    .ownAttacked = {12508},
    .manySeized = {12509},
    .buffed = {12510},
};

}  // namespace contestPushes

/// What the contest scene answers for the ten pushes of its kind, while it is shown. The model has already applied
/// them to the role status.
struct ContestPushView {
    std::function<void(const ContestNotice&)> notice;
    std::function<void(const ManorAttack&)> attacked;
    std::function<void(int manorId)> freed;
    /// The guards seized one manor (the box open over it asks the manor again), or one of several (it takes the
    /// record).
    std::function<void(int manorId, const std::string& endTime)> seized;
    std::function<void(int manorId, const std::string& endTime)> guarded;
    std::function<void(std::int64_t score)> scored;
    /// The player's manor was attacked; `lost` when its garrison is gone. The attacker is absent when unnamed.
    std::function<void(const std::optional<std::string>& attacker, bool lost)> ownAttacked;
    std::function<void(int manorId, const ManorBuff& buff)> buffed;
};

namespace pvpMod {

/// Listens to the current kind's pushes until `cleanPush`.
void createPvpPushListener(ContestPushView view);
void cleanPush();

}  // namespace pvpMod
