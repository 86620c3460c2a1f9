#pragma once

#include "game/battle/model/battleState.h"
#include "game/common/headCards.h"
#include "ui/media/chain.h"
#include "ui/widgets/labels.h"

namespace battleUiUtils {

struct ArmyGroupOptions {
    battle::Side side{};
    FormationSlot armyData;
    int star = 0;
    Group shadowLayer;
};

/// What the player sees of an army. Its attacks move the group, and its reactions the card inside, so an army can
/// flinch from poison while it charges.
class ArmyGroupObject : public display::GroupObject {
public:
    Group shadow;

    void build(const ArmyGroupOptions& options);

    int troopType() const { return troopType_; }
    /// The direction in y that leads away from the enemy.
    double away() const { return away_; }

    /// The damage number, the reaction to a blow from that troop type, and then the losses.
    void showBeAttack(const battle::Hit& hit, int injuredType = 1);
    void showDodge();
    /// The marker of damage over time.
    void setNSHJC(bool isShown);
    /// The bars of the attack stacks.
    void setTJJJC(int stacks);

    void shadowOut();
    void shadowIn();
    void setMotionBlur(bool isOn);

private:
    void addShadow(const Group& layer);
    void moveWithShadow(const animations::Steps& steps, std::function<void()> onEnd = {});
    void setNewNum(std::int64_t count);
    void fadeAway();

    int troopType_ = 0;
    std::int64_t maxNum_ = 0;
    double away_ = 1;
    Group body_;
    Group shadowBody_;
    BattleCard head_;
    StrokeText txtNum_;
    Image nshjc_;
    std::vector<Shape> tjjjc_;
};

}  // namespace battleUiUtils

using ArmyGroup = Shared<battleUiUtils::ArmyGroupObject>;
