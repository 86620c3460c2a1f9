#pragma once

#include <optional>

#include "core/hooks.h"
#include "game/rules/battleResult.h"
#include "game/rules/fightSetup.h"

/// What a model asks of the battle screen, which answers it.
namespace battleView {

/// Replays a fight that the server has decided. Without a result it ends by fading out.
inline Hook<void(FightInitData setup, std::optional<enums::battleType> battleType, std::optional<BattleResult> result)>
    replay;

}  // namespace battleView
