/*
 * Checks a typed mail, cleans and encodes it, and sends it to a player or the alliance; it also
 * claims attachments. Local records change only in the reply handlers, and the caller's callback
 * runs after them.
 */
#include "game/mail/model/mailSend.h"

#include "game/common/model/show.h"
#include "game/mail/model/chatText.h"
#include "game/mail/model/mailData.h"
#include "game/rules/allianceRecords.h"

namespace mailSend {

std::optional<std::string> refusal(const std::string& label, const std::optional<std::string>& text) {
    if (!text || text->empty()) return label + "不能为空";
    // Looks for the space character alone, so a text of line breaks passes this check.
    if (text->find_first_not_of(' ') == std::string::npos) return label + "不能全为空格";
    if (chatMod::isMsgTooLong(*text)) return label + "字数超出上限";
    return {};
}

void send(const std::string& recipient, const std::string& body, bool isAlliance, std::function<void()> onSent) {
    const std::string content = chatMod::subToFaceCode(chatMod::replaceCharFunc(body));
    const auto onReply = [onSent = std::move(onSent)](const MailSentReply& reply) {
        if (reply.MailAbstract) mailScene::updateListDataInfo(*reply.MailAbstract);
        if (onSent) onSent();
    };
    if (isAlliance) {
        // Without an alliance the player sees the message, no request goes out and `onSent` does
        // not run.
        if (!allianceMod::getAllianceInfo()) return show::message("发送失败，你已不在该联盟");
        return mailData::request_20011(content, onReply);
    }
    mailData::request_20010(chatMod::replaceCharFunc(recipient), content, onReply);
}

}  // namespace mailSend

#include "game/shop/model/goodsAwards.h"

void mailSend::claim(const Row<SystemMailDetail>& detail, std::function<void(const std::vector<Award>&)> onClaimed) {
    mailData::request_20016(detail->mailId, [detail, onClaimed = std::move(onClaimed)](const AttachmentReply& reply) {
        goodsMod::awardAllGoods(reply.AwardList);
        detail->IsAttachmentOpend = 1;
        // The position is looked up by id now, because mail that arrived during the request may
        // have moved the entry. If the entry is gone, only the detail is marked.
        if (const auto position = mailScene::getMaillIndex(detail->Id)) mailScene::markClaimed(*position);
        if (onClaimed) onClaimed(reply.AwardList);
    });
}
