#include "game/dungeon/model/worldBossActions.h"

#include "game/dungeon/model/worldBoss.h"
#include "game/rules/formationText.h"

namespace actions::worldBoss {
namespace {

constexpr int fightIsOver = 1;

template <class R>
struct Ranked : R {
    BossRankings rankings;
};

template <class R>
void fromValue(const Value& value, Ranked<R>& reply) {
    record::merge<R>(reply, value);
    record::merge(reply.rankings, value);
}

template <class R>
Callback<Ranked<R>> announcingRanks(Callback<R> callback) {
    return [callback = std::move(callback)](const Ranked<R>& reply) {
        models::worldBoss::announceRankings(reply.rankings);
        if (callback) callback(reply);
    };
}

template <class R>
void request(int actionId, Value params, Callback<R> callback, Callback<Ranked<R>> onRefusal = {},
             std::function<void()> onUnanswered = {}) {
    netProtocol::request<Ranked<R>>(actionId, std::move(params), announcingRanks<R>(std::move(callback)),
                                    std::move(onRefusal), std::move(onUnanswered));
}

}  // namespace

void fromValue(const Value& value, FightDataReply& reply) {
    record::merge(reply.fight, value);
    reply.bossFields = value;
}

void sendArmy(const std::string& bossId, const Formation& embattle, Callback<MarchReply> callback) {
    request<MarchReply>(12502, {{"BossId", bossId}, {"ArmyEmbattle", formationText(embattle)}}, std::move(callback));
}

void askArrival(const std::string& fightId, Callback<ArrivalReply> callback, std::function<void()> onFailure) {
    const auto onRefusal = [onFailure](const Reply& reply) {
        netProtocol::showRefusal(reply);
        if (onFailure) onFailure();
    };
    request<ArrivalReply>(12503, {{"FightId", fightId}}, std::move(callback), onRefusal, onFailure);
}

void askFightData(const std::string& bossId, Callback<FightDataReply> callback) {
    request<FightDataReply>(12504, {{"BossId", bossId}}, std::move(callback));
}

void strike(const std::string& bossId, AttackType type, Callback<StrikeReply> callback,
            std::function<void()> onFailure) {
    const auto onRefusal = [deliver = announcingRanks<StrikeReply>(callback),
                            onFailure](const Ranked<StrikeReply>& reply) {
        if (reply.Stat == fightIsOver) return deliver(reply);
        netProtocol::showRefusal(reply);
        if (onFailure) onFailure();
    };
    request<StrikeReply>(12505, {{"BossId", bossId}, {"Type", type}}, std::move(callback), onRefusal, onFailure);
}

void challenge(const std::string& bossId, const std::string& roleGuid, Callback<ChallengeReply> callback) {
    request<ChallengeReply>(12506, {{"BossId", bossId}, {"RoleGuid", roleGuid}}, std::move(callback));
}

void askRanks(const std::string& bossId) {
    request<Reply>(12507, {{"BossId", bossId}}, {}, netProtocol::ignoreRefusal);
}

void recall(const std::string& fightId, Callback<MarchReply> callback) {
    request<MarchReply>(12508, {{"FightId", fightId}}, std::move(callback));
}

void askHistory(Callback<HistoryReply> callback) {
    request<HistoryReply>(12509, {}, std::move(callback));
}

void askChallengeReport(std::int64_t reportId, Callback<ChallengeReport> callback) {
    request<ChallengeReport>(10774, {{"ReportId", reportId}}, std::move(callback));
}

}  // namespace actions::worldBoss
