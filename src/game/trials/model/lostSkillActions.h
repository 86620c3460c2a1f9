#pragma once

#include "core/net/action.h"
#include "game/trials/model/lostSkillRequests.h"

/// The lost skills' actions on the game server.
namespace lostSkillActions {

struct ClassRequest {
    int JobId = 0;
};
RECORD(ClassRequest, JobId)

struct ComposeRequest {
    int JobId = 0;
    int SlotId = 0;  ///< The slot's place, 1 to 6, not the skill.
};
RECORD(ComposeRequest, JobId, SlotId)

struct PotencyRequest {
    int JobId = 0;
    int PotencyId = 0;
};
RECORD(PotencyRequest, JobId, PotencyId)

struct PieceRequest {
    int PieceId = 0;
};
RECORD(PieceRequest, PieceId)

using lostSkillMod::PotencyReply;
using lostSkillMod::SkillReply;

/// 13002 to 13006 are also the world boss's pushes (`worldBossMod::bossOpened` to `bossFightChanged`), which share
/// only the id.
inline constexpr net::Policy alsoBossPush{.alsoPush = true};

inline constexpr net::Action<ComposeRequest, SkillReply> compose{13002, alsoBossPush};
inline constexpr net::Action<ClassRequest, SkillReply> starUp{13003, alsoBossPush};
inline constexpr net::Action<ClassRequest, PotencyReply> potencies{13004, alsoBossPush};
inline constexpr net::Action<PotencyRequest, SkillReply> raisePotency{13005, alsoBossPush};
inline constexpr net::Action<PieceRequest, SkillReply> decompose{13006, alsoBossPush};
inline constexpr net::Action<net::NoParams, SkillReply> decomposeAll{13007};

}  // namespace lostSkillActions
