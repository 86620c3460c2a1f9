#pragma once

#include "game/rules/preparation.h"
#include "platform/text.h"

namespace setArmiesDialog {

/// What stands above the slots: the leadership, the cost, the powers and the target, by the kind of battle.
class ArmyHeaderObject : public display::GroupObject {
public:
    /// The contest's quick-attack switch, where there is one.
    std::optional<bool> isQuickAct;

    void build(const BattlePreparation& battle);
    /// Shows the figures of this line-up.
    void update(const Formation& embattle);

private:
    void addRows(const BattlePreparation& battle);
    void addMapRows(const BattlePreparation& battle);
    void addTrialRows(const BattlePreparation& battle);
    /// Returns the value's text.
    Text addRow(const std::string& label, const std::string& value = {});
    void addPowerRow();
    void addTargetRow(const std::string& target);
    void addCarryRow(int resource);
    void addNote(const std::string& note);
    void addInformationButton(const Formation& enemy, const std::vector<int>& starRank);
    void addQuickActSwitch();

    int rowCount_ = 0;
    Text power_;
    Text carry_;
    std::optional<int> resource_;
    std::optional<std::int64_t> enemyPower_;
};

}  // namespace setArmiesDialog
