#include "game/mail/model/chatMod.h"

#include <fmt/format.h>

#include "core/tables/getSettingMod.h"
#include "game/alliance/model/allianceMod.h"
#include "game/city/model/buildingMod.h"
#include "game/common/model/show.h"
#include "game/mail/model/chatText.h"

namespace chatMod {
namespace {

constexpr int readExpeditionAction = 12611;

// How the expedition's one reading action is told which page is meant.
constexpr int latestPageCursor = -10;
constexpr int newerCount = 20;
constexpr int olderCount = -10;

int hallLevelToSpeak(ChatChannel channel) {
    if (channel == ChatChannel::alliance) return 0;
    return getSettingMod::getEnvCfg(channel == ChatChannel::world ? "WorldChatLimitHomeLv" : "BattleChatLimitHomeLv",
                                    0);
}

std::optional<std::string> whyRefused(ChatChannel channel, std::string_view typed) {
    const int needed = hallLevelToSpeak(channel);
    if (buildingMod::getMainBuildingLevel() < needed) return fmt::format("正殿{}级才能发言", needed);
    if (typed.empty()) return "输入内容不能为空";
    if (typed.find_first_not_of(' ') == std::string_view::npos) return "输入内容不能全为空格";
    if (isMsgTooLong(typed)) return "字数超出上限";
    if (channel == ChatChannel::alliance && !allianceMod::getAllianceInfo()) return "发送失败，你已不在该联盟";
    return {};
}

void readExpedition(Value params, Callback<ChatPage> callback) {
    netProtocol::request<ChatPage>(readExpeditionAction, std::move(params), std::move(callback));
}

void readInSilence(int actionId, Value params, Callback<ChatPage> callback) {
    netProtocol::request<ChatPage>(actionId, std::move(params), std::move(callback), netProtocol::ignoreRefusal);
}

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

    Value params{{"Content", subToFaceCode(replaceCharFunc(typed))}, {"LastMsg", lastMsg}};
    if (channel == ChatChannel::expedition) {
        netProtocol::request<ChatPage>(12612, params, [=](const ChatPage& page) {
            if (page.Closing) return show::refusal("远征暂未开启");
            if (callback) callback(page);
        });
    } else {
        params["Channel"] = channel;
        netProtocol::request<ChatPage>(20101, params, callback);
    }
    return true;
}

void getMessage(ChatChannel channel, Callback<ChatPage> callback) {
    if (channel == ChatChannel::expedition) return readExpedition({{"LastMsg", latestPageCursor}}, callback);
    readInSilence(20105, {{"Channel", channel}}, callback);
}

void getNewestMessage(ChatChannel channel, std::int64_t lastMsg, Callback<ChatPage> callback) {
    if (channel == ChatChannel::expedition)
        return readExpedition({{"LastMsg", lastMsg}, {"Count", newerCount}}, callback);
    readInSilence(20107, {{"Channel", channel}, {"LastMsg", lastMsg}}, callback);
}

void getPreMessage(ChatChannel channel, std::int64_t firstMsg, Callback<ChatMessages> callback) {
    const auto onPage = messagesTo(std::move(callback));
    if (channel == ChatChannel::expedition)
        return readExpedition({{"LastMsg", firstMsg}, {"Count", olderCount}}, onPage);
    readInSilence(20106, {{"Channel", channel}, {"FirstMsg", firstMsg}}, onPage);
}

void sendReport(ChatChannel channel, std::int64_t reportId, enums::reportType reportType, Callback<Reply> callback) {
    netProtocol::request(20103,
                         {{"Channel", channel}, {"ReportId", reportId}, {"ReportType", reportType}, {"LastMsg", 0}},
                         std::move(callback), netProtocol::ignoreRefusal);
}

void getNewShowMessage(Callback<ChatMessages> callback) {
    readInSilence(20104, {}, messagesTo(std::move(callback)));
}

}  // namespace chatMod
