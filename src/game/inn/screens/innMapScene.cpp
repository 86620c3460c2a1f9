// The inn town: the escort agency, the hegemony hall and the statue of the last champion, under a banner that counts
// down to the next hegemony.
#include <fmt/format.h>

#include "core/common/dates.h"
#include "core/globals.h"
#include "core/runtime/runtime.h"
#include "core/runtime/serverClock.h"
#include "game/common/mainUiMod.h"
#include "game/common/shineEffects.h"
#include "game/contest/sceneNames.h"
#include "game/inn/model/innAction.h"
#include "game/inn/sceneNames.h"
#include "game/inn/screens/worshipPopup.h"
#include "game/rules/buildingMod.h"
#include "game/rules/numberText.h"
#include "platform/input.h"
#include "platform/scene.h"
#include "platform/timer.h"
#include "ui/media/imageMod.h"
#include "ui/media/musicMod.h"
#include "ui/media/textEffects.h"
#include "ui/widgets/buttons.h"
#include "ui/widgets/labels.h"
#include "ui/widgets/sceneChange.h"
#include "ui/widgets/toast.h"

namespace {

// Builds the town picture with its three places and keeps it current while it stands. Each row of
// a table becomes a button through addSpot, and a touch on the picture inside a row's rectangle is
// handed to the button of the same index. One timer, started in create, re-reads the runtime data
// every second for the red points and the banner; another turns the rays. didHide cancels both.
struct Spot {
    const char* label;
    Point centre;
    Bounds touch;  ///< Strict: a touch on an edge misses.
    Bounds tolerance;
    int hallLevel;
    void (*act)();
};

// The screen is shown from the callback, so nothing opens until the escort state has been
// answered.
void openAgency() {
    innAction::askEscortState(
        [](const auto&) { innScenes::express.show({.effect = scenes::Effect::fromBottom, .time = 400ms}); });
}

void enterHegemony() {
    constexpr auto pvpType = ContestKind::hegemony;
    contestScenes::enterContest(pvpType);
}

// labels_ is filled in this order, and touchTown pairs the two by index. The bounds read xMin,
// yMin, xMax, yMax. The touch rectangles do not overlap, so one touch reaches at most one label; a
// new row should keep that.
const Spot spots[] = {
    {"text_innmap_express", {510, 628}, {550, 600, 640, 750}, {-20, -80, 150, 150}, 0, openAgency},
    {"text_innmap_hegemony", {220, 348}, {220, 200, 420, 500}, {-20, -200, 220, 200}, 8, enterHegemony},
    {"text_innmap_worship", {30, 628}, {0, 468, 200, 718}, {-20, -150, 180, 150}, 0, worshipPopup::open},
};

bool strictlyInside(const Bounds& bounds, Point point) {
    return point.x > bounds.xMin && point.x < bounds.xMax && point.y > bounds.yMin && point.y < bounds.yMax;
}

class Banner : public display::GroupObject {
public:
    void build() {
        gameUiMod::homeRankBuildingParticleEffect(this);
        imageMod::create(this, "box", 1, "box_hegemony_building_bg")->setScale(0.8);
        typed_ = animations::txtShowEffect(
            this, {.text = "争霸即将开启", .size = 20, .colorId = 10, .playTime = 2s, .playInterval = 3s}, {0, -15});
        countdown_ = uiMod::plainText({.parent = this, .y = 15, .size = 20, .color = 10});
    }

    void refresh() {
        const auto& start = runtime::ui.LongMenStartTime;
        isVisible = !start.empty();
        if (start.empty()) return;
        // Seconds to the start by the server's clock, not the device's. With 90 left the countdown
        // runs, at exactly 0 it still shows, and from -1 on the text says that the hegemony is
        // under way.
        const auto left = common::dateToSec(start) - serverClock::now();
        if (left < 0) {
            typed_->setText("争霸进行中");
            typed_->y = 0;
            typed_->play();
            countdown_->isVisible = false;
        } else {
            // Text, height and countdown are all set again, so a new start time brings the
            // announcement back after a hegemony has begun.
            typed_->setText("争霸即将开启");
            typed_->y = -15;
            countdown_->isVisible = true;
            countdown_->setText(logicMod::transSecond(left));
        }
    }

    void stop() { typed_->cancelPlay(); }

private:
    Typewriter typed_;
    Text countdown_;
};

class InnMapScene : public scenes::Scene, public gameUiMod::MapScene {
    void create() override {
        mapBgGroup = display::make<myWidget::MapGroup>(this);
        const auto town = display::newImage(mapBgGroup, "assets/unpack/bg/innmap_bg.jpg", {HALF_W, HALF_H - 60});
        town->onTouch([this](const TouchEvent& event) { touchTown(event); });
        town->onTap([] {});
        const auto top = imageMod::create(this, "box", 1, "box_trials_top", {HALF_W, 0});
        top->setAnchor(0.5, 0);
        imageMod::create(this, "text", 1, "text_title_longmen_town", {HALF_W, top->height() / 2});

        // Read once, so a hall that gains a level while the scene stands opens no further place
        // until the scene is created again.
        const int hallLevel = buildingMod::getMainBuildingLevel();
        for (const auto& spot : spots) addSpot(spot, hallLevel);
        addCaption();
        worshipPoint_ = imageMod::create(this, "other", 1, "num_red_point", {40, 558});
        expressPoint_ = imageMod::create(this, "other", 1, "num_red_point", {520, 558});
        worshipPoint_->setScale(0.8);
        expressPoint_->setScale(0.8);
        titleGroup_ = display::make<Banner>(this);
        titleGroup_->setPosition(HALF_W, 150);
        // Fills the points and the banner at once instead of a second later at the first tick. It
        // uses both points and titleGroup_, so it must come after them.
        refresh();
        updateTimer_ = timer::every(this, 1000ms, [this] { refresh(); });
        addRays();
    }

    void willShow() override {
        gameUiMod::scaleEffectFunc();
        musicMod::play(sounds::innMusic);
        mainUiGroup_ = mainUiMod::createMainUi({.parent = this, .isChatTimer = true});
        mainUiGroup_->show(true);
    }

    void didShow() override { musicMod::play(sounds::eagle); }

    void willHide() override {
        // mainUiGroup_ is set in willShow, not in create, hence the test.
        if (mainUiGroup_) mainUiGroup_->removeChatTimer();
    }

    // From here on the points, the countdown and the rays stand still, since only create starts
    // the timers.
    void didHide() override {
        timer::cancel(updateTimer_);
        timer::cancel(effectTimer_);
        titleGroup_->stop();
    }

    void addSpot(const Spot& spot, int hallLevel) {
        const auto label = display::newGroup(this, spot.centre);
        imageMod::create(label, "other", 1, "express_name_box");
        imageMod::create(label, "text", 1, spot.label);
        const int needed = spot.hallLevel;
        const auto act = spot.act;
        gameUiMod2::btnClick({.target = label,
                              .finishListener =
                                  [hallLevel, needed, act] {
                                      // With a needed level of 8, hall level 7 gets the message
                                      // and 8 enters; a needed level of 0 asks for nothing.
                                      if (hallLevel >= needed) return act();
                                      gameUiMod::showMsgPopup(fmt::format("正殿等级达到{}级开启！", needed));
                                  },
                              .minOffsetX = spot.tolerance.xMin,
                              .maxOffsetX = spot.tolerance.xMax,
                              .minOffsetY = spot.tolerance.yMin,
                              .maxOffsetY = spot.tolerance.yMax});
        labels_.push_back(label);
    }

    void addCaption() {
        const auto plate = imageMod::create(this, "other", 1, "world_map_element_name_bg", {100, 748});
        const auto& name = runtime::data::BeWorshipName;
        uiMod::plainText({.parent = this,
                          .x = plate->x,
                          .y = plate->y,
                          .str = name.empty() ? "龙门霸主" : name,
                          .size = 18,
                          .color = 14});
    }

    void touchTown(const TouchEvent& event) {
        // Only the start of a touch is passed on. The copy keeps the touch's data but names the
        // label as its target, so the label's button is pressed although the finger is on the
        // building.
        if (event.phase != TouchPhase::began) return;
        for (std::size_t index = 0; index < std::size(spots); ++index) {
            if (!strictlyInside(spots[index].touch, event.point())) continue;
            TouchEvent pressed = event;
            pressed.target = labels_[index];
            labels_[index]->dispatchTouch(pressed);
        }
    }

    // The data is polled: after the worship popup sets CanWorship to 0, the red point goes out at
    // the next tick.
    void refresh() {
        expressPoint_->isVisible = expressMod::checkOutTipsStasus();
        worshipPoint_->isVisible = runtime::data::CanWorship == 1;
        titleGroup_->refresh();
    }

    /// Fades in, turns for ten seconds, and then keeps turning unseen between 0° and 10°.
    void addRays() {
        const auto rays = display::newImage(this, "assets/unpack/other/glow.png", SCREEN_CENTER);
        rays->setScale(1.2);
        rays->rotation = -20;
        rays->alpha = 0;
        // At 0.1° per 50 ms, the way from -20° to 0° takes 200 steps, or ten seconds, and alpha is
        // full after the first ten. Past 0° alpha falls by 0.1 a step and is gone at about 1°.
        effectTimer_ = timer::every(this, 50ms, [rays] {
            rays->rotation += 0.1;
            if (rays->rotation > 0 && rays->rotation < 10) {
                if (rays->alpha > 0) rays->alpha = std::max(0.0, rays->alpha - 0.1);
            } else if (rays->rotation > 10) {
                rays->rotation = 0;
            } else if (rays->alpha < 1) {
                rays->alpha = std::min(1.0, rays->alpha + 0.1);
            }
        });
    }

    MainUi mainUiGroup_;
    Shared<Banner> titleGroup_;
    Image worshipPoint_;
    Image expressPoint_;
    std::vector<Group> labels_;
    timer::Handle updateTimer_;
    timer::Handle effectTimer_;
};

const scenes::Entry<InnMapScene> entry{innScenes::town};

}  // namespace
