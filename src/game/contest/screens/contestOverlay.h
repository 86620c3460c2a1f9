#pragma once

#include "game/contest/model/contestReplies.h"
#include "game/contest/screens/contestMap.h"
#include "ui/widgets/labels.h"
#include "ui/widgets/progressBars.h"

/// The cooldown bar's fill, of 163 points when full, with that many seconds of the cooldown left. A cooldown of no
/// length, or seconds beyond it, leave the fill as it starts.
double cooldownFill(int cooldown, std::int64_t left);

/// The match's controls over the map: the attack cooldown, the line-up button, the newest notice and the own state.
class ContestOverlayObject : public display::GroupObject {
public:
    void build(const ContestMap& map);

    void updateAttackTime(const std::optional<std::string>& nextAttack);
    void deleteAttackLeftTime();
    void updateNotice(const ContestNotice& notice);
    void buffTips(const ContestNotice& notice);
    void disciplestateBar(std::int64_t inManor, std::int64_t atHome);
    void updateOccupyScore(std::int64_t score, std::int64_t gain);
    void updateSelfState(int manorId);

private:
    void release() override { tasks_ = nullptr; }
    void addCooldownBar();
    void addLineUpButton();
    void addStateBox();

    ContestTaskList tasks_;
    Image cooldownFill_;
    StrokeText cooldownText_;
    ContestTasks::Tick cooldownTick_ = 0;
    Group notice_;
    Group stateBox_;
    Group holding_;
    Group idle_;
    Text manorName_;
    ProgressBar garrison_;
    Text occupyScore_;
    Text gain_;
};

using ContestOverlay = Shared<ContestOverlayObject>;

namespace pvpMapDialog {

/// Lays the reply's manors and role status over the map and builds the match's controls. Once a showing.
void initMatch(const Group& view, const ContestMap& map, const ContestReply& reply);
/// The match's controls, which the map reaches as its `overlay`.
void createCommonItem(const Group& view, const ContestMap& map);

}  // namespace pvpMapDialog
