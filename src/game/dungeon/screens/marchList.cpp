/*
 * Draws the own dungeon marches as a panel of countdown rows that slides away to the left behind a
 * toggle. updateElement drives it: it reads the records of dungeonMod, drops, rebuilds or updates
 * rows to match, lays them out and then has a march that has run out settled. No timer is started
 * here, so the countdowns move only when updateElement is called from outside. Between a
 * settlement request and its answer, askingServer_ turns those calls into no-ops.
 */
#include "game/dungeon/screens/marchList.h"

#include <fmt/format.h>

#include <algorithm>

#include "core/common/dates.h"
#include "core/runtime/serverClock.h"
#include "game/dungeon/model/dungeonMap.h"
#include "game/dungeon/model/dungeonMod.h"
#include "game/dungeon/model/dungeonSettlement.h"
#include "game/rules/numberText.h"
#include "game/world/model/marchArithmetic.h"
#include "platform/timer.h"
#include "platform/tween.h"
#include "ui/media/imageMod.h"
#include "ui/media/musicMod.h"
#include "ui/widgets/buttons.h"
#include "ui/widgets/labels.h"
#include "ui/widgets/ninePatch.h"
#include "ui/widgets/progressBars.h"

namespace dungeonUi {
namespace {

using enum enums::fightStatus;

constexpr double slide = 370;
constexpr Millis slideTime = 400ms;
constexpr double rowPitch = 60;
constexpr double firstRowY = 40;
constexpr double boxWidth = 370;
/// An attack this close to its target sets it on fire.
constexpr std::int64_t burningSeconds = 4;
constexpr const char* boxPath = "assets/unpack/box/dungeon_march_box.png";

// Both the icon and the destination text ask this, so a new return status has to be added here for
// a row to show it as coming home.
bool isReturning(enums::fightStatus status) {
    return status == DUNGEON_RETURN || status == DUNGEON_SPY_RETURN || status == DUNGEON_RECALL_RETURN ||
           status == DUNGEON_SPY_RECALL_RETURN;
}

const char* iconOf(enums::fightStatus status) {
    return isReturning(status) ? "world_fight_return" : "world_fight_walking";
}

// Goes below zero once EndTime has passed; updateElement relies on that sign to find a march that
// is due.
std::int64_t secondsLeft(const DungeonMarch& march) {
    return common::dateToSec(march.EndTime) - serverClock::now();
}

// A march without a StartTime has no span to subtract, so the travel time to its target stands in
// for it.
std::int64_t secondsInAll(const DungeonMarch& march) {
    if (march.StartTime.empty()) return logicMod::getTravelTime(march.TargetX, march.TargetY);
    return common::dateToSec(march.EndTime) - common::dateToSec(march.StartTime);
}

}  // namespace

/// One march: how far it has come, where it goes and the time left.
class MarchListObject::Row : public display::GroupObject {
public:
    WireId marchId;
    enums::fightStatus status{};

    void build(const DungeonMarch& march) {
        marchId = march.Id;
        status = march.Status;
        imageMod::create(this, "icon", 1, iconOf(status), {34, 0});
        const std::string where =
            isReturning(status) ? "正在返回" : fmt::format("到({},{})", march.TargetX, march.TargetY);
        uiMod::plainText({.parent = this, .x = 64, .y = -12, .str = where, .size = 18, .anchor = Anchor::left});
        time_ = uiMod::plainText(
            {.parent = this, .x = boxWidth - 22, .y = -12, .size = 18, .color = 6, .anchor = Anchor::right});
        bar_ = gameUiMod::createCutProgressBar({.parent = this, .x = 64, .y = 12, .barType = 8});
        update(march);
    }

    void update(const DungeonMarch& march) {
        const auto left = secondsLeft(march);
        // At least 1, because it is the divisor of the bar: a march that starts and ends in the
        // same second would otherwise divide by zero.
        const auto all = std::max<std::int64_t>(1, secondsInAll(march));
        // The bar shows the part already travelled: with 15 of 60 seconds left it stands at 0.75,
        // and an overdue march stays at 1.
        bar_->setBarScale(1 - static_cast<double>(std::max<std::int64_t>(0, left)) / static_cast<double>(all));
        time_->setText(logicMod::transSecond(left));
    }

private:
    Text time_;
    ProgressBar bar_;
};

void MarchListObject::build() {
    panel_ = display::newGroup(this);
    box_ = uiMod::createRegularNinePatchImage(
        {.parent = panel_, .imgPath = boxPath, .width = boxWidth, .height = rowPitch + 20, .anchor = Anchor::topLeft});
    content_ = display::newGroup(panel_);
    const auto toggle = display::newGroup(panel_, {boxWidth + 22, 40});
    imageMod::create(toggle, "button", 1, "btn_dungeon_toggle");
    arrow_ = imageMod::create(toggle, "other", 1, "arrow_2");
    arrow_->rotation = 180;
    toggle->onTouch([] {});
    gameUiMod2::btnClick(toggle, [this] { this->toggle(); });

    badge_ = display::newGroup(toggle, {0, -34});
    imageMod::create(badge_, "other", 1, "num_red_point")->setSize({52, 30});
    count_ = uiMod::plainText({.parent = badge_, .size = 16});
    status_ = display::newGroup(panel_, {boxWidth + 70, 40});
    showCollapsed(false);
    // Comes last, since it writes into the groups and labels made above; it may already send a
    // settlement request.
    updateElement();
}

void MarchListObject::toggle() {
    // A tap during the slide is dropped, so isCollapsed_ cannot change under a running tween.
    if (isSliding_) return;
    isSliding_ = true;
    const bool collapsing = !isCollapsed_;
    // The slide equals the box's width, so the box leaves entirely while the toggle, at 392 in the
    // panel, comes to rest at 22. The badge, status and arrow change when the slide ends.
    tween::to(panel_, {.time = slideTime,
                       .x = collapsing ? -slide : 0.0,
                       .easing = easing::inCubic,
                       .onComplete = [this, collapsing] {
                           isSliding_ = false;
                           showCollapsed(collapsing);
                       }});
}

void MarchListObject::showCollapsed(bool isCollapsed) {
    isCollapsed_ = isCollapsed;
    badge_->isVisible = status_->isVisible = isCollapsed;
    arrow_->isVisible = !isCollapsed;
}

void MarchListObject::refreshStatus() {
    status_->removeChildren();
    const auto& marches = dungeonMod::getDungeonFightRecord();
    if (marches.empty()) return;
    // The collapsed list has room for one march and takes the last record, which need not be the
    // next to arrive.
    const auto& last = *marches.back();
    imageMod::create(status_, "icon", 1, iconOf(last.Status), {0, 0});
    uiMod::strokeText({.parent = status_,
                       .x = 22,
                       .str = logicMod::transSecond(secondsLeft(last), false),
                       .size = 18,
                       .color1 = 6,
                       .anchor = Anchor::left});
}

void MarchListObject::updateElement() {
    if (askingServer_) return;
    refreshStatus();
    const auto& marches = dungeonMod::getDungeonFightRecord();
    std::erase_if(rows_, [&](const Shared<Row>& row) {
        const bool isGone = !dungeonMod::getDungeonFightRecordById(row->marchId);
        if (isGone) row->removeSelf();
        return isGone;
    });
    std::vector<Shared<Row>> ordered;
    std::optional<WireId> due;
    for (const auto& march : marches) {
        const auto found = std::ranges::find(rows_, march->Id, &Row::marchId);
        Shared<Row> row = found == rows_.end() ? nullptr : *found;
        // Icon and destination are drawn in build alone, so a march that changes status, for
        // instance by turning back, needs a new row.
        if (row && row->status != march->Status) {
            row->removeSelf();
            row = nullptr;
        }
        if (row) {
            row->update(*march);
        } else {
            row = display::make<Row>(content_, *march);
        }
        ordered.push_back(row);
        const auto left = secondsLeft(*march);
        // With 3 seconds left the target burns, with 4 it does not. An overdue march still
        // qualifies, so the call is repeated at each refresh until its status or record changes.
        if (march->Status == DUNGEON_MARCH_NPC && left < burningSeconds) {
            dungeonMod::setPosOnFire(march->TargetX, march->TargetY, true);
        }
        // Exactly 0 seconds left is not yet due. The first overdue march in record order is taken;
        // others wait for a later refresh.
        if (left < 0 && !due) due = march->Id;
    }
    // The new vector follows the order of the records, so rows take their places from it rather
    // than from when they were made.
    rows_ = std::move(ordered);
    placeRows();
    // Settled after the rows are placed, because the list stays as drawn here until the answer
    // comes.
    if (due) settle(*due);
}

void MarchListObject::settle(const WireId& marchId) {
    const auto march = dungeonMod::getDungeonFightRecordById(marchId);
    if (!march) return;
    // Raised before the call, so that an answer delivered at once would still leave the flag
    // lowered.
    askingServer_ = true;
    dungeonMod::settleMarch(march, owned(this, [this] { askingServer_ = false; }));
}

void MarchListObject::placeRows() {
    for (std::size_t index = 0; index < rows_.size(); ++index) {
        rows_[index]->setPosition({0, firstRowY + rowPitch * static_cast<double>(index)});
    }
    // Three rows give 200; an empty list keeps the height of one row, 80, the same as at building.
    box_->resetHeight(rowPitch * static_cast<double>(std::max<std::size_t>(1, rows_.size())) + 20);
    count_->setText(fmt::format("{}/{}", rows_.size(), dungeonMod::getOutArmyNum()));
    // The prologue keeps the list hidden: its marches are followed on the map.
    isVisible = !rows_.empty() && !dungeonMod::checkIsLocalDungeon();
}

MarchList newDungeonItem(const Group& parent) {
    return display::make<MarchListObject>(parent);
}

}  // namespace dungeonUi
