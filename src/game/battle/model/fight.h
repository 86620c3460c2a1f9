#pragma once

#include <span>

#include "game/battle/model/battleState.h"
#include "game/rules/fightSetup.h"

/// A fight is a function of its set-up, its seed and the design tables. It is worked out whole, and the battle screen
/// then shows its actions, so no speed or timing of the playback can change a number.
namespace battle {

inline constexpr int MAX_ROUND = 40;

struct Tables {
    std::span<const DiscipleRow> troops;
    std::span<const HaloRow> halos;
    std::span<const BattleSkillRow> skills;
    std::span<const RestrainRow> restraints;
};

/// The client's, with its patches.
Tables designTables();

/// One army's turn.
struct Action {
    int round = 0;
    Side side{};
    int pos = 0;
    /// Taken first. If it leaves no troops, nothing else happens.
    std::optional<Hit> damageOverTime;
    int atkWay = 0;
    /// None when the army cannot attack.
    std::vector<Hit> hits;
    bool endsDamageOverTime = false;

    bool operator==(const Action&) const = default;
};

struct Fight {
    /// In slot order, without the entries that have no troops, no design row or no slot.
    BySide<Formation> armies;
    /// The same entries, with what is left of them.
    BySide<Formation> survivors;
    std::vector<Action> actions;
    /// The defender, if both sides outlast the last round.
    Side winner{};
};

Fight decide(const FightInitData& setup, const Tables& tables = designTables());

}  // namespace battle
