#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/event/eventManager.h"
#include "core/event/listening.h"
#include "game/tasks/model/taskMod.h"
#include "platform/timer.h"
#include "ui/widgets/chestButton.h"
#include "ui/widgets/tabSet.h"

/// The home tasks tab: the recommended task in its slot, and the normal tasks in a list below.
namespace factionMissionDialog {

class TaskCard;

class HomeTasksTab : public tabPanel::TabContent {
public:
    void build();
    /// No kind stops every chest light; 1 the recommended card's; above 1 those of the normal cards.
    void cancelTimer(std::optional<int> kind = {});
    void removeTab() override;

    /// For journeys and tests: the normal cards in their order, and the recommended one.
    const std::vector<Shared<TaskCard>>& normalCards() const { return normal_; }
    Shared<TaskCard> recommendedCard() const { return recommended_; }

private:
    void addCard(const Row<TaskRecord>& task);
    void placeNormalCards();
    void cardClaimed(const Shared<TaskCard>& card, const taskMod::ClaimReply& reply);

    Group slot_;
    Text emptyTip_;
    eventManager::Listening listening_;
    std::vector<Shared<TaskCard>> cards_;
    std::vector<Shared<TaskCard>> normal_;
    Shared<TaskCard> recommended_;
};

/// A home task: its icon, text and progress, with a go button or, once done, a claim chest.
class TaskCard : public display::GroupObject {
public:
    Row<TaskRecord> taskData;
    Ref<const TaskRow> row;
    display::Callback<void(const taskMod::ClaimReply&)> onClaimed{this};

    void build(const Row<TaskRecord>& task, const Ref<const TaskRow>& design);
    /// Shows the done look or the running one, by the record's `Status`.
    void update();
    void stopLight() { timer::cancel(lightTimer_); }
    bool isRecommended() const { return row->RowId == homeTaskRow::recommended; }
    const ChestButton& chest() const { return chest_; }

private:
    void addRunningGroup();
    void addDoneGroup();
    void claim();
    void openDetail();

    Group running_;
    Group done_;
    ChestButton chest_;
    timer::Handle lightTimer_;
};

Shared<HomeTasksTab> create(const Group& parent);

/// A normal row's icon (no row, or any row but the recommended one), or the recommended row's.
Group createTaskIcon(const Group& parent, std::optional<int> rowId, int jumpBuildingType, double scale = 0.8);

}  // namespace factionMissionDialog

/// The detail of a home task: its icon, progress and awards.
namespace awardDialog {

struct Params {
    std::string name;
    enums::taskStatus status{};
    int jumpBuildingType = 0;
    double awardY = 150;
    std::optional<std::vector<AwardTriple>> awardSet;
    std::optional<std::vector<ProgressPair>> ProgressSet;
};

/// Laid out about the screen's centre.
Group create(const Group& parent, const Params& params);

}  // namespace awardDialog

namespace dailyMissionDialog {
/// The locked tip below the unlock level, or else the four rows of daily tasks.
Group create(const Group& parent);
}  // namespace dailyMissionDialog

namespace achievementDialog {
Group create(const Group& parent);
}  // namespace achievementDialog
