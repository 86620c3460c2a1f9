/*
 * Builds the HUD over the dungeon's map and keeps it current. One DungeonHud is held in a
 * file-wide handle; it owns the top bar, the march list and the enemy warning, and a timer of one
 * second makes each of them read dungeonMod again. Nothing is pushed into the HUD, so a change in
 * the model shows at the next tick. initDungeonUi() and cleanDungeonUi() work as a pair, because
 * the timers run until clean() cancels them.
 */
#include "game/dungeon/screens/dungeonUi.h"

#include <fmt/format.h>

#include <cmath>

#include "core/common/dates.h"
#include "core/runtime/serverClock.h"
#include "game/dungeon/model/dungeonMap.h"
#include "game/dungeon/model/dungeonMod.h"
#include "game/dungeon/model/dungeonSettlement.h"
#include "game/dungeon/sceneNames.h"
#include "game/dungeon/screens/marchList.h"
#include "game/rules/numberText.h"
#include "platform/timer.h"
#include "platform/tween.h"
#include "ui/media/imageMod.h"
#include "ui/media/musicMod.h"
#include "ui/media/sprNewMod.h"
#include "ui/widgets/buttons.h"
#include "ui/widgets/labels.h"
#include "ui/widgets/progressBars.h"
#include "ui/widgets/redBall.h"
#include "ui/widgets/sceneChange.h"
#include "ui/widgets/toast.h"

namespace dungeonUi {
namespace {

constexpr Millis tick = 1000ms;
constexpr Millis introTime = 2000ms;
constexpr double barsY = 64;
constexpr double barGap = 16;

/// "30分钟内，击杀600名敌方侍卫"
std::string introText() {
    std::string text;
    const auto start = dungeonMod::getDungeonStartTime();
    const auto end = dungeonMod::getDungeonEndTime();
    // A dungeon without an end time gets no time limit in its text. Otherwise the seconds between
    // start and end become minutes: 1800 / 60 gives 30.
    if (!end.empty()) {
        const double minutes = static_cast<double>(common::dateToSec(end) - common::dateToSec(start)) / 60;
        text += fmt::format("{}分钟内，", minutes);
    }
    for (const auto& [condition, target] : dungeonMod::getDungeonWinCdt()) {
        std::string intro = dungeonMod::getDungeonInfo(condition);
        // The first "%d" of a condition's text gives way to its target, 2 being the length of that
        // mark. A text without the mark is taken over unchanged, and several conditions are joined
        // without a separator.
        if (const auto place = intro.find("%d"); place != std::string::npos) {
            intro.replace(place, 2, std::to_string(target));
        }
        text += intro;
    }
    return text;
}

/// One side's guards: a label, a bar that grows away from the screen's middle, and the rest over the total.
class SideBar : public display::GroupObject {
public:
    void build(bool isOwn, std::int64_t total) {
        total_ = total;
        // Mirrors the layout around the group's origin, which TopBar puts at the middle of the
        // screen: the label stands at x = -84 for the own side and at 84 for the enemy.
        const double side = isOwn ? -1 : 1;
        uiMod::strokeText({.parent = this,
                           .x = side * (barGap + 68),
                           .y = barsY - 30,
                           .str = isOwn ? "我方部队" : "敌方部队",
                           .size = 20,
                           .color1 = isOwn ? 18 : 13});
        bar_ = gameUiMod::createCutProgressBar({.parent = this,
                                                .x = side * barGap,
                                                .y = barsY,
                                                .barType = 4,
                                                .barName = isOwn ? "bar_dungeon_blue" : "bar_dungeon_green"});
        // A scale of -1 flips the own side's bar, so that one kind of bar grows to the left here
        // and to the right for the enemy.
        bar_->xScale = side;
        numbers_ = uiMod::strokeText({.parent = this, .x = side * (barGap + 68), .y = barsY, .size = 16});
    }

    void show(std::int64_t rest) {
        // Called every second, mostly with an unchanged number, so the bar and the text are
        // redrawn just on a change.
        if (rest == shown_) return;
        shown_ = rest;
        bar_->setProgress(static_cast<double>(rest), static_cast<double>(total_));
        numbers_->setText(fmt::format("{}/{}", rest, total_));
    }

private:
    std::int64_t total_ = 0;
    // Empty until the first show(), so that even a first value of 0 differs from it and is drawn.
    std::optional<std::int64_t> shown_;
    ProgressBar bar_;
    StrokeText numbers_;
};

/// The guards of both sides, the time left and the three buttons.
class TopBar : public display::GroupObject {
public:
    // Lays out both sides' bars, the clock and the buttons. The totals are fixed here from the
    // reply, while the remaining guards come from dungeonMod at each refresh.
    void build(const DungeonReply& params) {
        imageMod::create(this, "box", 1, "dungeon_top_bg", {HALF_W, 62});
        own_ = display::make<SideBar>(this, true, params.FriendArmyTotalNum);
        own_->setPosition({HALF_W, 0});
        enemy_ = display::make<SideBar>(this, false, params.EnemyArmyTotalNum);
        enemy_->setPosition({HALF_W, 0});
        // The clock exists just for a dungeon with an end time; timeLeft_ stays empty otherwise,
        // and refresh() checks for that.
        if (!params.DungeonEndTime.empty()) {
            imageMod::create(this, "other", 1, "march_clock", {HALF_W - 50, 102});
            timeLeft_ = uiMod::strokeText(
                {.parent = this, .x = HALF_W - 32, .y = 102, .size = 18, .color1 = 6, .anchor = Anchor::left});
        }
        addButton("btn_dungeon_info", {44, 56}, [] {
            dungeonMod::askDungeonProgress([](const DungeonProgress& progress) { showInformation(progress); });
        });
        const auto report = addButton("btn_dungeon_report", {124, 56}, [] {
            // Clears the unread mark in the model; the red ball itself goes out at the next
            // refresh, up to a second later.
            dungeonMod::setReportHaveUnread(0);
            dungeonScenes::reports.show({.effect = scenes::Effect::fromBottom, .time = 400ms});
        });
        unread_ = gameUiMod::createRedBallGroup({.parent = report, .x = 24, .y = -24, .num = 1});
        addButton("btn_dungeon_back", {SCREEN_W - 44, 56}, [] {
            // Returns to the scene that led here, or to the world map when there is no previous
            // one.
            gameUiMod::changeEffect(scenes::previousName().empty() ? mapScenes::world : scenes::previousName());
        });
        // Comes last, because refresh() uses both bars and the red ball without checking them.
        refresh();
    }

    void refresh() {
        own_->show(dungeonMod::getFriendArmyRestNum());
        enemy_->show(dungeonMod::getEnemyArmyRestNum());
        if (timeLeft_) {
            timeLeft_->setText(logicMod::transSecond(serverClock::secondsUntil(dungeonMod::getDungeonEndTime())));
        }
        unread_->isVisible = dungeonMod::getReportHaveUnread() == 1;
    }

private:
    Group addButton(const char* frame, Point place, std::function<void()> action) {
        const auto button = display::newGroup(this, place);
        imageMod::create(button, "button", 1, frame);
        button->onTouch([] {});
        gameUiMod2::btnClick({.target = button, .finishListener = std::move(action), .musicType = 1});
        return button;
    }

    Shared<SideBar> own_;
    Shared<SideBar> enemy_;
    StrokeText timeLeft_;
    RedBall unread_;
};

/// Two flames and a turning light, while an enemy march is on the way.
class EnemyComing : public display::GroupObject {
public:
    void build() {
        light_ = imageMod::create(this, "other", 1, "enemy_come_bg");
        sprNewMod::playSprite(this, "enemy_come_light");
        sprNewMod::playSprite(this, "enemy_come");
        onTap([] {});
        // The timer holds the light itself and not this object. It turns the light even while the
        // warning is hidden, until clean() cancels it.
        rotation_ = timer::every(this, 1ms, [light = light_] { light->rotation -= 10; });
    }

    // Visible exactly while dungeonMod reports a coming enemy fight; a null result hides it.
    void updateElement() { isVisible = dungeonMod::getDungeonRecentEenmyFight() != nullptr; }
    void clean() { timer::cancel(rotation_); }

private:
    Image light_;
    timer::Handle rotation_;
};

Shared<EnemyComing> newDungeonEnemyCome(const Group& parent) {
    return display::make<EnemyComing>(parent);
}

class DungeonHud : public display::GroupObject {
public:
    void build(const DungeonReply& params) {
        topBar_ = display::make<TopBar>(this, params);
        marches_ = newDungeonItem(this);
        marches_->setPosition({0, 160});
        warning_ = newDungeonEnemyCome(this);
        warning_->setPosition({478, 196});
        // Settles the visibility at once, so that the warning does not show wrongly until the
        // first tick.
        warning_->updateElement();
        // A local dungeon shows neither the top bar nor the marches and gets no intro text; the
        // enemy warning stays in use. The hidden parts are still built, so the tick can refresh
        // them without a check.
        if (dungeonMod::checkIsLocalDungeon()) {
            topBar_->isVisible = false;
            marches_->isVisible = false;
        } else {
            gameUiMod::showMsgPopup({.text = introText(), .showTime = introTime});
        }
        updateTimer_ = timer::every(this, tick, [this] {
            // After the end the HUD keeps its last numbers. The timer itself goes on and skips its
            // work until clean().
            if (dungeonMod::checkDungeonIsFinish()) return;
            topBar_->refresh();
            marches_->updateElement();
            warning_->updateElement();
        });
    }

    void clean() {
        timer::cancel(updateTimer_);
        // The warning runs a timer of its own, which cancelling updateTimer_ does not stop.
        warning_->clean();
    }

private:
    Shared<TopBar> topBar_;
    MarchList marches_;
    Shared<EnemyComing> warning_;
    timer::Handle updateTimer_;
};

Shared<DungeonHud> current;

}  // namespace

Group initDungeonUi(const DungeonReply& params) {
    cleanDungeonUi();
    // Built without a parent. The handle kept here lets cleanDungeonUi() find the HUD wherever the
    // caller has put it.
    current = display::make<DungeonHud>({}, params);
    return current;
}

void cleanDungeonUi() {
    // Makes a repeated call harmless, and lets initDungeonUi() call this before any HUD exists.
    if (!current) return;
    current->clean();
    current->removeSelf();
    current = {};
}

}  // namespace dungeonUi
