// The summon page of the pet hall.
#include "game/pets/screens/petSummonDialog.h"

#include <fmt/format.h>

#include "core/common/dates.h"
#include "core/runtime/runtime.h"
#include "core/runtime/serverClock.h"
#include "game/common/costDialog.h"
#include "game/common/shineEffects.h"
#include "game/pets/model/petMod.h"
#include "game/pets/model/petRequests.h"
#include "game/rules/numberText.h"
#include "game/shop/model/goodsAwards.h"
#include "platform/timer.h"
#include "ui/media/imageMod.h"
#include "ui/media/sceneEffects.h"
#include "ui/media/sprNewMod.h"
#include "ui/widgets/buttons.h"
#include "ui/widgets/digits.h"
#include "ui/widgets/labels.h"
#include "ui/widgets/tabSet.h"
#include "ui/widgets/toast.h"

namespace petSummonDialog {
namespace {

// Compared with the pets already owned, before any summon is sent. The pets about to come are not
// counted, so with 199 pets a ten summon still passes, while with 200 even a single one is
// stopped.
constexpr std::size_t petCap = 200;

// What differs between the two kinds in price and waiting time. `once` and `ten` are what a paid
// summon costs, in tokens or in ingots according to the kind.
struct KindLook {
    int once;
    int ten;
    std::int64_t bound;  ///< Seconds: a longer wait is shown as this one.
};

// Tokens have no discount, ten summons costing ten times one. With ingots ten cost 2880 instead of
// 10 * 300 = 3000. The bounds are 600 seconds, or ten minutes, and 172800 seconds, or two days.
KindLook lookOf(Kind kind) {
    return kind == Kind::tokens ? KindLook{1, 10, 600} : KindLook{300, 2880, 172800};
}

Image priceIcon(const Group& parent, Kind kind, Point at) {
    return kind == Kind::tokens ? imageMod::create(parent, "other", 1, "pet_call_token", at)
                                : imageMod::create(parent, "other", 1, "small_res_6", at);
}

// Tells the player as well as answering, so call it only when a summon is really being tried and
// not to decide how a button looks.
bool isFull() {
    if (petMod::getPetList().size() < petCap) return false;
    gameUiMod::showMsgPopup("灵兽数量已达上限");
    return true;
}

/// One kind of summon: its countdown, its single, free and ten summons.
class CallGroupObject : public display::GroupObject {
public:
    // Gets the kind, the number of summons and whether this one is free. The group itself sends
    // nothing; the page sets this after building the group and does the rest.
    display::Callback<void(Kind, int, bool)> onCall{this};

    // Creates the countdown, the single button and the free button before `startState`, which
    // shows or hides them and so must stay last.
    void build(Kind kind) {
        kind_ = kind;
        const auto look = lookOf(kind);
        countdown_ = uiMod::strokeText({.parent = this, .y = -130, .size = 25, .color1 = 16, .color2 = 12});
        countdown_->isVisible = false;
        single_ = addButton("召唤一次", look.once, -60, 1);
        // Sits at the same height as the single button. `showFree` and `afterFree` swap the two,
        // so that one of them is visible at a time.
        free_ = display::newGroup(this, {0, -60});
        myWidget::textButton({.parent = free_, .text = "本次免费", .isRed = true, .scaleNum = 2.6, .onRelease = [this] {
                                  onCall(kind_, 1, true);
                              }});
        imageMod::create(free_, "other", 1, "num_red_point", {92, -24});
        free_->isVisible = false;
        if (kind == Kind::tokens) {
            uiMod::plainText({.parent = this, .y = 54, .str = "十连抽必得灵兽", .size = 22, .color = 2});
        } else {
            uiMod::mulColorText({.parent = this,
                                 .y = 54,
                                 .strs = {"十连抽必得", "紫色", "灵兽"},
                                 .colors = {2, 23, 2},
                                 .size = 22,
                                 .anchor = Anchor::center});
        }
        addButton("召唤十次", look.ten, 130, 10);
        startState();
    }

    /// After a free summon; only a free count of 0 ends the token summon's free ones, a missing count does not.
    void afterFree(std::optional<int> freeTimes, const std::string& coolEnd) {
        free_->isVisible = false;
        single_->isVisible = true;
        // An empty optional is not equal to 0, so a reply without the count goes on to the
        // countdown. The ingot summon ignores the count altogether.
        if (kind_ == Kind::tokens && freeTimes == 0) return usedUp();
        runCountdown(coolEnd);
    }

private:
    // Both buttons made here report a paid summon. `times` is captured by value because the press
    // comes long after this call has returned.
    Group addButton(const char* text, int price, double y, int times) {
        auto group = display::newGroup(this, {0, y});
        myWidget::textButton({.parent = group, .text = text, .scaleNum = 2.6, .onRelease = [this, times] {
                                  onCall(kind_, times, false);
                              }});
        priceIcon(group, kind_, {-30, 52})->setScale(0.8);
        uiMod::numberUsingPackImage({.parent = group, .x = -8, .y = 52, .value = price, .set = "num_vip", .step = 18});
        return group;
    }

    // Picks one of three states from the role's counters: used up, free now, or waiting. The token
    // summon checks its count first, since a cooldown that is over gives nothing when no free
    // summon is left; the ingot summon knows only its cooldown.
    void startState() {
        const auto& counters = runtime::data::TbRoleBeastData;
        if (kind_ == Kind::tokens) {
            if (counters.ComCallFreeTimes <= 0) return usedUp();
            if (serverClock::secondsUntil(counters.ComCallCDEndTime) <= 0) return showFree();
            return runCountdown(counters.ComCallCDEndTime);
        }
        if (serverClock::secondsUntil(counters.AdvCallCDEndTime) <= 0) return showFree();
        runCountdown(counters.AdvCallCDEndTime);
    }

    // Reuses the countdown's text for the notice. The paid single button stays visible, as nothing
    // here touches it.
    void usedUp() {
        countdown_->setText("免费次数已用完");
        countdown_->isVisible = true;
    }

    void showFree() {
        countdown_->isVisible = false;
        free_->isVisible = true;
        single_->isVisible = false;
    }

    // Cancels the previous timer first; otherwise two timers would both lower `remaining_` and the
    // time would run at double speed. The end time is read once, and from then on each tick takes
    // off one second. A token cooldown that ends in 900 seconds starts at min(900, 600) = 600.
    void runCountdown(const std::string& end) {
        timer::cancel(countdownTimer_);
        remaining_ = std::min(serverClock::secondsUntil(end), lookOf(kind_).bound);
        countdown_->isVisible = true;
        writeCountdown();
        countdownTimer_ = timer::every(this, 1000ms, [this] {
            --remaining_;
            writeCountdown();
            // The text is written before this test, so the last tick shows zero before the free
            // button takes over.
            if (remaining_ > 0) return;
            timer::cancel(countdownTimer_);
            showFree();
        });
    }

    // Clamped at zero, because an end time already past gives a negative number of seconds.
    void writeCountdown() {
        countdown_->setText(logicMod::transSecond(std::max<std::int64_t>(0, remaining_), false) + "后免费");
    }

    Kind kind_{};
    StrokeText countdown_;
    Group single_;
    Group free_;
    // Seconds left on the countdown, set by `runCountdown` and lowered by its timer.
    std::int64_t remaining_ = 0;
    timer::Handle countdownTimer_;
};
using CallGroup = Shared<CallGroupObject>;

class SummonPageObject : public tabPanel::TabContent {
public:
    void build() {
        display::newImage(this, "assets/unpack/bg/pet_call_bg.jpg", {HALF_W, SCREEN_H - 500});
        display::newImage(this, "assets/unpack/bg/pet_call.jpg", {HALF_W, 470});
        display::newImage(this, "assets/unpack/bg/scene_tab_top_1.jpg", {HALF_W, 188});
        sprNewMod::playSprite(this, "headEffect", {HALF_W, 150}, {.loopCount = 0, .removeAtEnd = false});
        imageMod::create(this, "other", 1, "box_jianghuzhi_mark", {HALF_W, 262});
        imageMod::create(this, "other", 1, "box_jianghuzhi_mark", {HALF_W, 690})->yScale = -1;
        priceIcon(this, Kind::tokens, {150, 188});
        tokens_ = uiMod::strokeText({.parent = this, .x = 176, .y = 188, .size = 24, .anchor = Anchor::left});
        priceIcon(this, Kind::ingots, {400, 188});
        ingots_ = uiMod::strokeText({.parent = this, .x = 426, .y = 188, .size = 24, .anchor = Anchor::left});
        writeBalances();
        // The order matters: `called` finds the token group at index 0 and the ingot group at
        // index 1.
        for (const Kind kind : {Kind::tokens, Kind::ingots}) {
            auto group = display::make<CallGroupObject>(this, kind);
            group->setPosition(kind == Kind::tokens ? 170 : 470, 870);
            // A press on a button always passes true for `asks`, so a paid ingot summon is
            // confirmed first.
            group->onCall = [this](Kind which, int times, bool isFree) { call(which, times, isFree, true); };
            groups_.push_back(group);
        }
        gameUiMod::createDialogLight(this, 1090);
        timer::every(this, 1000ms, [this] { animations::createItemLight(this); });
    }

private:
    // Reads both balances afresh, so it has to run after they have been changed, as at the end of
    // `called`.
    void writeBalances() {
        tokens_->setText(std::to_string(petMod::getCallTokenNum()));
        ingots_->setText(std::to_string(runtime::data::Role.GameGold));
    }

    // The single way to a summon, for the buttons and for the repeat on the result screen. The
    // request carries just the type and the number; `isFree` decides whether to ask and how the
    // reply is booked.
    void call(Kind kind, int times, bool isFree, bool asks) {
        if (isFull()) return;
        const auto send = [this, kind, times, isFree] {
            petMod::requestCallPet(
                owned(this, [this, kind, times,
                             isFree](const petMod::CallReply& reply) { called(kind, times, isFree, reply); }),
                kind == Kind::tokens ? petMod::CallType::tokens : petMod::CallType::ingots, times);
        };
        // Only ingots are confirmed. Ten summons ask for 2880, one for 300, and the request goes
        // out from the dialog's `okListener` instead of from here.
        if (kind == Kind::ingots && !isFree && asks) {
            const auto look = lookOf(kind);
            gameUiMod::showCostGameGoldDialog({.costNum = times == 10 ? look.ten : look.once,
                                               .desc = times == 10 ? "是否确认召唤十次?" : "是否确认召唤一次?",
                                               .okListener = send});
            return;
        }
        send();
    }

    void called(Kind kind, int times, bool isFree, const petMod::CallReply& reply) {
        goodsMod::awardAllGoods(reply.Award);
        // The new kinds are found by comparing the list held so far with the one in the reply, so
        // this must come before the list is replaced; afterwards nothing would be new.
        auto newKinds = petMod::getNewBeastList(petMod::getGainBeastTypeList(), reply.GainBeastTypeList);
        petMod::setGainBeastTypeList(reply.GainBeastTypeList);
        // A repeat is a paid summon even after a free one, and skips the confirmation, but `call`
        // still checks the pet limit.
        createCallAward(kind, reply.Award, times, std::move(newKinds),
                        owned(this, [this, kind, times] { call(kind, times, false, false); }));
        auto& group = groups_[kind == Kind::tokens ? 0 : 1];
        // A free summon changes the count and cooldown but no balance. A paid one takes the token
        // price off locally, 10 for ten summons, while for ingots the balance in the reply is
        // taken over, and a reply without it leaves the old one.
        if (isFree) {
            const std::string coolEnd = reply.CoolEndTime.value_or("");
            if (kind == Kind::tokens) {
                if (reply.FreeTimes) petMod::setComCallFreeTimes(*reply.FreeTimes);
                petMod::setEndComCallTime(coolEnd);
            } else {
                if (reply.FreeTimes) petMod::setAdvCallFreeTimes(*reply.FreeTimes);
                petMod::setEndAdvCallTime(coolEnd);
            }
            group->afterFree(reply.FreeTimes, coolEnd);
        } else if (kind == Kind::tokens) {
            petMod::setCallTokenNum(petMod::getCallTokenNum() - (times == 10 ? lookOf(kind).ten : lookOf(kind).once));
        } else if (reply.GameGold) {
            runtime::data::Role.GameGold = *reply.GameGold;
        }
        writeBalances();
    }

    StrokeText tokens_;
    StrokeText ingots_;
    // Token group first, then ingot group.
    std::vector<CallGroup> groups_;
};

}  // namespace

Group create(const Group& parent) {
    return display::make<SummonPageObject>(parent);
}

}  // namespace petSummonDialog
