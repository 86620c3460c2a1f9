/*
 * Decodes an alliance notice by the key it carries, and turns each mailbox call into a request
 * whose fields are filled by name. The listener is moved into the action's `send`, so nothing here
 * looks at a reply, changes the mail list or keeps state between calls.
 */
#include "game/mail/model/mailData.h"

void fromValue(const Value& value, AllianceNotice& target) {
    // Assigning a whole new value clears what an earlier decode left behind. A notice with none of
    // the keys below is still present, but keeps the default kind.
    target = {.isPresent = !value.isAbsent()};
    using enum AllianceNotice::Kind;
    // The keys are tried in order and the first one found decides: a value with both
    // `AllianceLevel` and `OfficeId` is read as a level, and its `X` and `Y` are ignored.
    if (value.has("AllianceLevel")) {
        target.kind = level;
        target.number = value["AllianceLevel"].asInt();
    } else if (value.has("AllianceStage")) {
        target.kind = stage;
        target.number = value["AllianceStage"].asInt();
    } else if (value.has("OfficeId")) {
        target.kind = headquarters;
        target.x = value["X"].asInt(1);
        target.y = value["Y"].asInt(1);
    } else if (value.has("WinElection")) {
        target.kind = election;
        target.number = value["WinElection"].asInt();
    }
}

namespace mailData {

void request_20010(const std::string& name, const std::string& content, Callback<MailSentReply> listener) {
    mailActions::toPlayer.send({.Name = name, .Content = content}, std::move(listener));
}

void request_20011(const std::string& content, Callback<MailSentReply> listener) {
    mailActions::toAlliance.send({.Content = content}, std::move(listener));
}

void request_20012(Callback<MailPage> listener) {
    mailActions::firstPage.send({}, std::move(listener));
}

// The place to go on from is given by a time and an id together, whereas the older letters below
// are asked for by time without a letter's id.
void request_20019(const std::string& firstTime, const std::string& id, Callback<MailPage> listener) {
    mailActions::nextPage.send({.FirstTime = firstTime, .Id = id}, std::move(listener));
}

void request_20013(const std::string& abstractId, Callback<ConversationPage> listener) {
    mailActions::letters.send({.AbstractId = abstractId}, std::move(listener));
}

void request_20020(const std::string& firstTime, const std::string& abstractId, Callback<ConversationPage> listener) {
    mailActions::olderLetters.send({.FirstTime = firstTime, .AbstractId = abstractId}, std::move(listener));
}

// Needs no id, unlike the conversation with a player: the request goes out empty.
void request_20014(Callback<ConversationPage> listener) {
    mailActions::allianceLetters.send({}, std::move(listener));
}

void request_20021(const std::string& firstTime, Callback<ConversationPage> listener) {
    mailActions::olderAllianceLetters.send({.FirstTime = firstTime}, std::move(listener));
}

void request_20015(const std::string& abstractId, Callback<SystemMailDetail> listener) {
    mailActions::systemMail.send({.AbstractId = abstractId}, std::move(listener));
}

void request_20016(const std::string& mailId, Callback<AttachmentReply> listener) {
    mailActions::claim.send({.MailId = mailId}, std::move(listener));
}

void request_20017(const std::string& otherRid, Callback<Reply> listener) {
    mailActions::role.send({.RoleId = otherRid}, std::move(listener));
}

// The ids travel as one string joined by commas, such as "a,b", and the flag as 1 or 0.
void request_20018(const std::string& abstractIds, bool isAll, Callback<Reply> listener) {
    mailActions::remove.send({.AbstractIds = abstractIds, .IsAll = isAll ? 1 : 0}, std::move(listener));
}

}  // namespace mailData
