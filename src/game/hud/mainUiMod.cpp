/*
 * Keeps one main HUD for the whole game and moves it from scene to scene instead of building it
 * anew. createMainUi either builds the HUD or attaches the existing one to the new scene, then
 * calls change, which sets what that scene shows. Between scenes the HUD is kept current by
 * registered update functions and event listeners. The shared pointer mainUiGroup is emptied when
 * the HUD is removed, so the next call builds a fresh one. At the end, hooks are filled in through
 * which the logout and other modules reach these functions.
 */
#include "game/common/mainUiMod.h"

#include <fmt/format.h>

#include "core/groupUpdateTask.h"
#include "core/hooks.h"
#include "core/runtime/runtime.h"
#include "game/alliance/model/allianceView.h"
#include "game/common/celebrations.h"
#include "game/common/refreshRedPointMod.h"
#include "game/dungeon/model/dungeonMod.h"
#include "game/hud/mapScenes.h"
#include "game/hud/pushHandlers.h"
#include "game/hud/screens/bottomBar.h"
#include "game/hud/screens/chatLine.h"
#include "game/hud/screens/eventButtons.h"
#include "game/hud/screens/hudParts.h"
#include "game/hud/screens/queueBox.h"
#include "game/hud/screens/statusColumn.h"
#include "game/hud/screens/topBar.h"
#include "game/login/model/loginMod.h"
#include "game/login/model/modManager.h"
#include "game/role/model/events.h"
#include "game/tasks/model/events.h"
#include "game/tasks/sceneNames.h"
#include "platform/tween.h"
#include "ui/media/spineMod.h"
#include "ui/widgets/noticeMod.h"
#include "ui/widgets/sceneChange.h"
#include "ui/widgets/toast.h"
#include "ui/widgets/uiHooks.h"

namespace mainUiMod {
namespace {

using namespace hud;

// Owns the parts of the HUD and passes scene changes, updates and events on to them. The queue
// box, status column and rank button are children of leftGroup_ and are hidden with it.
class Hud final : public MainUiObject {
public:
    void build(bool isChatTimer) {
        // First, because every later step uses the parts it creates.
        addParts();
        createGlobalPushListener();
        if (isChatTimer) chatGroup_->addTimer();
        registerUpdates();
        announceVipNews();
        listen();
    }

    // Moves the living HUD under the new parent, with its parts, listeners and registrations
    // intact. Unlike build, it starts the chat timer in every case and with the interval from the
    // options.
    void takeOver(const MainUiOptions& options) {
        display::attach(options.parent, this);
        chatGroup_->addTimer(options.chatUpdateTime);
    }

    // Acts on the top bar and the left column only; the bottom bar, chat line and event buttons
    // keep their state.
    void show(bool isShown) override {
        topGroup_->show(isShown);
        leftGroup_->isVisible = isShown;
    }

    // Must run after each change of scene, as it reads the current scene's name and passes it on.
    // The top bar and queue box need a main map, and the rank button needs the home scene.
    void change() override {
        const std::string& sceneName = scenes::currentName();
        topGroup_->isVisible = fightItem_->isVisible = isMainMap(sceneName);
        statusColumn_->showSkills(isMainMap(sceneName));
        rankButton_->isVisible = sceneName == mapScenes::home;
        updateQueues();
        downGroup_->change(sceneName);
        taskPanel_->change(sceneName);
        eventButtons_->change(sceneName);
        enterAllianceGroup_->change(sceneName);
        // The HUD as a whole disappears only in the dungeon scene, and there only during a local
        // dungeon.
        isVisible = sceneName != mapScenes::dungeon || !dungeonMod::checkIsLocalDungeon();
    }

    void removeChatTimer() override { chatGroup_->removeTimer(); }
    void updateHeadImg() override { topGroup_->updateHeadImg(); }
    void updateTaskPanel() override { taskPanel_->update(); }
    bool isGiftShown() const override { return eventButtons_->isGiftShown(); }
    void updateEnterAlliance(bool hasJoined) { enterAllianceGroup_->updateEnterAlliance(hasJoined); }

    // True moves the parts towards their nearest edge, false brings them back to offset 0.
    // Repeating a call is harmless to the layout, since the targets are fixed and not added up.
    void doEffect(bool slideOut) {
        slideY(topGroup_, slideOut ? -topBarSlide : 0);
        fightItem_->doEffect(slideOut);
        slideX(enterAllianceGroup_, slideOut ? -170 : 0);
        slideX(eventButtons_, slideOut ? 300 : 0);
    }

private:
    void addParts() {
        bottomGroup = display::newGroup(this);
        topGroup_ = display::make<TopBar>(this);
        // Must exist before the three parts below that take it as their parent.
        leftGroup_ = display::newGroup(this);
        fightItem_ = display::make<QueueBox>(leftGroup_);
        statusColumn_ = display::make<StatusColumn>(leftGroup_);
        rankButton_ = newRoundButton(leftGroup_, "btn_rank", {56, 862},
                                     [] { openScreen("scene.rank.rankScene", scenes::Effect::fromBottom, 300ms); });
        chatGroup_ = display::make<ChatLine>(this);
        downGroup_ = display::make<BottomBar>(this);
        taskPanel_ = taskPanel::newTaskPanel(this);
        eventButtons_ = display::make<EventButtons>(this);
        enterAllianceGroup_ = display::make<EnterAllianceButton>(this);
    }

    void updateQueues() {
        fightItem_->updateElement();
        statusColumn_->updateElement();
    }

    void registerUpdates() {
        using groupUpdateTask::registerNewUiElement;
        registerNewUiElement(
            {.ui = topGroup_, .updateElement = [this] { topGroup_->updateElement(); }, .id = "mainUiGroup.topGroup"});
        // These jobs draw nothing, so each is registered with an empty group of its own as its ui.
        // The direct call runs it once now, without waiting for the first update.
        for (const auto& poll : {timedJobs::newTechQueueItem(), timedJobs::newDiscipleCureQueue(),
                                 timedJobs::newTowerQueue(), timedJobs::newTrialsQueue()}) {
            registerNewUiElement({display::newGroup(this), poll});
            poll();
        }
        registerNewUiElement({leftGroup_, [this] { updateQueues(); }});
        registerNewUiElement({eventButtons_, [this] { eventButtons_->updateElement(); }});
    }

    void announceVipNews() {
        using namespace runtime::data;
        // Taking the value also clears it, so the news is told once even if the HUD is built again
        // later. A login count of 0 is shown as 1 day.
        if (const auto points = std::exchange(AddVipExp, std::nullopt)) {
            const auto news = fmt::format("连续登录{}天，获得{}VIP点数", std::max(Role.SequentLoginDay, 1), *points);
            timer::after(this, 500ms, [news] { gameUiMod::showMsgPopup(news); });
        }
        // Cleared whatever it holds, but only 1 brings the effect. The longer delay puts it half a
        // second after the points message.
        if (std::exchange(IsVipLvUp, std::nullopt) == 1)
            timer::after(this, 1s, [] { gameUiMod::showVipUpgradeEffect(); });
    }

    void listen() {
        using eventManager::addEventListener;
        // Either event can change the red mark on the task button, but the task strip is redrawn
        // only for tasks of the HOME type.
        for (const auto event : {events::taskGetAward, events::taskAchieve}) {
            addEventListener(event, this, [this](const events::TaskChange& task) {
                downGroup_->reflashTaskBtnRedBall();
                if (task.taskType == enums::taskBusinessType::HOME) taskPanel_->update();
            });
        }
        for (const auto event : {events::achievementGetAward, events::achievementAchieve}) {
            addEventListener(event, this, [this] { downGroup_->reflashTaskBtnRedBall(); });
        }
        addEventListener(events::titleAchieve, this, [this] { topGroup_->updateTitleMark(); });
        addEventListener(events::titleNewToOld, this, [this] { topGroup_->updateTitleMark(); });
        // Hands over two callbacks: the full refresh goes to the bottom bar, the other to the
        // event buttons.
        refreshRedPointMod::addMainUi(this, {.reflashAllRedBall = [this] { downGroup_->reflashAllRedBall(); },
                                             .reflashRedBall = [this] { eventButtons_->reflashRedBall(); }});
    }

    Shared<TopBar> topGroup_;
    Group leftGroup_;
    Shared<QueueBox> fightItem_;
    Shared<StatusColumn> statusColumn_;
    Group rankButton_;
    Shared<ChatLine> chatGroup_;
    Shared<BottomBar> downGroup_;
    Shared<taskPanel::TaskStrip> taskPanel_;
    Shared<EventButtons> eventButtons_;
    Shared<EnterAllianceButton> enterAllianceGroup_;
};

/// A scene that has been left goes only after the next has taken the HUD over.
Shared<Hud> mainUiGroup;

}  // namespace

// Returns the same HUD for each scene until it is removed. The chat timer option counts only on
// the first build.
MainUi createMainUi(const MainUiOptions& options) {
    if (display::exists(mainUiGroup)) {
        mainUiGroup->takeOver(options);
    } else {
        mainUiGroup = display::make<Hud>(options.parent, options.isChatTimer);
        // Without this the pointer would outlast the removal, and the null checks below would let
        // calls through to a HUD that is no longer displayed.
        mainUiGroup->onRemove([] { mainUiGroup.reset(); });
    }
    // Needed on both paths, since neither building nor taking over adapts the parts to the scene.
    mainUiGroup->change();
    return mainUiGroup;
}

// Climbs from the HUD through its parents until it meets the current scene. The result is null
// when there is no HUD or when it still hangs under another scene.
MainUi currentMainUi() {
    Object holder = mainUiGroup;
    while (holder && holder != scenes::current()) holder = holder->parent();
    return holder ? mainUiGroup : nullptr;
}

// Does nothing without a HUD, so callers need not ask first.
void mainUiDynEffect(bool slideOut) {
    if (mainUiGroup) mainUiGroup->doEffect(slideOut);
}

void updateEnterAllianceIcon(bool hasJoined) {
    if (mainUiGroup) mainUiGroup->updateEnterAlliance(hasJoined);
}

void clean() {
    // The global pointer is not reset here; the onRemove callback set in createMainUi does that.
    display::remove(Object(mainUiGroup));
}

}  // namespace mainUiMod

namespace {

// The logout takes down what the screens left standing.
const hookWiring::Answer answer{[] {
    modManager::cleanNotice = noticeMod::clean;
    modManager::cleanSkeletons = spineMod::clean;
    modManager::cleanClouds = gameUiMod::cleanChangeEffect;
    modManager::cleanHud = mainUiMod::clean;
    loginMod::cancelAllTweens = tween::cancelAll;
    // These look the HUD up when called, so the hooks can be set before one exists.
    uiHooks::restoreMainUi = [] { mainUiMod::mainUiDynEffect(false); };
    allianceView::showJoined = [] { mainUiMod::updateEnterAllianceIcon(true); };
}};

}  // namespace
