/*
 * Runs a contest from the reply it is opened with until the scene is hidden. Creation sets up the
 * task list, its ticker, the map and the push listeners, and then the reply's status decides
 * between the sign-up screen, the match and the bare map, with the kind's top bar on top. From
 * then on pushes change the map, and through it the overlay, the top bar and any open manor box.
 * Hiding the scene stops these sources and cleans the map; releasing it afterwards only drops the
 * handles.
 */
#include "game/contest/screens/contestScene.h"

#include "game/contest/model/pvpMod.h"
#include "game/contest/model/pvpRequests.h"
#include "game/contest/screens/contestEffects.h"
#include "game/contest/screens/contestOverlay.h"
#include "game/contest/screens/contestPanels.h"
#include "game/contest/screens/contestTopBars.h"
#include "game/contest/screens/manorInfoBox.h"
#include "ui/media/musicMod.h"
#include "ui/widgets/toast.h"

namespace {

// Added to the main UI's y in willShow and taken off in willHide, so both must use the same value.
constexpr double hudDrop = 83;

bool signsUp(const ContestReply& reply) {
    using enum ContestStatus;
    switch (reply.ActivityStatus) {
        case closed:
        case notEntered:
        case ended:
        case starting:
            return true;
        case running:
            // A running contest alone doesn't lead to the match: without a role status, or with
            // IsAffirm absent or 0, the player still gets the sign-up screen. With IsAffirm 1 this
            // is false and the match follows.
            return !reply.RoleStatus || reply.RoleStatus->IsAffirm.value_or(0) == 0;
        default:
            return false;
    }
}

/// The manor, if its box is open over the map.
ManorItem openBoxOf(const ContestMap& map, int manorId) {
    const auto manor = map->item(manorId);
    return manor && manor->infoBox ? manor : nullptr;
}

/// A notice goes to the strip; one of a buff also shows as a tip.
void showNotice(const ContestMap& map, const ContestNotice& notice) {
    // Pushes are listened to before a match is laid over the map, so a notice can come while there
    // is no overlay; it is then dropped.
    if (!map->overlay) return;
    map->overlay->updateNotice(notice);
    if (notice.EventType >= 4 && notice.EventType <= 6) map->overlay->buffTips(notice);
}

/// The attack's line across the map; the open box of the manor, and of the central one when a branch is attacked,
/// asks again.
void showAttack(const ContestMap& map, const ManorAttack& attack) {
    map->createMapLine(attack.ManorId, attack);
    if (const auto manor = openBoxOf(map, attack.ManorId)) pvpUi::refreshOpenBox(manor, map);
    // The central manor itself is outside this range, because the refresh above has already
    // covered its box and a second one would ask twice.
    if (attack.ManorId >= pvpUi::firstBranchManor && attack.ManorId < pvpUi::centralManor) {
        if (const auto centre = openBoxOf(map, pvpUi::centralManor)) pvpUi::refreshOpenBox(centre, map);
    }
}

/// A manor's new state on the map and in its open box, which takes the record as it stands.
void showState(const ContestMap& map, const ManorState& record) {
    map->updateVilaState(record.ManorId, record);
    if (const auto manor = openBoxOf(map, record.ManorId)) manor->infoBox->updateStatus({ManorDetail{{}, record}});
}

/// The player's own manor was attacked: the arrow leaves it once lost, the attacker is named, the screen flashes red.
void showOwnAttacked(const ContestMap& map, const std::optional<std::string>& attacker, bool lost) {
    if (lost) map->resetArrow();
    if (attacker) gameUiMod::showMsgPopup({.text = *attacker + "攻打了你的山庄！", .showTime = 2000ms});
    pvpUi::createRedScreen();
}

}  // namespace

void ContestScene::create() {
    // The order matters: the map takes the task list, the listeners copy the map's handle, and
    // init needs the map. The one ticker runs the whole list once a second and holds its own
    // reference to it.
    tasks_ = std::make_shared<ContestTasks>();
    ticker_ = timer::every(this, 1000ms, [tasks = tasks_] { tasks->run(); });
    map_ = pvpMapDialog::newMap(this, tasks_);
    map_->onManorTapped = [this](const ManorItem& manor) { pvpUi::manorInfoBox(manor, map_); };
    mapBgGroup = map_;
    listenToPushes();
    init(params.response);
}

void ContestScene::init(const ContestReply& reply) {
    // Stored before a screen is built, because the sign-up screen goes by the stored status.
    pvpMod::setActivityId(reply.ActivityId);
    pvpMod::setActivityStatus(reply.ActivityStatus.value);
    if (signsUp(reply)) {
        if (reply.Disciple) pvpMod::setDisciple(*reply.Disciple);
        if (!reply.EndTime.empty()) pvpMod::setEndTime(reply.EndTime);
        pvpApplyDialog::create(this, reply, map_);
    } else if (reply.ActivityStatus == ContestStatus::running) {
        if (reply.Disciple) pvpMod::setDisciple(*reply.Disciple);
        // Without the manors or the role's standing there is no match to lay over the map.
        if (reply.Manor && reply.RoleStatus) pvpMapDialog::initMatch(this, map_, reply);
    }
    // When init runs again with a later reply, the first top bar is kept. The arrow is raised
    // after a new bar, which would otherwise lie over it.
    if (topBar_) return;
    topBar_ = pvpMod::getPvpType() == ContestKind::hegemony ? hegemonyMainUiDialog::create(this, map_, reply)
                                                            : crossRealmMainUiDialog::create(this, map_, reply);
    map_->topBar = topBar_;
    map_->raiseArrow();
}

void ContestScene::listenToPushes() {
    // The listeners capture this copy of the handle and not the scene, so they don't depend on the
    // scene's members.
    const ContestMap map = map_;
    pvpMod::createPvpPushListener({
        .notice = [map](const ContestNotice& notice) { showNotice(map, notice); },
        .attacked = [map](const ManorAttack& attack) { showAttack(map, attack); },
        .freed = [map](int manorId) { showState(map, {.ManorId = manorId, .Status = ManorStatus::free}); },
        .seized =
            [map](int manorId, const std::string& endTime) {
                // The record built here holds only the id, the status and the end time. The map
                // takes it as it is, but an open box asks again, unlike after a guarded push,
                // where the box takes the record too.
                map->updateVilaState(
                    manorId, {.ManorId = manorId, .Status = ManorStatus::guarded, .Extra = {.EndTime = endTime}});
                if (const auto manor = openBoxOf(map, manorId)) pvpUi::refreshOpenBox(manor, map);
            },
        .guarded =
            [map](int manorId, const std::string& endTime) {
                showState(map, {.ManorId = manorId, .Status = ManorStatus::guarded, .Extra = {.EndTime = endTime}});
            },
        .scored =
            [map](std::int64_t score) {
                if (map->topBar) map->topBar->updateScore(score, true);
            },
        .ownAttacked = [map](const std::optional<std::string>& attacker,
                             bool lost) { showOwnAttacked(map, attacker, lost); },
        .buffed = [map](int manorId, const ManorBuff& buff) { map->updateBuff(manorId, buff); },
    });
}

void ContestScene::willShow() {
    musicMod::play(sounds::contestMusic);
    std::optional<Millis> chatPeriod;
    if (pvpMod::getPvpType() == ContestKind::expedition) chatPeriod = 5000ms;
    mainUiGroup_ = mainUiMod::createMainUi({.parent = this, .isChatTimer = true, .chatUpdateTime = chatPeriod});
    mainUiGroup_->y += hudDrop;
    // The main UI has just been added above the top bar, so the bar is brought back over it.
    if (topBar_) topBar_->toFront();
}

void ContestScene::didShow() {
    gameUiMod::scaleEffectFunc(true);
}

void ContestScene::willHide() {
    // Pushes, ticker and tasks are stopped before the map is cleaned, so that none of them changes
    // it afterwards.
    pvpMod::cleanPush();
    timer::cancel(ticker_);
    tasks_->clear();
    map_->cleanMap();
    map_->clean();
    pvpApplyDialog::changeEffectClean();
    if (mainUiGroup_) {
        mainUiGroup_->y -= hudDrop;
        mainUiGroup_->removeChatTimer();
    }
    pvpUi::cleanRedScreen();
    pvpMod::cleanSave();
}

void ContestScene::release() {
    SceneWith::release();
    map_ = nullptr;
    topBar_ = nullptr;
    mainUiGroup_ = nullptr;
    tasks_ = nullptr;
}

namespace contestScenes {

void showContest(const ContestReply& response) {
    gameUiMod::changeEffect(mapScenes::contest, ContestParams{.response = response});
}

void enterContest(ContestKind kind) {
    // The scene changes only from the reply's callback, since create needs a contest reply in its
    // params.
    pvpMod::getManorData([](const ContestReply& reply) { showContest(reply); }, kind);
}

}  // namespace contestScenes

namespace {
const scenes::Entry<ContestScene> entry{contestScenes::contest};
}  // namespace
