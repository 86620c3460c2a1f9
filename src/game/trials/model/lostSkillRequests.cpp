/*
 * Sends the lost skill requests and writes what each reply brings into the role's data. A shared
 * helper applies the reply first and then calls back, so a callback already sees the new state.
 * Values are clamped while a reply is read, before they can reach a record. Fields that a reply
 * leaves out keep their present value.
 */
#include "game/trials/model/lostSkillRequests.h"

#include <algorithm>

#include "game/shop/model/goodsMod.h"
#include "game/trials/model/lostSkillActions.h"

namespace lostSkillMod {

void fromValue(const Value& value, SkillReply& reply) {
    // The field list names only what SkillReply adds, so the Reply base has to be read on its own.
    record::merge<Reply>(reply, value);
    record::detail::Reader fields{value};
    visitFields(reply, fields);
    // A missing rank stays missing rather than becoming 0, so that applyToClass keeps the one the
    // class has.
    if (reply.Rank) reply.Rank = heldStarRank(*reply.Rank);
    reply.Level = heldPotencyLevel(reply.Level);
    if (reply.Power) reply.Power = heldLostSkillPower(*reply.Power);
}

int heldPotencyLevel(int level) {
    return std::clamp(level, 0, mostPotencyLevel);
}

void fromValue(const Value& value, Potency& potency) {
    record::detail::Reader fields{value};
    visitFields(potency, fields);
    potency.Lv = heldPotencyLevel(potency.Lv);
}

namespace {

using netProtocol::Callback;

template <class Request>
void request(const net::Action<Request, SkillReply>& action, const Request& params, Callback<SkillReply> apply,
             Callback<SkillReply> callback) {
    action.send(params, [=](const SkillReply& reply) {
        apply(reply);
        if (callback) callback(reply);
    });
}

/// What a reply may change of its class: a star-up all four, its slots under the name `Slots`; a compose its slots,
/// under the name `Slot`, and gains; a potency its gains.
enum class Reach { gains, slots, rank };

void applyToClass(int jobId, Reach reach, const SkillReply& reply) {
    const auto skills = getRecord(jobId);
    // Without a record for the class the gains are dropped, while the rest of the reply and the
    // callback still go ahead.
    if (!skills) return;
    if (reach == Reach::rank) {
        skills->Rank = reply.Rank.value_or(skills->Rank);
        skills->Slot = reply.Slots.value_or(skills->Slot);
    }
    if (reach == Reach::slots) skills->Slot = reply.Slot.value_or(skills->Slot);
    skills->Attribute = reply.Attribute.value_or(skills->Attribute);
    skills->Power = reply.Power.value_or(skills->Power);
}

void applyEssence(const SkillReply& reply) {
    if (reply.Essence) setEssenceNum(*reply.Essence);
}

// The count is what is left, not a difference; without one the bag stays as it is.
void setFragments(int pieceId, std::optional<std::int64_t> count) {
    if (count) goodsMod::updateItemNum(enums::goodsType::PIECES, pieceId, *count);
}

}  // namespace

void requestCompose(Composition composition, Callback<SkillReply> callback) {
    const auto apply = [composition](const SkillReply& reply) {
        applyToClass(composition.jobId, Reach::slots, reply);
        setFragments(composition.slotId, reply.PiecesCount);
    };
    // The request's SlotId carries the slot's index, not composition.slotId. The latter is the
    // lost skill, whose id is also that of its fragments, and so serves setFragments.
    request(lostSkillActions::compose, {.JobId = composition.jobId, .SlotId = composition.equipIndex}, apply,
            std::move(callback));
}

void requestLvUp(int jobId, Callback<SkillReply> callback) {
    request(lostSkillActions::starUp, {.JobId = jobId}, std::bind_front(applyToClass, jobId, Reach::rank),
            std::move(callback));
}

// The list goes straight to the caller; nothing of it is stored here.
void requestPotency(int jobId, Callback<PotencyReply> callback) {
    lostSkillActions::potencies.send({.JobId = jobId}, std::move(callback));
}

void requestUpPotency(int jobId, int potencyId, Callback<SkillReply> callback) {
    const auto apply = [jobId](const SkillReply& reply) {
        applyToClass(jobId, Reach::gains, reply);
        applyEssence(reply);
    };
    request(lostSkillActions::raisePotency, {.JobId = jobId, .PotencyId = potencyId}, apply, std::move(callback));
}

void requestDecompose(int pieceId, Callback<SkillReply> callback) {
    const auto apply = [pieceId](const SkillReply& reply) {
        applyEssence(reply);
        setFragments(pieceId, reply.Count);
    };
    request(lostSkillActions::decompose, {.PieceId = pieceId}, apply, std::move(callback));
}

// Only the essence is applied, as no single piece is known here whose count could be set.
void requestDecomposeAll(Callback<SkillReply> callback) {
    request(lostSkillActions::decomposeAll, {}, applyEssence, std::move(callback));
}

}  // namespace lostSkillMod
