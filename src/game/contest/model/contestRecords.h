#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/wireId.h"
#include "core/net/reply.h"
#include "game/rules/firstOf.h"
#include "game/rules/formation.h"

/// The values are the server's codes.
enum class ContestKind { hegemony = 1, expedition = 2 };
enum class ContestStatus { closed = 0, signUp, afterSignUp, running, notEntered, ended, starting };
enum class ManorStatus { free = 0, guarded, held, notOpen };

/// Either a factor on the income or a bonus to the attack.
struct ManorBuff {
    std::optional<double> Score;
    std::string ScoreEndTime;
    std::optional<double> Attack;
    std::string AttackEndTime;
};
RECORD(ManorBuff, Score, ScoreEndTime, Attack, AttackEndTime)

/// What belongs to a manor's status: its holder, or the time at which the status ends.
struct ManorExtra {
    std::string Owner;
    std::string NickName;
    std::string ShortName;
    int HeadId = 0;
    std::optional<std::string> AllianceId;
    std::optional<int> ServerId;
    std::optional<std::string> AttackerAid;  ///< Both only in the push about an attack.
    std::optional<int> AttackerSid;
    std::string EndTime;
    std::string CanAttackTime;
};
RECORD(ManorExtra, Owner, NickName, ShortName, HeadId, AllianceId, ServerId, AttackerAid, AttackerSid, EndTime,
       CanAttackTime)

struct ManorState {
    int ManorId = 0;
    ManorStatus Status{};
    ManorExtra Extra;
    std::string BeOccupyTime;
    std::optional<std::int64_t> ManorNum;
    std::int64_t HomeNum = 0;
    ManorBuff Buff;
};
RECORD(ManorState, ManorId, Status, Extra, BeOccupyTime, ManorNum, HomeNum, Buff)

/// Troops that travel as a list of slots, and are kept by troop type: only the types that the tables know.
struct ContestTroops : TroopMap {};
void fromValue(const Value& value, ContestTroops& troops);

/// The player's standing in a contest, or a change of it.
struct ContestRoleStatus {
    std::optional<int> IsAffirm;  ///< 0 until a line-up has been confirmed.
    std::optional<int> Occupy;    ///< The manor held, or 0.
    std::optional<ContestTroops> ManorDisciple;
    std::optional<ContestTroops> HomeDisciple;
    std::optional<std::int64_t> CurrentScore;
    std::optional<std::int64_t> LastScore;  ///< When the current holding began.
    std::optional<std::string> NextAttackTime;
    std::optional<std::string> NextRaidTime;
    std::optional<int> RaidTimes;
};
RECORD(ContestRoleStatus, IsAffirm, Occupy, ManorDisciple, HomeDisciple, CurrentScore, LastScore, NextAttackTime,
       NextRaidTime, RaidTimes)

/// A side of the expedition.
struct ContestServer {
    int Server = 0;
    std::string Name;
    std::int64_t Score = 0;
    int Num = 0;  ///< Its players.
};
RECORD(ContestServer, Server, Name, Score, Num)

/// A status as a reply gives it: one that names none reads as closed, and says so by `isSent`.
struct SentStatus {
    ContestStatus value = ContestStatus::closed;
    bool isSent = false;

    SentStatus() = default;
    SentStatus(ContestStatus status) : value(status), isSent(true) {}
    operator ContestStatus() const { return value; }
    /// Absent when the reply named none.
    std::optional<ContestStatus> sent() const { return isSent ? std::optional(value) : std::nullopt; }
};
void fromValue(const Value& value, SentStatus& status);
Value toValue(const SentStatus& status);

/// A field whose presence is what it says, whatever value it carries.
struct Presence {
    bool isPresent = false;
    explicit operator bool() const { return isPresent; }
};
void fromValue(const Value& value, Presence& presence);
Value toValue(const Presence& presence);

/// The state of a contest; the contest scene's parameter.
struct ContestReply : Reply {
    std::optional<WireId> ActivityId;
    SentStatus ActivityStatus;
    std::string StartTime;
    std::string EndTime;
    // Each taken only when the reply carries it.
    std::optional<Formation> Disciple;
    std::optional<ContestRoleStatus> RoleStatus;
    std::optional<std::vector<ManorState>> Manor;  ///< One a manor.
    bool IsFirstIn = false;                        ///< The first entry since the end.
    Presence NotEnding;                            ///< The time is up, but the server has not closed the contest yet.

    // The hegemony
    std::optional<int> RoleRank;
    std::optional<int> AllianceRank;
    std::string AllianceFirst;
    std::optional<int> AllianceFirstFlag;
    std::string RoleFirst;
    std::optional<int> RoleFirstHead;

    // The expedition
    std::vector<ContestServer> ServerInfo;
    std::string WinServer;  ///< The winning server, shown as it comes.
    std::string Mvp;
    std::optional<int> MvpHead;
    std::string NoticeUrl;
};
RECORD(ContestReply, ActivityId, ActivityStatus, StartTime, EndTime, Disciple, RoleStatus, Manor, IsFirstIn, NotEnding,
       RoleRank, AllianceRank, AllianceFirst, AllianceFirstFlag, RoleFirst, RoleFirstHead, ServerInfo, WinServer, Mvp,
       MvpHead, NoticeUrl)
