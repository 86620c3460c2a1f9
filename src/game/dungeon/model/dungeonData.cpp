/*
 * Sends the dungeon's requests and turns the replies into records for the caller's listener. The
 * plain requests hand the listener straight to their action. The four settlements go through one
 * template instead, because their `Stat` can mean a result, a wait or a refusal, and the caller's
 * lock must be freed after each of them. Both kinds of report page are asked for on behalf of the
 * own stronghold.
 */
#include "game/dungeon/model/dungeonData.h"

#include <algorithm>
#include <type_traits>

#include "game/dungeon/model/actions.h"
#include "game/dungeon/model/dungeonMod.h"
#include "game/rules/formationText.h"

// Clearing first keeps names of an earlier value from surviving. Absent numbers get no key, so a
// missing condition stays distinct from one that is 0.
void fromValue(const Value& value, DungeonConditions& conditions) {
    conditions.clear();
    for (const auto& [name, number] : value.fields()) {
        if (!number.isAbsent()) conditions[name] = record::read<std::int64_t>(number);
    }
}

// The cast has the conditions written as a plain map of names to numbers; written as their own
// type, they would lead back to this conversion.
Value toValue(const DungeonConditions& conditions) {
    return record::write(static_cast<const std::map<std::string, std::int64_t>&>(conditions));
}

namespace dungeonData {
namespace {

/// What the statuses of a settlement mean; any other is a refusal.
struct Statuses {
    // Each settlement has its own list, since the same number can be a result for one action and a
    // wait for another.
    std::vector<int> settled;
    int notYet = 0;
};

// `Request` and `R` are deduced from the action alone; the identity types let callers pass a
// braced request and a bare callback.
template <class Request, class R>
void settle(const net::Action<Request, R>& action, const std::type_identity_t<Request>& request, Statuses statuses,
            std::type_identity_t<Callback<R>> listener, Release release) {
    // The lock is freed however the request ends, so that a refusal or a lost connection only delays the march.
    const auto onReply = [=](const R& reply) {
        const bool isSettled = std::ranges::count(statuses.settled, reply.Stat) > 0;
        if (isSettled && listener) {
            listener(reply);
        } else if (!isSettled && reply.Stat != statuses.notYet) {
            // With settled {0, 1} and notYet 2, a `Stat` of 1 reaches the listener, 2 passes
            // without a message, and 3 shows the refusal.
            netProtocol::showRefusal(reply);
        }
        // Freed last, so the listener still works under the lock.
        if (release) release();
    };
    // The reply handler is given twice because a `Stat` other than 0 may still be a result, which
    // the statuses above decide. Without a reply there is nothing to sort, so only the release
    // runs.
    action.send(request, onReply, onReply, release);
}

dungeonActions::ReportPageRequest pageRequest(const Page& page) {
    return {
        .NpcId = dungeonMod::getSelfDungeonNpcId(), .NeedShowNum = page.NeedShowNum, .LastReportId = page.LastReportId};
}

}  // namespace

// The reply has two bases whose fields lie side by side in one value, so each base is merged from
// the whole of it.
void fromValue(const Value& value, ProgressReply& reply) {
    record::merge<Reply>(reply, value);
    record::merge<DungeonProgress>(reply, value);
}

void request_11301(int dungeonCfgId, Callback<DungeonReply> listener) {
    dungeonActions::open.send({.DungeonCfgId = dungeonCfgId}, std::move(listener));
}

void request_11302(const WireId& dungeonId, Callback<DungeonReply> listener) {
    dungeonActions::enter.send({.DungeonId = dungeonId}, std::move(listener));
}

void request_11303(const WireId& dungeonId, Callback<ProgressReply> listener) {
    dungeonActions::progress.send({.DungeonId = dungeonId}, std::move(listener));
}

void abandon(const WireId& dungeonId, Callback<Reply> listener) {
    dungeonActions::abandon.send({.DungeonId = dungeonId}, std::move(listener));
}

void request_11306(const WireId& npcId, Callback<GarrisonReply> listener) {
    dungeonActions::garrison.send({.NpcId = npcId}, std::move(listener));
}

void spy(const WireId& npcId, Callback<SpyReply> listener) {
    dungeonActions::spy.send({.NpcId = npcId}, std::move(listener));
}

void attack(const WireId& npcId, const Formation& embattle, Callback<AttackReply> listener) {
    dungeonActions::attack.send({.NpcId = npcId, .ArmyEmbattle = formationText(embattle)}, std::move(listener));
}

void request_11314(const WireId& spyRecordId, Callback<SpyArrival> listener, Release releaseListener) {
    settle(dungeonActions::spyArrives, {.SpyRecordId = spyRecordId}, {.settled = {0}, .notYet = 1}, std::move(listener),
           std::move(releaseListener));
}

// A lost fight, 1, is settled just like a won one, so the listener has to look at `Stat` itself.
void request_11315(const WireId& fightId, Callback<AttackArrival> listener, Release releaseListener) {
    settle(dungeonActions::attackArrives, {.FightId = fightId}, {.settled = {0, 1}, .notYet = 2}, std::move(listener),
           std::move(releaseListener));
}

void request_11316(const WireId& spyRecordId, Callback<Reply> listener, Release releaseListener) {
    settle(dungeonActions::spyReturns, {.SpyRecordId = spyRecordId}, {.settled = {0}, .notYet = 1}, std::move(listener),
           std::move(releaseListener));
}

// Here 2 is settled and 1 means wait, the reverse of the attack's arrival, so the two lists must
// not be shared.
void request_11317(const WireId& fightId, Callback<AttackReturn> listener, Release releaseListener) {
    settle(dungeonActions::attackReturns, {.FightId = fightId}, {.settled = {0, 2}, .notYet = 1}, std::move(listener),
           std::move(releaseListener));
}

void request_11331(const Page& page, Callback<FightReportPage> listener) {
    dungeonActions::fightReports.send(pageRequest(page), std::move(listener));
}

void request_11332(const Page& page, Callback<SpyReportPage> listener) {
    dungeonActions::spyReports.send(pageRequest(page), std::move(listener));
}

}  // namespace dungeonData
