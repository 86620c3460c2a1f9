#include "game/dungeon/model/dungeonData.h"

#include <algorithm>

#include "game/dungeon/model/dungeonMod.h"
#include "game/rules/formationText.h"

namespace dungeonData {
namespace {

using netProtocol::request;

/// What the statuses of a settlement mean; any other is a refusal.
struct Statuses {
    std::vector<int> settled;
    int notYet = 0;
};

template <class R>
void settle(int actionId, Value params, Statuses statuses, Callback<R> listener, Release release) {
    // The lock is freed however the request ends, so that a refusal or a lost connection only delays the march.
    const auto onReply = [=](const R& reply) {
        const bool isSettled = std::ranges::count(statuses.settled, reply.Stat) > 0;
        if (isSettled && listener) {
            listener(reply);
        } else if (!isSettled && reply.Stat != statuses.notYet) {
            netProtocol::showRefusal(reply);
        }
        if (release) release();
    };
    request<R>(actionId, std::move(params), onReply, onReply, release);
}

Value pageParams(const Page& page) {
    Value params = record::write(page);
    params["NpcId"] = dungeonMod::getSelfDungeonNpcId();
    return params;
}

}  // namespace

void fromValue(const Value& value, ProgressReply& reply) {
    record::merge<Reply>(reply, value);
    record::merge<DungeonProgress>(reply, value);
}

void request_11301(int dungeonCfgId, Callback<DungeonReply> listener) {
    request<DungeonReply>(11301, {{"DungeonCfgId", dungeonCfgId}}, std::move(listener));
}

void request_11302(const std::string& dungeonId, Callback<DungeonReply> listener) {
    request<DungeonReply>(11302, {{"DungeonId", dungeonId}}, std::move(listener));
}

void request_11303(const std::string& dungeonId, Callback<ProgressReply> listener) {
    request<ProgressReply>(11303, {{"DungeonId", dungeonId}}, std::move(listener));
}

void abandon(const std::string& dungeonId, Callback<Reply> listener) {
    request(11304, {{"DungeonId", dungeonId}}, std::move(listener));
}

void request_11306(const std::string& npcId, Callback<GarrisonReply> listener) {
    request<GarrisonReply>(11306, {{"NpcId", npcId}}, std::move(listener));
}

void spy(const std::string& npcId, Callback<SpyReply> listener) {
    request<SpyReply>(11311, {{"NpcId", npcId}}, std::move(listener));
}

void attack(const std::string& npcId, const Formation& embattle, Callback<AttackReply> listener) {
    request<AttackReply>(11312, {{"NpcId", npcId}, {"ArmyEmbattle", formationText(embattle)}}, std::move(listener));
}

void request_11314(const std::string& spyRecordId, Callback<SpyArrival> listener, Release releaseListener) {
    settle<SpyArrival>(11314, {{"SpyRecordId", spyRecordId}}, {.settled = {0}, .notYet = 1}, std::move(listener),
                       std::move(releaseListener));
}

void request_11315(const std::string& fightId, Callback<AttackArrival> listener, Release releaseListener) {
    settle<AttackArrival>(11315, {{"FightId", fightId}}, {.settled = {0, 1}, .notYet = 2}, std::move(listener),
                          std::move(releaseListener));
}

void request_11316(const std::string& spyRecordId, Callback<Reply> listener, Release releaseListener) {
    settle<Reply>(11316, {{"SpyRecordId", spyRecordId}}, {.settled = {0}, .notYet = 1}, std::move(listener),
                  std::move(releaseListener));
}

void request_11317(const std::string& fightId, Callback<AttackReturn> listener, Release releaseListener) {
    settle<AttackReturn>(11317, {{"FightId", fightId}}, {.settled = {0, 2}, .notYet = 1}, std::move(listener),
                         std::move(releaseListener));
}

void request_11331(const Page& page, Callback<FightReportPage> listener) {
    request<FightReportPage>(11331, pageParams(page), std::move(listener));
}

void request_11332(const Page& page, Callback<SpyReportPage> listener) {
    request<SpyReportPage>(11332, pageParams(page), std::move(listener));
}

}  // namespace dungeonData
