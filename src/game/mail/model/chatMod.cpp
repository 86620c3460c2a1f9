/*
 * Checks, encodes and sends the player's chat lines, and asks the server for pages of messages.
 * Sending and paging branch on the channel: the expedition has its own sending and reading
 * actions, while the world and the alliance share actions that carry the channel. No messages or
 * cursors are kept here, so the caller passes the first or last id it holds. Answers come later
 * through the callbacks, some with the whole page and others with its list alone.
 */
#include "game/mail/model/chatMod.h"

#include <fmt/format.h>

#include "core/tables/getSettingMod.h"
#include "game/common/model/show.h"
#include "game/mail/model/actions.h"
#include "game/mail/model/chatText.h"
#include "game/rules/allianceRecords.h"
#include "game/rules/buildingMod.h"

namespace chatMod {
namespace {

// How the expedition's one reading action is told which page is meant.
constexpr int latestPageCursor = -10;
// The sign of `Count` gives the direction: with the cursor at 50, 20 asks for what follows it and
// -10 for what precedes it.
constexpr int newerCount = 20;
constexpr int olderCount = -10;

// Reads the setting anew at each call. With 15 shipped, a setting of 0 or -3 gives 15 seconds,
// while 1 stays 1.
std::chrono::seconds periodSetting(std::string_view key, int shipped) {
    const int seconds = getSettingMod::getEnvCfg(key, shipped);
    return std::chrono::seconds(seconds >= 1 ? seconds : shipped);
}

// The alliance reads no setting, the world has its own key, and the expedition goes by the battle
// key.
int hallLevelToSpeak(ChatChannel channel) {
    if (channel == ChatChannel::alliance) return 0;
    return getSettingMod::getEnvCfg(channel == ChatChannel::world ? "WorldChatLimitHomeLv" : "BattleChatLimitHomeLv",
                                    0);
}

// The first check that fails gives the reason. Empty text must be tested before blank text, since
// `find_first_not_of` gives `npos` for both. The length is that of the typed text, before `[晕]`
// grows into `<em_1004>`.
std::optional<std::string> whyRefused(ChatChannel channel, std::string_view typed) {
    const int needed = hallLevelToSpeak(channel);
    if (buildingMod::getMainBuildingLevel() < needed) return fmt::format("正殿{}级才能发言", needed);
    if (typed.empty()) return "输入内容不能为空";
    if (typed.find_first_not_of(' ') == std::string_view::npos) return "输入内容不能全为空格";
    if (isMsgTooLong(typed)) return "字数超出上限";
    if (channel == ChatChannel::alliance && !allianceMod::getAllianceInfo()) return "发送失败，你已不在该联盟";
    return {};
}

void readExpedition(std::int64_t lastMsg, std::optional<int> count, Callback<ChatPage> callback) {
    chatActions::readExpedition.send({.LastMsg = lastMsg, .Count = count}, std::move(callback));
}

// The wrapper is never empty, even around an empty callback, so it must test the inner one itself.
Callback<ChatPage> messagesTo(Callback<ChatMessages> callback) {
    return [callback = std::move(callback)](const ChatPage& page) {
        if (callback) callback(page.MsgList);
    };
}

}  // namespace

bool sendMessage(ChatChannel channel, std::string_view typed, std::int64_t lastMsg, Callback<ChatPage> callback) {
    if (const auto reason = whyRefused(channel, typed)) {
        show::message(*reason);
        return false;
    }

    // `a+[晕]` goes out as `a＋<em_1004>`.
    const std::string content = subToFaceCode(replaceCharFunc(typed));
    if (channel == ChatChannel::expedition) {
        chatActions::sendExpedition.send({.Content = content, .LastMsg = lastMsg}, [=](const ChatPage& page) {
            // A closed expedition still answers with a page, so the flag is tested here; the
            // caller's callback is then not run, although `sendMessage` returned true.
            if (page.Closing) return show::refusal("远征暂未开启");
            if (callback) callback(page);
        });
    } else {
        chatActions::send.send({.Channel = channel, .Content = content, .LastMsg = lastMsg}, callback);
    }
    return true;
}

void getMessage(ChatChannel channel, Callback<ChatPage> callback) {
    if (channel == ChatChannel::expedition) return readExpedition(latestPageCursor, {}, std::move(callback));
    chatActions::firstPage.send({.Channel = channel}, std::move(callback), netProtocol::ignoreRefusal);
}

void getNewestMessage(ChatChannel channel, std::int64_t lastMsg, Callback<ChatPage> callback) {
    if (channel == ChatChannel::expedition) return readExpedition(lastMsg, newerCount, std::move(callback));
    chatActions::newerPage.send({.Channel = channel, .LastMsg = lastMsg}, std::move(callback),
                                netProtocol::ignoreRefusal);
}

// Passes on the list alone, so a caller can't see the page's `Closing` flag as it can with the
// other two reads.
void getPreMessage(ChatChannel channel, std::int64_t firstMsg, Callback<ChatMessages> callback) {
    auto onPage = messagesTo(std::move(callback));
    if (channel == ChatChannel::expedition) return readExpedition(firstMsg, olderCount, std::move(onPage));
    chatActions::olderPage.send({.Channel = channel, .FirstMsg = firstMsg}, std::move(onPage),
                                netProtocol::ignoreRefusal);
}

void sendReport(ChatChannel channel, std::int64_t reportId, enums::reportType reportType, Callback<Reply> callback) {
    chatActions::share.send({.Channel = channel, .ReportId = reportId, .ReportType = reportType, .LastMsg = 0},
                            std::move(callback), netProtocol::ignoreRefusal);
}

void getNewShowMessage(Callback<ChatMessages> callback) {
    // The ticker draws only the first message, so its list is passed on whole rather than trimmed to the newest.
    chatActions::ticker.send(
        {},
        [callback = std::move(callback)](const ChatPage& page) {
            if (callback) callback(page.MsgList);
        },
        netProtocol::ignoreRefusal);
}

std::chrono::seconds pollPeriod() {
    return periodSetting("MsgMultipleRefreshCD", 15);
}

std::chrono::seconds tickerPeriod() {
    return periodSetting("MsgSingleRefreshCD", 30);
}

}  // namespace chatMod
