#pragma once

#include <vector>

#include "game/common/map/homeArrow.h"
#include "game/common/trialsLine.h"
#include "game/contest/model/contestPushes.h"
#include "game/contest/model/pvpMod.h"
#include "game/contest/screens/contestTasks.h"
#include "game/contest/screens/manorItem.h"
#include "ui/widgets/mapScrollView.h"

class ContestOverlayObject;
namespace pvpUi {
struct BanditRecord;
}

/// What the contest top bars of both kinds offer the map and the pushes.
class ContestTopBarObject : public display::GroupObject {
public:
    /// A new score; with `flies`, the gain is also shown on the overlay.
    virtual void updateScore(std::int64_t score, bool flies) = 0;
    /// Starts the countdown to the end of the running contest.
    virtual void countDownTime(const std::string& endTime) = 0;
};

/// The one map of a shown contest scene: 2000 × 1800 points with a manor item for each row of the kind's table. The
/// overlay, the top bar, the sign-up screen, the boxes and the pushes change the contest through it.
class ContestMapObject : public myWidget::MapScrollViewObject {
public:
    static constexpr Size mapSize{2000, 1800};

    /// Set by the parts of the scene that are built later; each may be empty.
    Shared<ContestOverlayObject> overlay;
    Shared<ContestTopBarObject> topBar;
    /// The sign-up screen's confirm button, which the bars hide at the end.
    Group btnGroup;
    /// A tap on a manor; the scene opens its box.
    display::Callback<void(const ManorItem&)> onManorTapped{this};

    void build(const Group& view, ContestTaskList tasks);

    const ContestTaskList& tasks() const { return tasks_; }
    /// Empty for an id without a manor.
    ManorItem item(int manorId) const;
    const std::vector<ManorItem>& tVila() const { return manors_; }

    void updateVilaState(int manorId, const ManorState& record);
    void updateAllVilaState(const std::vector<ManorState>& records);
    void updateBuff(int manorId, const ManorBuff& buff);
    void initRoleStatus(const ContestRoleStatus& status);
    void saveResult(int manorId, const ContestBattle& result);
    void createMapLine(int manorId, const ManorAttack& attack);
    void cleanFoot(int lineId);
    /// Reads only the map's position.
    void resetArrow();
    /// Over what the match has put above the map.
    void raiseArrow() { arrow_->toFront(); }
    void updateLordOpenTime(std::int64_t seconds);
    void showLordFightOpen();
    /// Stops the lines, the strikes and the map's tagged effects.
    void cleanMap();
    /// The marker of the imperial city, which no contest map shows.
    void createImperialMarker();
    /// Bandits, which no contest places: each a looping figure at the point of its coordinate, whose tap opens its
    /// box.
    void createMonster(const std::vector<pvpUi::BanditRecord>& bandits);
    std::vector<pvpMod::BanditMark>& tMonster() { return bandits_; }

    std::size_t lineCount() const { return lines_.size(); }

private:
    struct MarchLine {
        int id = 0;
        TrialsLine line;
    };

    void release() override;
    void addManors();
    void addArrow(const Group& view);
    void addOpeningBanner(const Group& view);
    void bringToCentre(Point point);
    void showLordOpen();

    ContestTaskList tasks_;
    std::vector<ManorItem> manors_;
    std::vector<MarchLine> lines_;
    std::vector<pvpMod::BanditMark> bandits_;
    Group lineLayer_;
    Shared<mapUiMod::SelfArrowObject> arrow_;
    Group banner_;
    Group bannerRow_;
    StrokeText bannerSeconds_;
    StrokeText bannerOpened_;
    bool hasOpened_ = false;
};

using ContestMap = Shared<ContestMapObject>;

namespace pvpMapDialog {

ContestMap newMap(const Group& view, const ContestTaskList& tasks);

}  // namespace pvpMapDialog
