/*
 * Draws the tags that lie over the home map and keeps them in step with the game state.
 * WidgetLayer makes the widgets, holds them in one list and calls update() on each, once a second
 * from the scene's tick; a widget then shows or hides itself or a part of itself. Hidden widgets
 * stay in the list and go on being updated, which is how they can come back. The collect-all
 * button differs in that it remembers its last answer, asks again at intervals or on demand, and
 * reports when it appears.
 */
#include "game/city/screens/homeMapWidgets.h"

#include "core/globals.h"
#include "core/runtime/runtime.h"
#include "core/runtime/serverClock.h"
#include "core/tables/getSettingMod.h"
#include "game/city/model/buildingState.h"
#include "game/city/model/dailyAwards.h"
#include "game/city/model/harvest.h"
#include "game/city/screens/homeMapActions.h"
#include "game/city/screens/homeMapScene.h"
#include "game/common/refreshRedPointMod.h"
#include "game/common/shineEffects.h"
#include "game/contest/model/innMod.h"
#include "game/contest/model/jianghuzhiMod.h"
#include "game/pets/model/petMod.h"
#include "game/rules/buildingMod.h"
#include "game/rules/numberText.h"
#include "game/trials/model/lostSkillMod.h"
#include "game/trials/model/trialsMod.h"
#include "ui/media/imageMod.h"
#include "ui/media/musicMod.h"
#include "ui/media/objectEffects.h"
#include "ui/media/particleMod.h"
#include "ui/media/sprNewMod.h"
#include "ui/media/textEffects.h"
#include "ui/widgets/labels.h"

namespace homeMapScene {

class MapWidget : public display::GroupObject {
public:
    /// Every second.
    virtual void update() = 0;

protected:
    /// Acts when a touch that no drag has taken over ends on it.
    void onTouchEnd(void (*action)()) {
        // The tap handler is empty because the action hangs on the end of the touch; running it
        // here as well would start it twice.
        onTap([] {});
        onTouch([action](const TouchEvent& event) {
            if (event.phase == TouchPhase::ended) action();
        });
    }
};

class CollectAllButton : public MapWidget {
public:
    // Called on the change from hidden to shown, not on every update. WidgetLayer::build sets it
    // after the button has been made.
    display::Callback<void()> onAppear{this};

    void build() {
        setPosition(1980.5, 1033);
        // Starting hidden makes the first update with something to harvest count as an appearance,
        // so `onAppear` is called then too.
        isVisible = false;
        uiMod::anchored(imageMod::create(this, "other", 1, "collect_all"), Anchor::bottom);
        onTap([] {
            musicMod::play(sounds::harvestAll);
            collectAllHarvest();
        });
        // Gives the first update a real answer; otherwise the button would stay hidden until the
        // 30th.
        ask();
    }

    // Only stores the answer. The button itself changes at the next update().
    void ask() { canHarvest_ = !buildingMod::getCanHarvestPos().empty(); }

    void update() override {
        constexpr int updatesToAskAgain = 30;
        constexpr int updatesToWaggle = 4;
        // The count runs 1, 2, ... 29, 0, so every 30th update asks again. Updates made through
        // refreshCollectAll() advance it as well.
        refreshCount_ = (refreshCount_ + 1) % updatesToAskAgain;
        if (refreshCount_ == 0) ask();
        // Must come before `isVisible` is assigned, since afterwards the change can no longer be
        // seen.
        if (canHarvest_ && !isVisible) onAppear();
        isVisible = canHarvest_;
        if (!isVisible) return;
        // Waggles on the first visible update and then on every fourth: the 1st, 5th, 9th. The
        // count rests while the button is hidden.
        if (waggleCount_ == 0) animations::waggleEffect(this);
        waggleCount_ = (waggleCount_ + 1) % updatesToWaggle;
    }

private:
    bool canHarvest_ = false;
    int refreshCount_ = 0;
    int waggleCount_ = 0;
};

namespace {

class EventBanner : public MapWidget {
public:
    void build() {
        setPosition(197, 419);
        gameUiMod::homeRankBuildingParticleEffect(this, {40, 0});
        imageMod::create(this, "box", 1, "box_building_bg")->yScale = 0.8;
        title_ = animations::txtShowEffect(
            this, {.text = "赛事进行中", .size = 20 + addTxtSize, .colorId = 10, .playTime = 2s, .playInterval = 3s});
        countdown_ = uiMod::plainText({.parent = this, .y = 12, .size = 20, .color = 10});
    }

    void update() override {
        constexpr std::array titles{"荣耀远征进行中",   "龙门争霸进行中",   "魔王来袭进行中",   "个人赛事进行中",
                                    "目标赛事进行中",   "荣耀远征即将开启", "龙门争霸即将开启", "魔王来袭即将开启",
                                    "个人赛事即将开启", "目标赛事即将开启"};
        const auto current = jianghuzhiMod::getCurActType();
        isVisible = current.has_value();
        if (!isVisible) return;
        // The first half of the titles is for events under way and the second half for those about
        // to start, so codes up to 10 / 2 = 5 are running. Code 7 is an upcoming event: its title
        // moves up to -15 to make room for the countdown. Both halves must stay equally long and
        // in the same order.
        const bool isRunning = current->code <= std::ssize(titles) / 2;
        title_->setText(nth(titles, current->code, ""));
        title_->y = isRunning ? 0 : -15;
        // The countdown needs an upcoming event that has a number of seconds. The next line
        // dereferences that number, relying on this check.
        countdown_->isVisible = !isRunning && current->seconds;
        if (countdown_->isVisible) countdown_->setText(logicMod::transSecond(*current->seconds));
        if (isRunning) title_->play();
    }

private:
    Typewriter title_;
    Text countdown_;
};

class OnlineAwardBox : public MapWidget {
public:
    void build() {
        setPosition(2070, 820);
        particleMod::create(this, particleMod::Kind::boatEffect);
        // `ready_` and `countdown_` occupy the same spot and are never visible together, because
        // each is tied to its own phase.
        ready_ = display::newGroup(this);
        imageMod::create(ready_, "other", 1, "building_tip_bg", {0, -40});
        imageMod::create(ready_, "button", 1, "btn_box", {10, -68})->setScale(0.65);
        countdown_ = display::newGroup(this, {0, -40});
        imageMod::create(countdown_, "box", 1, "box_online_award_bg");
        imageMod::create(countdown_, "other", 1, "clock", {-62, 0});
        time_ = uiMod::plainText({.parent = countdown_, .x = 18, .size = 24, .color = 16});
        onTap(buildingMod::getOnlineAward);
    }

    void update() override {
        using enum buildingMod::OnlineAwardPhase;
        constexpr int updatesToWaggle = 5;
        const auto [phase, secondsLeft] = buildingMod::getOnlineAwardState();
        ready_->isVisible = phase == ready;
        countdown_->isVisible = phase == counting;
        // In any phase other than these two the whole box disappears, particles included.
        isVisible = phase == ready || phase == counting;
        if (phase == counting) time_->setText(logicMod::transSecond(secondsLeft));
        // Only an award that can be taken waggles, on the first ready update and every fifth after
        // it.
        if (phase != ready) return;
        if (waggleCount_ == 0) animations::waggleEffect(ready_);
        waggleCount_ = (waggleCount_ + 1) % updatesToWaggle;
    }

private:
    Group ready_;
    Group countdown_;
    Text time_;
    int waggleCount_ = 0;
};

class SignInTag : public MapWidget {
public:
    void build() {
        setPosition(1700, 1200);
        gameUiMod::homeRankBuildingParticleEffect(this);
        imageMod::create(this, "box", 1, "box_building_bg")->setScale(0.8);
        uiMod::plainText({.parent = this, .str = "每日签到", .size = 20, .color = 10});
    }

    // Tests the same flag as the greeting's sign-in offer, so the tag goes away at the first
    // update after the flag changes.
    void update() override { isVisible = runtime::ui.isSignInToday == 0; }
};

class BrokenCityFlag : public MapWidget {
public:
    void build() { sprNewMod::playSprite(this, "destroy_flag", {1422, 727}); }
    void update() override { isVisible = buildingMod::isCityBroken(); }
};

class LostSkillTip : public MapWidget {
public:
    void build() {
        setPosition(1599, 588.5);
        animations::giftDynEffect(imageMod::create(this, "other", 1, "lostskill_tips"), {.tag = "lostskilltips"});
        onTouchEnd(homeMapActions::openLostSkills);
    }

    // Both conditions must hold: there is news to point at, and the section it belongs to has been
    // unlocked.
    void update() override { isVisible = lostSkillMod::isExistRedPoint() && trialsMod::checkSectionUnlock(3, 1); }
};

class InnLabel : public MapWidget {
public:
    void build() {
        setPosition(1625, 935);
        imageMod::create(this, "box", 1, "box_text_bg_3");
        imageMod::create(this, "text", 1, "text_goto_innmap", {-10, 0});
        redPoint_ = imageMod::create(this, "other", 1, "num_red_point", {-85, 0});
        redPoint_->setScale(0.8);
        onTouchEnd([] { innMod::gotoHegemonyScene(); });
    }

    // The label itself stays visible; only its red point comes and goes.
    void update() override { redPoint_->isVisible = refreshRedPointMod::hasInnNews(); }

private:
    Object redPoint_;
};

class PetCallMark : public MapWidget {
public:
    void build() { gameUiMod::homeRankBuildingParticleEffect(this, {615, 590}); }

    void update() override {
        // A call is free when free uses are left and its cool-down is over. Two uses with 40
        // seconds to go is not free yet; one use with 0 seconds left is.
        const auto isFree = [](int freeCalls, const std::string& coolDownEnd) {
            return freeCalls > 0 && serverClock::secondsUntil(coolDownEnd) <= 0;
        };
        // One free call of either kind is enough for the mark, but below the opening level neither
        // counts.
        isVisible = buildingMod::getMainBuildingLevel() >= openLevel_ &&
                    (isFree(petMod::getComCallFreeTimes(), petMod::getEndComCallTime()) ||
                     isFree(petMod::getAdvCallFreeTimes(), petMod::getEndAdvCallTime()));
    }

private:
    // Read once when the mark is made, with 13 as the fallback.
    int openLevel_ = getSettingMod::getEnvCfg("BeastOpenLevel", 13);
};

}  // namespace

void WidgetLayer::build(std::function<void()> checkHarvests) {
    // `collectAll_` is assigned inside the list, so the list and the member share one button:
    // updateUi() reaches it through the list, refreshCollectAll() directly.
    widgets_ = {display::make<EventBanner>(this),    collectAll_ = display::make<CollectAllButton>(this),
                display::make<OnlineAwardBox>(this), display::make<SignInTag>(this),
                display::make<BrokenCityFlag>(this), display::make<LostSkillTip>(this),
                display::make<InnLabel>(this),       display::make<PetCallMark>(this)};
    // Must precede updateUi(), whose first pass may already make the button appear and call this.
    collectAll_->onAppear = std::move(checkHarvests);
    updateUi();
}

void WidgetLayer::updateUi() {
    for (const auto& widget : widgets_) widget->update();
}

// The order matters: ask() renews the answer and update() then shows or hides the button by it.
void WidgetLayer::refreshCollectAll() {
    collectAll_->ask();
    collectAll_->update();
}

}  // namespace homeMapScene
