/*
 * Runs a one-line ticker of the newest chat message. A timer, or the chat screen through
 * `refreshTicker`, calls `createSingleMsg`; its answer goes to `replaceMessage`, which fades the
 * old line out, and then to `slideIn`, which builds the new one. `lastMsgId_` and `nChannel_`
 * record what is on show, so a repeated answer changes nothing. `build` must run before
 * `addTimer`, because it sets the usual period.
 */
#include "game/hud/screens/chatLine.h"

#include "game/common/chatContent.h"
#include "game/contest/sceneNames.h"
#include "game/hud/screens/hudParts.h"
#include "game/mail/model/chatMod.h"
#include "game/mail/model/chatSummary.h"
#include "game/mail/sceneNames.h"
#include "platform/shapes.h"
#include "platform/tween.h"
#include "ui/media/imageMod.h"
#include "ui/media/musicMod.h"

namespace hud {
namespace {

constexpr double lineY = 1021;
/// The ticker's line hangs from this far above the bar's place.
constexpr double lineAboveBar = 22;
constexpr double iconX = 138;
constexpr Millis changeTime = 500ms;
constexpr Millis barrageDelay = 100ms;
constexpr auto tickerTag = "chatShowTag";

// The system kind is tested before the channel, so a system message sent on the alliance channel
// still gets the system icon; `colorOf` keeps the same order.
const char* iconOf(const ChatMessage& message) {
    if (message.MsgType == MessageKind::system) return "chat_icon_system_1";
    if (message.Channel == ChatChannel::alliance) return "chat_icon_alliance_1";
    return message.Channel == ChatChannel::expedition ? "chat_icon_battle_1" : "chat_icon_default_1";
}

int colorOf(const ChatMessage& message) {
    if (message.MsgType == MessageKind::system) return 13;
    if (message.Channel == ChatChannel::alliance) return 16;
    if (message.Channel == ChatChannel::expedition) return chatMod::isFromOwnServer(message) ? 18 : 8;
    return 3;
}

void addMessage(const Group& line, const ChatMessage& message) {
    const auto icon = imageMod::create(line, "icon", 1, iconOf(message), {iconX, 0});
    const bool isVip = message.VipIsActive == 1;
    double textX = iconX + 26;
    Group vipMark;
    // The text starts at 138 + 26 = 164, or 4 past the right edge of the VIP mark when one is
    // drawn.
    if (isVip && message.VipLv > 0 && message.MsgType != MessageKind::system) {
        vipMark = chatMod::createVipMark(line, message.VipLv, {textX, 0});
        textX = vipMark->boundsInParent().xMax + 4;
    }
    const auto text = chatMod::createContentGroup({.parent = line,
                                                   .x = textX,
                                                   .tSplitMsg = chatMod::tickerText(message),
                                                   .colorId = colorOf(message),
                                                   .nMaxLen = isVip ? 32.0 : 36.0,
                                                   .nMaxLine = 1,
                                                   .isNotSkip = true});
    // The marks stand level with the written line.
    const double middle = text->boundsInParent().center().y;
    icon->y = middle;
    // The mark is shifted rather than set, which keeps any offset it was created with; the icon
    // was created at 0, so it can simply be set.
    if (vipMark) vipMark->y += middle;
}

}  // namespace

void ChatLine::build() {
    usualPeriod_ = chatMod::tickerPeriod();
    display::newTouchArea(this, {HALF_W, lineY}, {SCREEN_W, 50})->swallowInput();
    const auto imgChatBg = imageMod::create(this, "box", 1, "chat_bg", {HALF_W, lineY});
    imgChatBg->onTouch([this](const TouchEvent& event) {
        if (event.phase == TouchPhase::ended) openChat();
    });
    btnChat_ = imageMod::create(this, "icon", 1, "chat_icon_default_1", {iconX, lineY});
}

void ChatLine::addTimer(std::optional<Millis> period) {
    // Without this a second call would leave two timers running side by side.
    timer::cancel(refresh_);
    createSingleMsg();
    refresh_ = timer::every(this, period.value_or(usualPeriod_), [this] { createSingleMsg(); });
}

void ChatLine::removeTimer() {
    timer::cancel(refresh_);
    // Stops the tweens by tag, whether the line was fading out or sliding in.
    tween::cancelTag(tickerTag);
    if (!msgGroup_) return;
    // A message that was stopped on its way in or out would stay half seen.
    msgGroup_->x = 0;
    msgGroup_->alpha = 1;
}

void ChatLine::createSingleMsg() {
    chatMod::getNewShowMessage(owned(this, [this](const ChatMessages& messages) {
        // An empty answer leaves the current line, or the idle icon, in place.
        if (!messages.empty()) replaceMessage(messages.front());
    }));
}

void ChatLine::replaceMessage(const ChatMessage& message) {
    // The idle icon gives way to the message's own icon, which stands at the same x.
    btnChat_->isVisible = false;
    // The id alone does not decide: the same id on another channel counts as a new message.
    if (message.Id == lastMsgId_ && message.Channel == nChannel_) return;
    if (!msgGroup_) return slideIn(message);
    // If a newer message arrives during the fade, the running tween is dropped and the fade starts
    // again with the newer one as its successor.
    tween::cancel(msgGroup_);
    tween::to(msgGroup_,
              {.time = changeTime, .alpha = 0, .tag = tickerTag, .onComplete = [this, message] { slideIn(message); }});
}

void ChatLine::slideIn(const ChatMessage& message) {
    display::remove(msgGroup_);
    // Recorded here and not when the fade begins, so until the new line is built the old one
    // counts as the one shown.
    lastMsgId_ = message.Id;
    nChannel_ = message.Channel;
    pvpUi::createFly(message, barrageDelay);
    // The group starts unseen beyond the right edge, at y = 1021 - 22 = 999, and slides to x = 0,
    // where the x positions in `addMessage` are screen positions.
    msgGroup_ = display::newGroup(this, {SCREEN_W + 100, lineY - lineAboveBar});
    msgGroup_->alpha = 0;
    addMessage(msgGroup_, message);
    tween::to(msgGroup_, {.time = changeTime, .x = 0, .alpha = 1, .easing = easing::outBack, .tag = tickerTag});
}

void ChatLine::openChat() {
    musicMod::play(sounds::tabClick);
    // The chat opens on the channel of the message last shown, or on the world channel if none has
    // been shown yet.
    openScreen(mailScenes::chat, scenes::Effect::fromBottom, 300ms,
               {.showTabId = static_cast<int>(nChannel_), .refreshTicker = owned(this, [this] { createSingleMsg(); })});
}

}  // namespace hud
