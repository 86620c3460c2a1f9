/*
 * Turns a chat message into short text, either one string or the segments that the ticker draws.
 * `tickerText` puts the sender in front of the content, and the message's kind decides whether
 * that content is a summary or the text itself, cut into emoticons and coordinates.
 */
#include "game/mail/model/chatSummary.h"

#include <fmt/format.h>

#include "game/account/model/sdkConfClass.h"

namespace chatMod {
namespace {

// Each line may hold one `{}`, for the host. They are formatted through `fmt::runtime`, so a
// second placeholder would compile and then throw when the line is drawn.
constexpr std::array thanks{"【{}】的酒真是醇厚，我已不胜酒力。", "真是不可多得的好酒！多谢【{}】！",
                            "喝了【{}】的酒，腰也不酸了，腿也不疼了！", "来，【{}】，干了这杯酒！",
                            "多谢【{}】请酒，日后必定为卿两肋插刀！"};

// The server outranks the alliance: with `ServerId` "12" of another server, "Li" reads `(12服)Li`
// and the alliance isn't shown. Without a server, alliance "Wolf" gives `(Wolf)Li`.
std::string senderOf(const ChatMessage& message) {
    const std::string name = message.MsgType == MessageKind::system ? "系统消息" : message.Name;
    if (!message.ServerId.empty()) {
        return isFromOwnServer(message) ? "(本服)" + name : fmt::format("({}服){}", message.ServerId, name);
    }
    return message.Alliance.empty() ? name : fmt::format("({}){}", message.Alliance, name);
}

std::string battleSummary(const SharedReport& report) {
    const auto rival = report.RivalName + (report.RivalAlliance.empty() ? "" : " (" + report.RivalAlliance + ")");
    return report.Attack.value_or(0) == 1 ? fmt::format("战斗报告 : 攻击“{}”", rival)
                                          : fmt::format("战斗报告 : 受到“{}”攻击", rival);
}

std::vector<Segment> contentOf(const ChatMessage& message) {
    switch (message.MsgType) {
        case MessageKind::report:
            return {{reportSummary(message.Content.report)}};
        case MessageKind::tags:
            return {{"【个性标签】"}};
        case MessageKind::party:
            return {{partySummary(message.Content.party)}};
        default:
            // Line breaks go first, as the ticker has one line. Any kind without a case of its
            // own, system messages included, is drawn as text.
            return splitStrMsg(replaceFormatChar(message.Content.text));
    }
}

}  // namespace

// Anything but an acknowledgement reads as the invitation; `HostFlag` then picks the line that
// names nobody.
std::string partySummary(const PartyNotice& party) {
    if (party.MessageType != "BoozeAcknowledgement") return "今朝有酒今朝醉，诸君，请共饮此杯！";
    if (party.HostFlag) return "人生得意须尽欢，莫使金樽空对月！";
    return fmt::format(fmt::runtime(nth(thanks, party.TextId, thanks.front())), party.Host);
}

bool isFromOwnServer(const ChatMessage& message) {
    return message.ServerId == sdkConfClass::getServerInfo().id;
}

std::string reportSummary(const SharedReport& report) {
    switch (report.ReportType) {
        case enums::reportType::BATTLE_REPORT:
            return battleSummary(report);
        case enums::reportType::MONSTER_REPORT:
            // A missing name and level read as `未知名称LV.1`.
            return fmt::format("战斗报告 : 攻击“{}LV.{}”", report.MName.empty() ? "未知名称" : report.MName,
                               std::max(report.MLv, 1));
        // The line names the other side: the target when the sharer cursed, else the one who did.
        case enums::reportType::CURSE_REPORT:
            return report.IsCurser == 1 ? fmt::format("诅咒报告 : 成功诅咒了\"{}\"", report.TargetName)
                                        : fmt::format("诅咒报告 : 受到了\"{}\"的诅咒", report.CurseRoleName);
        default:
            return {};
    }
}

// The sender is added after the split, so a name that looks like a code or a coordinate stays
// plain text.
std::vector<Segment> tickerText(const ChatMessage& message) {
    auto segments = contentOf(message);
    segments.insert(segments.begin(), {senderOf(message) + " : "});
    return segments;
}

}  // namespace chatMod
