/*
 * Sends the pets' actions and turns the raw replies into typed ones. The three growth requests
 * apply their reply themselves: petFieldsOf puts the reply's fields under the pet's own names,
 * updatePetData merges them, the goods and pets used up are settled, and only then do the callback
 * and the event run. The other requests hand the reply to the caller, who applies it.
 */
#include "game/pets/model/petRequests.h"

#include "game/pets/model/actions.h"

#include "base/json.h"
#include "game/pets/model/events.h"
#include "game/pets/model/petMod.h"
#include "game/shop/model/goodsAwards.h"
#include "game/shop/model/goodsMod.h"

namespace petMod {
namespace {

using netProtocol::Callback;

/// The reply's fields as the pet's own: each of `renamed` is the reply's field of the second name, or none.
Value petFieldsOf(const GrowthReply& reply, std::initializer_list<std::pair<const char*, const char*>> renamed = {}) {
    Value fields = reply.fields;
    for (const auto& [own, replied] : renamed) {
        const Value value = reply.fields[replied];
        // A field under the pet's own name is not used when a renamed one is expected. With `Rank`
        // from `RankCfgId`, a reply holding `Rank` 3 and `RankCfgId` 12 yields 12; without
        // `RankCfgId`, `Rank` is dropped, so that the merge leaves the pet's rank alone.
        value.isAbsent() ? fields.erase(own) : void(fields[own] = value);
    }
    return fields;
}

// Takes the items listed in the row of the rank that the pet has now. petRankUp calls it after the
// update, so that is the rank just reached; called earlier, it would charge for the old one.
void spendRankItems(const WireId& beastId) {
    const auto pet = getPetInfoWithBeastId(beastId);
    const auto rank = pet ? getPetRankCfg(pet->Rank) : nullptr;
    if (!rank) return;
    for (const auto& item : rank->NeedItem) goodsMod::reduceItem(item.Type, item.Id, item.Count);
}

}  // namespace

void fromValue(const Value& value, GrowthReply& reply) {
    record::merge<AwardReply>(reply, value);
    record::merge(reply.ConsumeBeastId, value["ConsumeBeastId"]);
    reply.fields = value;
}

void fromValue(const Value& value, PetReply& reply) {
    record::merge<Pet>(reply, value);
    // A missing power would otherwise look the same as a power of 0, so the presence of both
    // fields is noted separately.
    reply.hasBuffs = value.has("Buffs");
    reply.hasPower = value.has("Power");
}

void fromValue(const Value& value, RankedPet& pet) {
    // The cast selects the reader for Pet, which holds the numbers to their ranges. Without it
    // this function would call itself without end.
    fromValue(value, static_cast<Pet&>(pet));
    record::merge(pet.HostNickName, value["HostNickName"]);
}

void fromValue(const Value& value, RankReply& reply) {
    record::merge<Reply>(reply, value);
    record::merge(reply.SelfRank, value["SelfRank"]);
    record::merge(reply.SelfPower, value["SelfPower"]);
    // Emptied first, so that reading into a reply already in use does not append to its old
    // entries.
    reply.Leaderboard.clear();
    for (const Value* pet : record::detail::itemsOf(value["Leaderboard"])) {
        reply.Leaderboard.push_back(record::read<RankedPet>(*pet));
    }
}

void requestCallPet(Callback<CallReply> callback, CallType type, int times) {
    petActions::call.send({.Type = type, .Times = times}, [callback](const CallReply& reply) {
        // The callback comes before the event because applying the reply is the caller's job;
        // listeners to petCall then find the new state.
        if (callback) callback(reply);
        eventManager::dispatchEvent(events::petCall);
    });
}

void composeOrResolve(Callback<AwardReply> callback, PelletWork work, int itemId, PelletTimes times) {
    petActions::pellets.send({.Type = work, .ItemId = itemId, .TimesType = times}, std::move(callback));
}

void petPieceCompose(Callback<PetReply> callback, int itemId) {
    petActions::composePiece.send({.ItemId = itemId}, std::move(callback));
}

void petLevelUp(const WireId& beastId, enums::goodsType itemType, int itemId, std::int64_t itemNum,
                std::function<void()> onDone) {
    const petActions::LevelUpRequest params{
        .BeastId = beastId, .ItemType = itemType, .ItemId = itemId, .ItemNum = itemNum};
    // Captures by value, since the reply arrives after this function has returned and its
    // reference parameters may be gone.
    petActions::levelUp.send(params, [=](const GrowthReply& reply) {
        updatePetData(beastId, petFieldsOf(reply));
        goodsMod::reduceItem(itemType, itemId, itemNum);
        if (onDone) onDone();
        eventManager::dispatchEvent(events::petLevelUp, {beastId});
    });
}

void petRankUp(const WireId& beastId, Callback<GrowthReply> onDone) {
    petActions::rankUp.send({.BeastId = beastId}, [=](const GrowthReply& reply) {
        updatePetData(beastId, petFieldsOf(reply, {{"Rank", "RankCfgId"}, {"Class", "ClassCfgId"}}));
        spendRankItems(beastId);
        // Pets are removed here only if the reply names them, whereas petClassUp removes the ones
        // it sent. petDelete therefore goes out before `onDone` and petRankUp.
        if (reply.ConsumeBeastId) deletePetList(*reply.ConsumeBeastId);
        goodsMod::awardAllGoods(reply.Award);
        if (onDone) onDone(reply);
        eventManager::dispatchEvent(events::petRankUp, {beastId});
    });
}

void petClassUp(const WireId& beastId, const std::vector<WireId>& swallowIds, Callback<GrowthReply> onDone) {
    const petActions::ClassUpRequest params{.BeastId = beastId, .BeastList = json::encode(record::write(swallowIds))};
    petActions::classUp.send(params, [=](const GrowthReply& reply) {
        updatePetData(beastId, petFieldsOf(reply, {{"Class", "ClassCfgId"}}));
        goodsMod::awardAllGoods(reply.Award);
        // The swallowed pets leave the list only once the reply is here, so a refused request
        // costs the player none of them.
        deletePetList(swallowIds);
        if (onDone) onDone(reply);
        eventManager::dispatchEvent(events::petClassUp, {beastId});
    });
}

void getRank(Callback<RankReply> callback) {
    petActions::ranks.send({}, std::move(callback));
}

void getRankDetail(Callback<PetReply> callback, const WireId& beastId) {
    petActions::rankedPet.send({.BeastId = beastId}, std::move(callback));
}

}  // namespace petMod
