/*
 * Sends the world boss's requests, each through one helper that wraps the caller's callback so
 * that the reply's rankings are announced first. Requests that name a boss turn the id's text back
 * into the form the server gave. Most leave refusals to the default handling; the arrival and the
 * strike add their own, so that the caller learns of a failure, and the ranking request ignores
 * them.
 */
#include "game/dungeon/model/worldBossActions.h"

#include <type_traits>

#include "game/dungeon/model/actions.h"
#include "game/dungeon/model/worldBoss.h"
#include "game/dungeon/model/worldBossMod.h"
#include "game/rules/formationText.h"

namespace actions::worldBoss {
namespace {

constexpr int fightIsOver = 1;

/// A boss's id as the server gave it: a number goes back as a number.
WireId wireIdOf(const std::string& bossId) {
    // A boss that is no longer known has no stored id to return, so the text itself goes out.
    const auto boss = worldBossMod::getBossInofWithBossId(bossId);
    return boss ? boss->Id : WireId(bossId);
}

// An empty callback still gets the rankings announced, which is all that `askRanks` needs.
template <class R>
Callback<Ranked<R>> announcingRanks(Callback<R> callback) {
    return [callback = std::move(callback)](const Ranked<R>& reply) {
        models::worldBoss::announceRankings(reply.rankings);
        if (callback) callback(reply);
    };
}

/// Sends a boss action whose rankings are announced before `callback` hears of a success.
template <class Request, class R>
void send(const net::Action<Request, Ranked<R>>& action, const std::type_identity_t<Request>& request,
          std::type_identity_t<Callback<R>> callback, std::type_identity_t<Callback<Ranked<R>>> onRefusal = {},
          std::function<void()> onUnanswered = {}) {
    // `R` is deduced from the action alone, since the other parameters are wrapped in
    // `type_identity_t`; this is what lets callers pass a lambda or `{}` as a callback.
    action.send(request, announcingRanks<R>(std::move(callback)), std::move(onRefusal), std::move(onUnanswered));
}

}  // namespace

void fromValue(const Value& value, FightDataReply& reply) {
    record::merge(reply.fight, value);
    // The raw value is kept beside the merged fight data, so a reader can still tell which of the
    // boss's fields were sent.
    reply.bossFields = value;
}

void sendArmy(const std::string& bossId, const Formation& embattle, Callback<MarchReply> callback) {
    send(dungeonActions::sendBossArmy, {.BossId = wireIdOf(bossId), .ArmyEmbattle = formationText(embattle)},
         std::move(callback));
}

void askArrival(const WireId& fightId, Callback<ArrivalReply> callback, std::function<void()> onFailure) {
    // `onFailure` is needed twice: here after the refusal has been shown, and in the call below
    // for a request that gets no answer.
    const auto onRefusal = [onFailure](const Reply& reply) {
        netProtocol::showRefusal(reply);
        if (onFailure) onFailure();
    };
    send(dungeonActions::bossArrival, {.FightId = fightId}, std::move(callback), onRefusal, onFailure);
}

void askFightData(const std::string& bossId, Callback<FightDataReply> callback) {
    send(dungeonActions::bossFightData, {.BossId = wireIdOf(bossId)}, std::move(callback));
}

void strike(const std::string& bossId, AttackType type, Callback<StrikeReply> callback,
            std::function<void()> onFailure) {
    // The end of the fight comes as a refusal with `Stat` 1 but is delivered like a success:
    // rankings first, then the callback, with no message and no `onFailure`. The callback is
    // copied here, before the send below moves it away.
    const auto onRefusal = [deliver = announcingRanks<StrikeReply>(callback),
                            onFailure](const Ranked<StrikeReply>& reply) {
        if (reply.Stat == fightIsOver) return deliver(reply);
        netProtocol::showRefusal(reply);
        if (onFailure) onFailure();
    };
    send(dungeonActions::strike, {.BossId = wireIdOf(bossId), .Type = type}, std::move(callback), onRefusal, onFailure);
}

void challenge(const std::string& bossId, const std::string& roleGuid, Callback<ChallengeReply> callback) {
    send(dungeonActions::challenge, {.BossId = wireIdOf(bossId), .RoleGuid = roleGuid}, std::move(callback));
}

void askRanks(const std::string& bossId) {
    send(dungeonActions::bossRanks, {.BossId = wireIdOf(bossId)}, {}, netProtocol::ignoreRefusal);
}

void recall(const WireId& fightId, Callback<MarchReply> callback) {
    send(dungeonActions::recallBossArmy, {.FightId = fightId}, std::move(callback));
}

void askHistory(Callback<HistoryReply> callback) {
    send(dungeonActions::bossHistory, {}, std::move(callback));
}

void askChallengeReport(std::int64_t reportId, Callback<ChallengeReport> callback) {
    send(dungeonActions::challengeReport, {.ReportId = reportId}, std::move(callback));
}

}  // namespace actions::worldBoss
