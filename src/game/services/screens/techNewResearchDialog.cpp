/*
 * Draws the research hall, with three drawers that open the technique trees and a panel for the
 * study under way. build() creates the parts, then showStatus() fills them from techMod's queue,
 * once at the start and again every second. A drawer opens a tree above the hall and gives it two
 * callbacks, one for the tree's closing and one for leaving the hall altogether. The hall itself
 * is closed only through close_.
 */
#include "game/services/screens/techNewResearchDialog.h"

#include "game/common/dialogParts.h"
#include "game/services/model/techMod.h"
#include "game/services/screens/serviceParts.h"
#include "platform/tween.h"
#include "ui/media/imageMod.h"
#include "ui/media/particleMod.h"
#include "ui/media/sounds.h"
#include "ui/widgets/buttons.h"
#include "ui/widgets/progressBars.h"

namespace techNewResearchDialog {
namespace {

using namespace dialogParts;

// The position gives the main type, counted from 1: the first frame belongs to main type 1. A new
// drawer also needs a title in the tree's own list.
constexpr std::array drawerFrames{"btn_tech_battle", "btn_tech_res", "btn_tech_dev"};
constexpr auto flashTag = "techBtnFlash";
constexpr double statusY = 1000;

/// The resource drawer stands where the library's guide asks the player to choose a scroll.
Point drawerPlace(int mainType) {
    // Main type 2 stands in the middle, 1 stands 186 to the left of it and 3 stands 186 to the
    // right.
    return {HALF_W + (mainType - 2) * 186.0, 390};
}

class ResearchHall : public display::GroupObject {
public:
    void build(std::function<void()> closeListener) {
        close_ = std::move(closeListener);
        hall_ = display::newGroup(this);
        serviceParts::addBoard(
            hall_, "text_title_cangjing", [this] { close_(); }, serviceParts::darkBoard);
        display::newImage(hall_, "assets/unpack/bg/tech_drawer_bg.jpg", {HALF_W, 472});
        for (int mainType = 1; mainType <= std::ssize(drawerFrames); ++mainType) addDrawer(mainType);
        addLight();
        addStatusPanel();
        // showStatus() uses the light, both texts, the bar and the clock, so it must come after
        // addLight() and addStatusPanel().
        showStatus();
        timer::every(this, 1s, [this] { showStatus(); });
    }

private:
    void addDrawer(int mainType) {
        const std::string frame = drawerFrames.at(mainType - 1);
        const Point place = drawerPlace(mainType);
        const auto open = [this, mainType, frame, place] {
            // The lit frame covers the drawer while its tree is open. onClosed takes it away and
            // refreshes the panel at once instead of waiting for the next tick.
            const auto lit = imageMod::create(hall_, "button", 1, frame + "_over", place);
            const auto onClosed = [this, lit] {
                lit->removeSelf();
                showStatus();
            };
            createTechTree(
                {.parent = this, .mainType = mainType, .onClosed = onClosed, .leaveHall = owned(this, [this] {
                                                                                 close_();
                                                                             })});
        };
        myWidget::createButton({.parent = hall_,
                                .x = place.x,
                                .y = place.y,
                                .defaultFile = frame,
                                .audioIndex = sounds::drawer.index,
                                .onRelease = open});
    }

    // The glow and its particles share one group, so showStatus() can move them to a drawer, or
    // hide them, in one step.
    void addLight() {
        light_ = display::newGroup(hall_);
        const auto glow = imageMod::create(light_, "other", 1, "tech_drawer_light");
        glow->alpha = 0;
        for (const Point place : {Point{70, 120}, Point{-75, 120}})
            particleMod::create(light_, particleMod::Kind::techDrawerLight, place);
        // One round takes 6 seconds: the glow brightens during the first second, stays until
        // second 3, is dark at second 4 and rests for two more. The timer's period must stay
        // longer than the 4 seconds of the tweens, or rounds would overlap.
        const auto flash = [glow] {
            tween::to(glow, {.time = 1s, .alpha = 1, .tag = flashTag});
            tween::to(glow, {.time = 1s, .delay = 3s, .alpha = 0, .tag = flashTag});
        };
        flash();
        timer::every(glow, 6s, flash);
    }

    void addStatusPanel() {
        display::newImage(hall_, "assets/unpack/bg/tech_lv_status_bg.jpg", {HALF_W, statusY});
        idle_ = addCaption(hall_, {HALF_W, statusY}, "当前未研究秘籍", 30);
        busy_ = display::newGroup(hall_, {HALF_W, statusY});
        name_ = addCaption(busy_, {0, -54}, "", 30, headingColor);
        bar_ = gameUiMod::createCutProgressBar(
            {.parent = busy_, .barType = 6, .barName = "bar_green", .anchor = Anchor::center});
        clock_ = serviceParts::addClock(busy_, {-56, 50});
    }

    // Either the idle text is visible or the study panel with the light, depending on whether the
    // queue is empty.
    void showStatus() {
        const auto queue = techMod::getUpgradeTechList();
        idle_->isVisible = queue.empty();
        busy_->isVisible = light_->isVisible = !queue.empty();
        // front() needs a queue that is not empty, so this return must stay ahead of it.
        if (queue.empty()) return;

        // Only the first study in the queue is shown, and the light stands at the drawer of its
        // main type.
        const auto& technique = *queue.front();
        const auto left = techMod::getStudySecondsLeft(technique.TechId);
        name_->setText(technique.TechName);
        clock_->show(left);
        bar_->setBarScale(techMod::getStudyProgress(technique.TechId));
        light_->setPosition(drawerPlace(technique.MainType));
    }

    display::Callback<void()> close_{this};
    Group hall_;
    Group light_;
    Text idle_;
    Group busy_;
    Text name_;
    ProgressBar bar_;
    Shared<serviceParts::Clock> clock_;
};

}  // namespace

Group create(const Group& parent, std::function<void()> closeListener) {
    return display::make<ResearchHall>(parent, std::move(closeListener));
}

}  // namespace techNewResearchDialog
