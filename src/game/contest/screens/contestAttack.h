#pragma once

#include "core/enums/battle.h"
#include "game/contest/screens/contestMap.h"
#include "ui/widgets/labels.h"

namespace pvpUi {

enum class AttackType { raid = 1, attack = 2 };

/// What a box hands to the contest attack.
struct AttackOptions {
    AttackType attackType = AttackType::attack;
    enums::battleType targetType = enums::battleType::HEGEMONY_BATTLE_MANOR;
    int id = 0;
    std::string targetName;
    Formation ownerFormation;
    std::vector<int> starRank;
    /// The box that launched it, closed once the line-up is chosen.
    Group infoBox;
    ContestMap mapGroup;
    ManorItem singleVilaGroup;
    Group targetGroup;
};

/// Picks the line-up, at once or on the battle preparation screen, sends the attack and applies its reply.
void launchContestAttack(const AttackOptions& options);

/// The troops of the saved line-up, as the holding keeps them.
ContestTroops savedTroops();
/// Forgets the manor held, whose troops go home.
void leaveHolding();

/// Seconds counted down on the contest's ticks, in the full form; `onEnd` runs once they are below 0.
class CountdownTextObject : public uiMod::StrokeTextObject {
public:
    using StrokeTextObject::StrokeTextObject;
    void start(ContestTaskList tasks, std::int64_t seconds, std::function<void()> onEnd);
    void deleteTime();

private:
    void release() override;
    ContestTaskList tasks_;
    ContestTasks::Tick tick_ = 0;
    display::Callback<void()> onEnd_{this};
};

Shared<CountdownTextObject> createCountdownText(const Group& parent, const ContestTaskList& tasks, std::int64_t seconds,
                                                std::function<void()> onEnd, Point position = {});

/// A bandit of the contest map: its score, its award, its line-up and the attack.
/// No table of bandits exists, so the record brings the figures of its design row along.
struct BanditRecord {
    int Id = 0;
    int MonsterId = 0;
    int Coordinate = 0;
    std::int64_t Score = 0;
    std::vector<int> DiscipleType;
    std::vector<std::int64_t> DiscipleNum;
    std::vector<int> Rank;
};
RECORD(BanditRecord, Id, MonsterId, Coordinate, Score, DiscipleType, DiscipleNum, Rank)

void monsterInfoBox(const Group& bandit, const BanditRecord& record, const ContestMap& map);

}  // namespace pvpUi
