#pragma once

#include "core/net/netProtocol.h"
#include "game/mail/model/actions.h"

/// The mailbox's requests. Listeners run on success only, and it is for them to change the list.
namespace mailData {

using netProtocol::Callback;

/// Sends to a player, or to the whole alliance.
void request_20010(const std::string& name, const std::string& content, Callback<MailSentReply> listener);
void request_20011(const std::string& content, Callback<MailSentReply> listener);

/// The list's first page, and the page after the oldest entry held.
void request_20012(Callback<MailPage> listener);
void request_20019(const std::string& firstTime, const std::string& id, Callback<MailPage> listener);

/// A conversation with a player, and what came before `firstTime` in it.
void request_20013(const std::string& abstractId, Callback<ConversationPage> listener);
void request_20020(const std::string& firstTime, const std::string& abstractId, Callback<ConversationPage> listener);

/// The same for the alliance's conversation.
void request_20014(Callback<ConversationPage> listener);
void request_20021(const std::string& firstTime, Callback<ConversationPage> listener);

/// A system mail, and the claim of its attachment by the entry's `Fid`.
void request_20015(const std::string& abstractId, Callback<SystemMailDetail> listener);
void request_20016(const std::string& mailId, Callback<AttachmentReply> listener);

void request_20017(const std::string& otherRid, Callback<Reply> listener);

/// Deletes what `mailScene::getAbstractIds` names, or with `isAll` and no ids everything.
void request_20018(const std::string& abstractIds, bool isAll, Callback<Reply> listener);

}  // namespace mailData
