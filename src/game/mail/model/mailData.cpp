#include "game/mail/model/mailData.h"

namespace mailData {

void request_20010(const std::string& name, const std::string& content, Callback<MailSentReply> listener) {
    netProtocol::request<MailSentReply>(20010, {{"Name", name}, {"Content", content}}, std::move(listener));
}

void request_20011(const std::string& content, Callback<MailSentReply> listener) {
    netProtocol::request<MailSentReply>(20011, {{"Content", content}}, std::move(listener));
}

void request_20012(Callback<MailPage> listener) {
    netProtocol::request<MailPage>(20012, {}, std::move(listener));
}

void request_20019(const std::string& firstTime, const std::string& id, Callback<MailPage> listener) {
    netProtocol::request<MailPage>(20019, {{"FirstTime", firstTime}, {"Id", id}}, std::move(listener));
}

void request_20013(const std::string& abstractId, Callback<ConversationPage> listener) {
    netProtocol::request<ConversationPage>(20013, {{"AbstractId", abstractId}}, std::move(listener));
}

void request_20020(const std::string& firstTime, const std::string& abstractId, Callback<ConversationPage> listener) {
    netProtocol::request<ConversationPage>(20020, {{"FirstTime", firstTime}, {"AbstractId", abstractId}},
                                           std::move(listener));
}

void request_20014(Callback<ConversationPage> listener) {
    netProtocol::request<ConversationPage>(20014, {}, std::move(listener));
}

void request_20021(const std::string& firstTime, Callback<ConversationPage> listener) {
    netProtocol::request<ConversationPage>(20021, {{"FirstTime", firstTime}}, std::move(listener));
}

void request_20015(const std::string& abstractId, Callback<SystemMailDetail> listener) {
    netProtocol::request<SystemMailDetail>(20015, {{"AbstractId", abstractId}}, std::move(listener));
}

void request_20016(const std::string& mailId, Callback<AttachmentReply> listener) {
    netProtocol::request<AttachmentReply>(20016, {{"MailId", mailId}}, std::move(listener));
}

void request_20017(const std::string& otherRid, Callback<Reply> listener) {
    netProtocol::request(20017, {{"RoleId", otherRid}}, std::move(listener));
}

void request_20018(const std::string& abstractIds, bool isAll, Callback<Reply> listener) {
    netProtocol::request(20018, {{"AbstractIds", abstractIds}, {"IsAll", isAll ? 1 : 0}}, std::move(listener));
}

}  // namespace mailData
