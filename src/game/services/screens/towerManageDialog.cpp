/*
 * Builds the dialog that lists the watch towers in a scrolling grid, one card for each entry of
 * `unlockLevels`. `build` pairs each card with the tower of the same position, and `addSlot`
 * decides whether the card shows a tower, an open place or a locked one. `addTowerState` then
 * switches a card between its countdown and its durability. Both ways out go through `close_`: the
 * board's close passes false, and the jump to the world map passes true.
 */
#include "game/services/screens/towerManageDialog.h"

#include <fmt/format.h>

#include "core/runtime/serverClock.h"
#include "game/common/convertMod.h"
#include "game/common/dialogParts.h"
#include "game/common/smallWidgets.h"
#include "game/rules/buildingMod.h"
#include "game/rules/mapPoint.h"
#include "game/rules/numberText.h"
#include "game/services/screens/serviceParts.h"
#include "game/world/model/watchTowerMod.h"
#include "platform/scrollView.h"
#include "ui/media/imageMod.h"
#include "ui/widgets/buttons.h"
#include "ui/widgets/grid.h"
#include "ui/widgets/progressBars.h"

namespace {

using namespace dialogParts;

/// The academy level that opens each slot.
constexpr std::array unlockLevels{1, 10, 20, 30, 40};
constexpr Point infoPlace{0, 66};

// The caption and the durability bar share `infoPlace`, so just one of them may be visible at a
// time; `refresh` keeps them opposite.
void addTowerState(const Group& card, const Row<WatchTower>& tower) {
    const auto info = addCaption(card, infoPlace, "", 24);
    const auto durability = display::newGroup(card, infoPlace);
    gameUiMod::createCutProgressBar(
        {.parent = durability, .barType = 5, .barName = "bar_green", .anchor = Anchor::center})
        ->setProgress(tower->Durable, tower->TotalDurable);
    gameUiMod::createDurableStrokeText({.parent = durability, .current = tower->Durable, .total = tower->TotalDurable});
    // Returns whether the tower is still being built, which is also the condition for running
    // again. The run that finds another status swaps in the durability bar and ends the
    // repetition.
    const auto refresh = [=] {
        info->isVisible = tower->Status == towerStatus::building;
        durability->isVisible = !info->isVisible;
        info->setText("建造中 : " + logicMod::transSecond(serverClock::secondsUntil(tower->CompleteTime), false));
        return info->isVisible;
    };
    // The first call sets the right view at once, also for a finished tower, which then needs no
    // timer.
    if (refresh()) timer::repeatWhile(card, 1s, refresh);
}

class TowerSlots : public display::GroupObject {
public:
    void build(std::function<void(bool)> closeListener) {
        constexpr double listTop = 120;
        close_ = std::move(closeListener);
        serviceParts::addBoard(this, "text_title_tower", [this] { close_(false); });
        addCaption(this, {HALF_W, 94}, "建筑哨塔,增加江湖可见视野", 24);
        const auto list = widget::newScrollView({.parent = this,
                                                 .left = 0,
                                                 .top = listTop,
                                                 .height = SCREEN_H - listTop - 16,
                                                 .horizontalScrollDisabled = true});
        const uiMod::Grid slots{{168, 196}, {304, 392}, 2};
        for (int index = 0; index < std::ssize(unlockLevels); ++index) {
            // `nth` counts from 1 while `unlockLevels` counts from 0, hence the `+ 1`. A slot
            // beyond the towers built gets a null row, which `addSlot` takes as unbuilt.
            addSlot(display::newGroup(list->content(), slots.at(index)), nth(watchTowerMod::getTowerList(), index + 1),
                    unlockLevels[index]);
        }
    }

private:
    void addSlot(const Group& card, const Row<WatchTower>& tower, int unlockLevel) {
        const auto academy = buildingMod::getBuildingInfo(buildingPos::academy);
        // A tower that stands is never locked, whatever the academy's level. Without one, a
        // missing academy locks even the slot of level 1. At academy level 10 the first two slots
        // are open, and the third waits for 20.
        const bool isLocked = !tower && (!academy || academy->Level < unlockLevel);
        imageMod::create(card, "box", 1, "box_tower_bg");
        const auto picture = imageMod::create(card, "other", 2, "tower_picture", {0, -68});
        if (isLocked) picture->effect = display::Effect::grayscale;
        if (tower) {
            addTowerState(card, tower);
        } else {
            addCaption(card, infoPlace, isLocked ? fmt::format("天工坊{}级解锁", unlockLevel) : "未建造", 24);
        }
        myWidget::textButton({.parent = card,
                              .y = 134,
                              .text = tower ? fmt::format("X:{} Y:{}", tower->X, tower->Y) : "前往建造",
                              .isGray = isLocked,
                              .onRelease = [this, tower] { goToWorld(tower); }});
    }

    // The listener hears first, with true, and the map is called 110 ms later. The inner lambda
    // holds its own copy of `tower`; a null one opens the map without a position.
    void goToWorld(const Row<WatchTower>& tower) {
        close_(true);
        timer::after(this, 110ms, [tower] {
            tower ? convertMod::gotoWorldMapPos(tower->X, tower->Y) : convertMod::gotoWorldMapPos();
        });
    }

    display::Callback<void(bool)> close_{this};
};

}  // namespace

Group towerManageDialog::create(const Group& parent, std::function<void(bool)> closeListener) {
    return display::make<TowerSlots>(parent, std::move(closeListener));
}
