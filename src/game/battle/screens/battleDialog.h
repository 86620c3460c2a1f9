#pragma once

#include "game/battle/model/fight.h"
#include "game/battle/screens/battleEntrance.h"
#include "game/battle/screens/scenery.h"
#include "game/rules/battleResult.h"

namespace battleDialog {

struct BattleParams {
    FightInitData setup;
    /// Chooses the result screen.
    std::optional<enums::battleType> battleType;
    /// The server's, which is shown whatever the replay comes to. A stored battle has none.
    std::optional<BattleResult> result;
};

/// The screen on which a fight is replayed. It ends by fading out, or under a result screen that removes it.
class BattleScreenObject : public display::GroupObject {
public:
    void build(BattleParams params);
    /// From the next frame: the entrance, the versus panel and the fight.
    void start();

private:
    void addArmies();
    void addControls();
    void addNamePlate(battle::Side side, const SideInfo& info, const SideSetup& setup);
    const ArmyGroup& armyAt(battle::Side side, int pos) const { return armies_[side].at(pos); }

    void showVersus();
    void handOver(Millis delay);
    void controlAction();
    void showHit(const battle::Action& action, const battle::Hit& hit);
    void shakeGround();

    void battleOver(bool isSkip);
    void freeze();
    void fadeOut();
    void showResult();

    BattleParams params_;
    battle::Fight fight_;
    std::size_t nextAction_ = 0;
    bool hasShowResult_ = false;

    battle::BySide<std::map<int, ArmyGroup>> armies_;
    battle::BySide<battleEntrance::Contender> contenders_;
    battle::BySide<Group> namePlates_;
    Image imgBg_;
    Shared<SceneryObject> scenery_;
    Group frontGroup_;
    Group gSpeed_;
    Object btnSkipBattle_;
};

/// In `globalGroup`, with the fight's music playing.
Shared<BattleScreenObject> create(BattleParams params);

}  // namespace battleDialog
