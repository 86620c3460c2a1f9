/*
 * Lays the sign-up layer over the contest map: a tip on the contest's state, a button to confirm
 * the line-up and, before the start, a countdown, all between two halves of cloud. When the
 * countdown is up, the screen asks for the contest's data on each tick until the reply says it is
 * running, and then shows the button. Confirming sends the line-up, reloads the scene, parts the
 * clouds and finally removes the screen. The current screen and the two cloud images are kept at
 * file level, so there is one of each at a time and the free functions can reach them.
 */
#include "core/common/dates.h"
#include "core/globals.h"
#include "game/common/battleDoors.h"
#include "game/contest/model/pvpMod.h"
#include "game/contest/model/pvpRequests.h"
#include "game/contest/screens/contestEffects.h"
#include "game/contest/screens/contestPanels.h"
#include "game/contest/screens/contestScene.h"
#include "game/mail/model/chatMod.h"
#include "game/rules/numberText.h"
#include "game/rules/tableLookups.h"
#include "platform/tween.h"
#include "ui/media/imageMod.h"
#include "ui/widgets/buttons.h"
#include "ui/widgets/labels.h"
#include "ui/widgets/maskLayer.h"
#include "ui/widgets/toast.h"

namespace pvpApplyDialog {
namespace {

constexpr auto cloudPath = "assets/unpack/bg/hegemony_cloud_left.png";
/// The upper half stands this far above the top of the screen, the lower half this far above its bottom.
constexpr double cloudRise = 45;
constexpr double cloudDrift = 1900;

struct Clouds {
    Image upper;
    Image lower;
};

Clouds clouds;
Group screen;

// Both halves must be there, as createCloud either reuses the pair or places a new one.
bool hasClouds() {
    return display::exists(clouds.upper) && display::exists(clouds.lower);
}

void placeClouds(const Group& parent) {
    // One picture serves both halves. The lower hangs on its anchor at the left edge, and the
    // upper is the same picture turned round by the negative scales and set at the right edge.
    clouds.upper = display::newImage(parent, cloudPath, {SCREEN_W, -cloudRise});
    clouds.upper->anchorX = 0;
    clouds.upper->anchorY = 1;
    clouds.upper->setScale(-1, -1);
    clouds.lower = display::newImage(parent, cloudPath, {0, SCREEN_H - cloudRise});
    clouds.lower->anchorX = 0;
    clouds.lower->anchorY = 1;
    // Both halves report taps and touches as handled and do nothing with them.
    for (const auto& half : {clouds.upper, clouds.lower}) {
        half->onTap([] { return true; });
        half->onTouch([](const TouchEvent&) { return true; });
    }
}

void openClouds(std::function<void()> onOpen) {
    if (!hasClouds()) return;
    // The moves are relative, so they start from wherever the halves stand. Both share one delay
    // and duration, so the upper half's completion, 1.3 seconds after the call, stands for both.
    tween::to(clouds.lower, {.time = 800ms, .delay = 500ms, .x = -cloudDrift, .y = cloudDrift, .delta = true});
    tween::to(clouds.upper,
              {.time = 800ms, .delay = 500ms, .x = cloudDrift, .y = -cloudDrift, .delta = true, .onComplete = onOpen});
}

// States without a line of their own, such as ended, give nullptr, and the tip is then not drawn
// at all.
const char* tipOf(ContestStatus status, bool isHegemony) {
    using enum ContestStatus;
    switch (status) {
        case starting:
            return isHegemony ? "一起来争夺龙门霸主吧！" : "为了荣耀，向胜利进军！";
        case closed:
            return "暂未开启活动";
        case notEntered:
            return "未进入比赛";
        case running:
            return isHegemony ? "活动已开始，确认阵容后即可开始。" : "赛事已开，请即刻确认阵容增援战斗！";
        default:
            return nullptr;
    }
}

/// The figure of the kind and what it says about the contest's state.
class TipObject : public display::GroupObject {
public:
    void build(ContestStatus status) {
        const bool isHegemony = pvpMod::getPvpType() == ContestKind::hegemony;
        // Leaving here keeps text_ null, which is why setText tests it before use.
        if (!tipOf(status, isHegemony)) return;
        imageMod::create(this, "other", 2, "hegemony_tip_bg", {40, 0});
        display::newImage(this, isHegemony ? "assets/unpack/npc/npc_126.png" : "assets/unpack/other/pvp_battle_npc.png",
                          {-170, -10});
        text_ = uiMod::plainText({.parent = this,
                                  .x = -60,
                                  .str = tipOf(status, isHegemony),
                                  .size = 24,
                                  .color = isHegemony ? 1 : 19,
                                  .anchor = Anchor::left,
                                  .width = 240});
    }

    void setText(ContestStatus status) {
        if (text_) text_->setText(tipOf(status, pvpMod::getPvpType() == ContestKind::hegemony));
    }

private:
    Text text_;
};

/// The confirm button's group, which shows only while the contest runs.
class ConfirmButtonObject : public display::GroupObject {
public:
    void build(std::function<void()> onConfirm) {
        myWidget::textButton({.parent = this, .text = "确认阵容", .isRed = true, .onRelease = std::move(onConfirm)});
    }
    void updateShow(std::optional<ContestStatus> status) {
        // An empty status leaves the button as it was.
        if (status) isVisible = *status == ContestStatus::running;
    }
};

class SignUpObject : public display::GroupObject {
public:
    // tasks_ and controls_ must be set before the countdown starts, since it registers on the one
    // and draws into the other.
    void build(const ContestReply& reply, const ContestMap& map) {
        map_ = map;
        tasks_ = map->tasks();
        uiMod::createMaskLayer({.parent = this, .alpha = 0.01});
        insert(createCloud(false));
        controls_ = display::newGroup(this);
        // The status held by pvpMod goes before the one in the reply. The button below goes by the
        // reply alone.
        const auto status = pvpMod::getActivityStatus().value_or(reply.ActivityStatus);
        tip_ = display::make<TipObject>(controls_, status);
        tip_->setPosition(HALF_W, HALF_H - 160);
        button_ = display::make<ConfirmButtonObject>(controls_, [this] { chooseLineUp(); });
        button_->setPosition(HALF_W, HALF_H + 160);
        button_->updateShow(reply.ActivityStatus.sent());
        // The map gets a handle to the button's group, so code that holds the map can reach it.
        map->btnGroup = button_;

        if (status == ContestStatus::starting) {
            if (pvpMod::getPvpType() == ContestKind::expedition) flyChat();
            startCountdown(reply.StartTime);
        } else if (status == ContestStatus::ended && reply.IsFirstIn) {
            // The short timer lets build finish before the effect is shown.
            timer::after(this, 1ms, [reply] { pvpUi::showHegemonyEndEffect(reply); });
        }
    }

private:
    void release() override {
        // A tick_ of 0 means that no countdown was started, as in every state but starting.
        if (tasks_ && tick_) tasks_->remove(tick_);
        map_ = nullptr;
        tasks_ = nullptr;
        GroupObject::release();
    }

    void flyChat() {
        chatMod::getMessage(ChatChannel::expedition, owned(this, [](const ChatPage& page) {
                                Millis delay{};
                                // Each message is copied because its channel is overwritten before
                                // it flies. They leave 800 ms apart: the first at 0, the second at
                                // 800, the third at 1600.
                                for (auto message : page.MsgList) {
                                    message.Channel = ChatChannel::expedition;
                                    pvpUi::createFly(message, delay);
                                    delay += 800ms;
                                }
                            }));
    }

    void chooseLineUp() {
        battlePrepareDialog::create(
            {.battleType = enums::battleType::SAVE_HEGEMONY_BATTLE,
             .atkFunc = [self = Shared<SignUpObject>(this)](const FormationRecord& chosen) { self->confirm(chosen); },
             .formationTable = pvpMod::getDisciple()});
    }

    void confirm(const FormationRecord& chosen) {
        // The line-up and the close function are copied out of `chosen`, because the reply comes
        // after this call has returned and the reference may be gone by then.
        const auto lineUp = chosen.embattle;
        const auto close = chosen.closeSetArmy;
        pvpMod::changeDisciple(owned(this,
                                     [this, lineUp, close](const Reply&) {
                                         if (close) close();
                                         pvpMod::setDisciple(lineUp);
                                         gameUiMod::showMsgPopup("成功确认阵容！");
                                         // Hiding the controls keeps the button from being used
                                         // again while the clouds part.
                                         controls_->isVisible = false;
                                         // This callback is not tied to the screen, which clean
                                         // removes once the clouds are open, perhaps before the
                                         // reply comes. It therefore captures nothing and looks
                                         // the scene up afresh.
                                         pvpMod::getManorData(
                                             [](const ContestReply& reply) {
                                                 const auto scene = pvpMod::getPvpScene().as<ContestScene>();
                                                 if (scene) scene->init(reply);
                                             },
                                             pvpMod::getPvpType());
                                         openClouds([] { clean(); });
                                     }),
                               lineUp, true);
    }

    void startCountdown(const std::string& startTime) {
        const auto row = display::newGroup(controls_, {HALF_W, HALF_H + 70});
        uiMod::strokeText(
            {.parent = row, .x = 20, .str = "即将开始 : ", .size = 26, .color1 = 1, .anchor = Anchor::right});
        const auto time = uiMod::strokeText({.parent = row, .x = 20, .size = 26, .color1 = 6, .anchor = Anchor::left});
        // With no start time the difference is 0, so the wait is over almost at once.
        const auto start = startTime.empty() ? logicMod::getNowServerTime() : common::dateToSec(startTime);
        auto left = std::make_shared<std::int64_t>(start - logicMod::getNowServerTime());
        // A start that has already passed is shown as zero. `left` itself stays negative, so the
        // first tick goes straight to the request.
        time->setText(logicMod::transSecond(std::max<std::int64_t>(*left, 0)));
        tick_ = tasks_->add([this, left, row, time] {
            // With 2 seconds left, the first two ticks end on 1 and 0, the third still shows 0 and
            // takes `left` to -1, and the fourth sends the request.
            if (*left >= 0) {
                time->setText(logicMod::transSecond(*left));
                if (--*left >= 0) time->setText(logicMod::transSecond(*left));
                return;
            }
            // The tick stays registered, so the request is repeated every tick until started
            // accepts a reply.
            pvpMod::getManorData(owned(this, [this, row](const ContestReply& reply) { started(reply, row); }),
                                 pvpMod::getPvpType());
        });
    }

    void started(const ContestReply& reply, const Group& row) {
        // A reply with another status is dropped, and the next tick asks again.
        if (reply.ActivityStatus != ContestStatus::running || !tick_) return;
        pvpMod::setActivityStatus(ContestStatus::running);
        tasks_->remove(tick_);
        row->isVisible = false;
        button_->updateShow(ContestStatus::running);
        if (!reply.EndTime.empty()) {
            if (map_->topBar) map_->topBar->countDownTime(reply.EndTime);
            // EndCountdowns::count reads this value, so rank panels opened later count to the new
            // end.
            pvpMod::setEndTime(reply.EndTime);
        }
        tip_->setText(ContestStatus::running);
        if (reply.Disciple) pvpMod::setDisciple(*reply.Disciple);
    }

    ContestMap map_;
    ContestTaskList tasks_;
    ContestTasks::Tick tick_ = 0;
    Group controls_;
    Shared<TipObject> tip_;
    Shared<ConfirmButtonObject> button_;
};

}  // namespace

// With `reset` the old halves are removed and new ones placed in the returned group. Without it,
// existing halves go back to their closed places under the parent they already have, and the
// returned group is empty.
Group createCloud(bool reset) {
    const auto group = display::newGroup();
    if (reset) {
        display::remove(clouds.upper);
        display::remove(clouds.lower);
    }
    if (reset || !hasClouds()) {
        placeClouds(group);
    } else {
        // These are the places that placeClouds uses, and the two must stay the same.
        clouds.upper->setPosition(SCREEN_W, -cloudRise);
        clouds.lower->setPosition(0, SCREEN_H - cloudRise);
    }
    return group;
}

Group create(const Group& view, const ContestReply& reply, const ContestMap& map) {
    // The earlier screen goes first, since `screen` can hold just one and the old one would
    // otherwise stay in the display with no handle here.
    clean();
    screen = display::make<SignUpObject>(view, reply, map);
    return screen;
}

void changeEffectClean() {
    display::remove(clouds.upper);
    display::remove(clouds.lower);
    // Dropping the handles as well makes the next createCloud start from an empty pair.
    clouds = {};
}

void clean() {
    display::remove(screen);
    screen = nullptr;
}

void saveLineUp(const Formation& embattle, std::function<void()> close) {
    // An unchanged line-up sends no request and does not call `close`, so the caller's dialog
    // stays open.
    if (pvpMod::ifSameDisciple(embattle)) return gameUiMod::showMsgPopup("与之前阵容一致！");
    pvpMod::changeDisciple(
        [embattle, close](const Reply&) {
            // The local line-up changes only when the reply arrives, so until then pvpMod still
            // compares against the old one.
            pvpMod::setDisciple(embattle);
            gameUiMod::showMsgPopup("成功设置阵容！");
            if (close) close();
        },
        embattle, false);
}

}  // namespace pvpApplyDialog
