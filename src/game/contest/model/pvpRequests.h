#pragma once

#include "core/net/netProtocol.h"
#include "core/net/policy.h"
#include "game/contest/model/contestReplies.h"

/// The requests of the current kind of contest. They change no state, and a refusal shows its reason instead of calling
/// back. One that only the other kind has is a fault.
namespace pvpMod {

using netProtocol::Callback;

/// How a request of a contest is sent, beside its callback.
struct Asking {
    /// Runs instead of the prompt when the server refuses, for a caller that must clear an in-flight mark.
    Callback<Reply> onRefusal;
};

/// Chooses the kind, and asks for that contest's state.
void getManorData(Callback<ContestReply> callback, ContestKind kind = ContestKind::hegemony, bool isSimple = false,
                  Asking asking = {});
/// Only the hegemony has awards for alliances.
void getAwardList(Callback<ContestAwards> callback, bool isAlliance = false);
/// With `isAffirm` the line-up is also confirmed for the running contest.
void changeDisciple(Callback<Reply> callback, const Formation& embattle, bool isAffirm);

struct NoticePage {
    std::optional<WireId> MessageId;    ///< The `LastId` of the page before.
    std::optional<std::string> RoleId;  ///< Only the notices about that role.
    std::optional<int> Num;
};
RECORD(NoticePage, MessageId, RoleId, Num)

void getMessage(Callback<ContestNotices> callback, const NoticePage& page = {}, Asking asking = {});
/// The messages about the player's own manors.
void getOwnMessages(Callback<ManorMessages> callback, std::optional<WireId> lastId, Asking asking = {});

struct Assault {
    int targetId = 0;
    Formation embattle;
    bool isRaid = false;
};

void occupyManor(Callback<ContestAttackReply> callback, const Assault& assault);
/// These two leave the manor that the role data names.
void withdrawManor(Callback<WithdrawalReply> callback);
void withdrawAndAttack(Callback<ContestAttackReply> callback, const Assault& assault);
void getManorDetail(Callback<ManorDetail> callback, int manorId);

void getCurrentRank(Callback<ContestRankings> callback);
void getHistoryRank(Callback<ContestRankings> callback);
void getRoleRank(Callback<ContestRankings> callback);
void getCurrentDonate(Callback<ContestRankings> callback);
void getScoreCompare(Callback<ContestRankings> callback);
void getCrossRank(Callback<ContestRankings> callback);
void worship(Callback<WorshipReply> callback);

}  // namespace pvpMod

/// The actions that are the same in both kinds, and that screens send without the facade.
namespace innAction {

void attackBandit(netProtocol::Callback<ContestAttackReply> callback, const pvpMod::Assault& assault);
/// Moves troops from home to the held manor.
void reinforce(netProtocol::Callback<ReinforcementReply> callback, const TroopMap& troops);
void accuse(netProtocol::Callback<AccusationReply> callback, int manorId, const std::string& holderId, int items);
/// Both kinds of server know it; no screen sends it.
void request_12211(netProtocol::Callback<Reply> callback);

}  // namespace innAction
