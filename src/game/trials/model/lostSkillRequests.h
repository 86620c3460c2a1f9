#pragma once

#include "core/net/netProtocol.h"
#include "game/trials/model/lostSkillMod.h"

/// The lost skills' requests. Each applies its reply before it calls back; a refusal shows its reason and does neither.
namespace lostSkillMod {

/// Each request brings only some of these.
struct SkillReply : Reply {
    std::optional<int> Rank;
    std::optional<std::array<int, 6>> Slot;
    std::optional<std::array<int, 6>> Slots;  ///< The star-up's name for them.
    std::optional<std::array<double, 4>> Attribute;
    std::optional<std::int64_t> Power;
    int Status = 0;  ///< 1 marks a star-up.
    int Level = 0;   ///< Of the raised potency.
    std::optional<std::int64_t> Essence;
    std::optional<std::int64_t> PiecesCount;  ///< The fragments left after composing.
    std::optional<std::int64_t> Count;        ///< Those left after decomposing.
};
RECORD(SkillReply, Rank, Slot, Slots, Attribute, Power, Status, Level, Essence, PiecesCount, Count)
/// Holds `Rank` to the star ranks that exist, `Level` as a potency's and `Power` as a record's.
void fromValue(const Value& value, SkillReply& reply);

struct PotencyReply : Reply {
    std::vector<Potency> PotencyList;
};
RECORD(PotencyReply, PotencyList)

struct Composition {
    int jobId = 0;
    int equipIndex = 0;
    int slotId = 0;  ///< The lost skill.
};

void requestCompose(Composition composition, netProtocol::Callback<SkillReply> callback = {});
void requestLvUp(int jobId, netProtocol::Callback<SkillReply> callback = {});
void requestPotency(int jobId, netProtocol::Callback<PotencyReply> callback);
void requestUpPotency(int jobId, int potencyId, netProtocol::Callback<SkillReply> callback = {});
void requestDecompose(int pieceId, netProtocol::Callback<SkillReply> callback = {});
/// The caller takes the fragments out of the bag.
void requestDecomposeAll(netProtocol::Callback<SkillReply> callback = {});

}  // namespace lostSkillMod
