// The escort agency's top bar: back, the panel's title, the send count or the cart's clock, the events and the spy
// report, and along the bottom the latest escort notice.
#include "core/common/dates.h"
#include "core/globals.h"
#include "core/runtime/serverClock.h"
#include "game/common/buildingPanel.h"
#include "game/inn/model/innAction.h"
#include "game/inn/screens/escortDialogs.h"
#include "game/inn/screens/expressScene.h"
#include "game/inn/screens/expressUi.h"
#include "game/rules/numberText.h"
#include "platform/scene.h"
#include "platform/timer.h"
#include "platform/tween.h"
#include "ui/media/imageMod.h"
#include "ui/media/musicMod.h"
#include "ui/widgets/buttons.h"
#include "ui/widgets/colors.h"
#include "ui/widgets/labels.h"
#include "ui/widgets/toast.h"

namespace expressParts {
namespace {

// Keeps the agency's top bar and bottom notice strip current. showTopType() picks the title and
// whether the send count or the clock is shown, while update() redraws the figures, asks the
// server about an arrival once the cart's time has run out, and switches the spy button between
// countdown and ready. The strip lives apart from update(): it is filled by one request shortly
// after opening and then by pushed notices. clean() must run before the bar goes, to end the
// strip's fades and its push listener.
constexpr auto stripKey = "bottomNoicePush";
constexpr auto stripFade = "bottomNoiceEffect";
constexpr Millis fadeTime = 300ms;

// Negative once the time has passed, zero in the very second it is reached.
std::int64_t secondsTo(const std::string& time) {
    return common::dateToSec(time) - serverClock::now();
}

/// An image button that shrinks while held and acts on release, with a red point at its upper right.
struct BadgeButton {
    Group group;
    Image face;
    Image redPoint;
};

BadgeButton badgeButton(const Group& parent, Point place, const char* frame, std::function<void()> onRelease) {
    BadgeButton button{.group = display::newGroup(parent, place)};
    button.face = imageMod::create(button.group, "button", 1, frame);
    // Set 12 units in from the upper right corner, measured from the centre: on a face 100 wide
    // and 80 high it sits at (38, -28). It starts hidden, and the bar's update() decides when it
    // shows.
    button.redPoint = imageMod::create(button.group, "other", 1, "num_red_point",
                                       {button.face->width() / 2 - 12, -button.face->height() / 2 + 12});
    button.redPoint->isVisible = false;
    gameUiMod2::btnClick(button.group, std::move(onRelease));
    return button;
}

class TopBar : public TopBarObject {
public:
    void build() {
        const auto top = imageMod::create(this, "box", 1, "box_trials_top", {HALF_W, 0});
        top->setAnchor(0.5, 0);
        top->swallowInput();
        tabPanel::addBackButton(this, [] { scenes::hideOverlay(scenes::Effect::slideDown, 300ms); });
        // The order must match the numeric values of EscortPanel, because showTopType() compares
        // the index in titles_ with the enum. The titles start hidden, so none is seen until that
        // call.
        for (const char* kind : {"get", "send", "award"}) {
            const auto title =
                imageMod::create(this, "text", 1, std::string("text_title_express_") + kind, {HALF_W, 40});
            title->isVisible = false;
            titles_.push_back(title);
        }
        // The count and the clock share the place at (HALF_W, 150). showTopType() shows one and
        // hides the other; until it is called they overlap.
        sendCount_ = uiMod::strokeText({.parent = this, .x = HALF_W, .y = 150, .size = 22, .color1 = 10});
        clock_ = display::newGroup(this, {HALF_W, 150});
        imageMod::create(clock_, "other", 1, "icon_clock", {-70, 0})->setScale(0.8);
        clockText_ = uiMod::strokeText({.parent = clock_, .x = -50, .size = 24, .color1 = 10, .anchor = Anchor::left});
        events_ = badgeButton(this, {575, 200}, "btn_express_event", [] { escortDialogs::openEvents(); });
        spy_ = badgeButton(this, {575, 320}, "btn_express_spy", [this] { pressSpy(); });
        const auto plate = imageMod::create(spy_.group, "other", 1, "express_name_plate", {0, 58});
        spyText_ = uiMod::strokeText({.parent = spy_.group, .y = 58, .str = "探子报", .size = 18, .color1 = 1});
        spyPlate_ = plate;
        events_.group->swallowInput();
        spy_.group->swallowInput();
        buildStrip();
        // Comes last, since update() writes to the texts and red points created above.
        update();
    }

    void showTopType(EscortPanel kind) override {
        for (std::size_t index = 0; index < titles_.size(); ++index) {
            titles_[index]->isVisible = index == static_cast<std::size_t>(kind);
        }
        sendCount_->isVisible = kind != EscortPanel::send;
        clock_->isVisible = kind == EscortPanel::send;
    }

    // May be called as often as needed: it derives the figures anew from expressMod, and the flag
    // askingServer_ keeps repeated calls from sending a second arrival request.
    void update() override {
        sendCount_->setText("今日可押镖次数 : " + std::to_string(expressMod::getTodayRemaindSendNum()) + "/" +
                            std::to_string(expressMod::getTodayCanSendNum()));
        if (expressMod::getChargeStatus() == EscortStatus::onTheRoad) {
            const auto left = secondsTo(expressMod::getChargeEndTime());
            // Strictly below zero, so the question goes out after the end time has passed and not
            // in the same second.
            if (left < 0 && !askingServer_) askArrival();
            // While the answer is awaited the time left is negative, and the clamp holds the clock
            // at zero.
            clockText_->setText(logicMod::transSecond(std::max<std::int64_t>(left, 0)));
        }
        updateSpy();
        events_.redPoint->isVisible = expressMod::getChargeRemaindNum() > 0;
    }

    // The fade out calls back into this object through a plain pointer, so it has to be cancelled
    // while the object still exists.
    void clean() override {
        tween::cancelTag(stripFade);
        expressMod::removeItemPushListener(stripKey);
    }

private:
    void askArrival() {
        askingServer_ = true;
        // A refusal leaves the flag set: the poll stops for the rest of this opening, and the next opening asks again.
        // The answer may come once the screen has gone: then it reaches nothing.
        innAction::askArrival(owned(this, [this](const escortActions::ArrivalReply& reply) {
            // With any other status no panel change is made, but the flag is still cleared, so the
            // next update() past the end time asks again.
            if (reply.RecordStatus == static_cast<int>(escortActions::RecordStatus::arrived)) {
                expressUi::dialogChangeEffect({.tag = "awardTag", .midListener = [] {
                                                   // The overlay is looked up when the effect reaches
                                                   // its middle, because the player may have left the
                                                   // screen by then.
                                                   if (const auto overlay = ExpressSceneObject::current()) {
                                                       overlay->showDialog(EscortPanel::award);
                                                   }
                                               }});
            }
            askingServer_ = false;
        }));
    }

    /// The report has come; it can be followed only within the agency's hours.
    bool spyIsDue() const {
        const auto& time = expressMod::getLootEndTime();
        // A time that converts to zero counts as due, so a player without a pending report is not
        // kept waiting.
        return common::dateToSec(time) == 0 || secondsTo(time) < 0;
    }

    // The red point is set on each call, since opening hours can change while the report's state
    // does not. Colours are touched only when the state flips; in between, a waiting report just
    // gets its countdown rewritten.
    void updateSpy() {
        const bool isAvailable = spyIsDue();
        spy_.redPoint->isVisible = isAvailable && expressMod::checkChargeOpenTime();
        // spyWasAvailable_ is empty at first and an empty optional equals neither true nor false,
        // so the first call always goes on to set the colours and text.
        if (spyWasAvailable_ == isAvailable) {
            if (!isAvailable) spyText_->setText(logicMod::transSecond(secondsTo(expressMod::getLootEndTime()), false));
            return;
        }
        spyWasAvailable_ = isAvailable;
        if (isAvailable) {
            uiMod::setFillColor(spy_.face, Color::white());
            uiMod::setFillColor(spyPlate_, Color::white());
            spyText_->setText("探子报");
        } else {
            uiMod::setFillColor(spy_.face);
            uiMod::setFillColor(spyPlate_);
            spyText_->setText(logicMod::transSecond(secondsTo(expressMod::getLootEndTime()), false));
        }
    }

    // The hours are checked first, so a report that is due still cannot be followed outside them.
    // The box opens here without a target, unlike the calls that name a particular player.
    void pressSpy() {
        if (!expressMod::checkChargeOpenTime()) return gameUiMod::showMsgPopup("当前不在押镖时间!");
        if (spyIsDue()) return expressUi::showRobOtherBox();
        gameUiMod::showMsgPopup("探子正在赶来的路上!");
    }

    void buildStrip() {
        const auto strip = display::newGroup(this, {HALF_W, SCREEN_H - 40});
        imageMod::create(strip, "box", 1, "express_main_notice_bg");
        strip->onTap([] {
            musicMod::play(sounds::tabClick);
            escortDialogs::openNotices();
        });
        strip->onTouch([] {});
        strip_ = strip;
        // The first notice is requested 300 ms after building. An empty reply leaves the strip
        // blank until a push arrives.
        timer::after(this, 300ms, [this] {
            innAction::askNotices({.Num = 1}, owned(this, [this](const escortActions::NoticesReply& reply) {
                                      if (!reply.DataList.empty()) showNotice(reply.DataList.front());
                                  }));
        });
        // Registered under stripKey, which clean() uses to take the listener off again.
        expressMod::addNewNoticePushListener(stripKey,
                                             owned(this, [this](const EscortNotice& notice) { receive(notice); }));
    }

    // Swaps the notice in two steps: the old line fades out, then showNotice() replaces it and
    // fades the new one in. Both fades carry one tag, so a notice that comes mid-fade first
    // cancels the running one.
    void receive(const EscortNotice& notice) {
        tween::cancelTag(stripFade);
        // With no line on the strip there is nothing to fade out, so the notice is shown directly.
        if (!line_) return showNotice(notice);
        tween::to(line_, {.time = fadeTime, .alpha = 0, .tag = stripFade, .onComplete = [this, notice] {
                              showNotice(notice);
                          }});
    }

    void showNotice(const EscortNotice& notice) {
        // At most one line hangs on the strip; the old one is removed before its handle is
        // overwritten.
        if (line_) line_->removeSelf();
        line_ = display::newGroup(strip_);
        uiMod::plainText({.parent = line_,
                          .x = -290,
                          .y = -14,
                          .str = shownName(notice.NickName, notice.AllanceName),
                          .size = 22,
                          .color = 13,
                          .anchor = Anchor::left});
        expressUi::createNoticeText(notice, {.parent = line_, .x = -290, .y = 16, .oneLine = true});
        // Made transparent before the tween starts, so the new line does not flash at full
        // strength.
        line_->alpha = 0;
        tween::to(line_, {.time = fadeTime, .alpha = 1, .tag = stripFade});
    }

    std::vector<Image> titles_;
    StrokeText sendCount_;
    Group clock_;
    StrokeText clockText_;
    BadgeButton events_;
    BadgeButton spy_;
    Image spyPlate_;
    StrokeText spyText_;
    // Empty until the first updateSpy(), which tells "not yet drawn" from both real states.
    std::optional<bool> spyWasAvailable_;
    bool askingServer_ = false;
    Group strip_;
    Group line_;
};

}  // namespace

Shared<TopBarObject> createTopBar(const Group& parent) {
    return display::make<TopBar>(parent);
}

}  // namespace expressParts
