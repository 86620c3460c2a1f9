#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/enums/mail.h"
#include "core/net/reply.h"

enum class ChatChannel { world = 1, alliance = 2, expedition = 3 };

enum class MessageKind { system = 0, text = 1, report = 2, tags = 3, party = 4 };

struct SharedReport {
    enums::reportType ReportType{};
    std::int64_t ReportId = 0;
    std::string RivalName;
    std::string RivalAlliance;
    /// 1 when the sharer attacked. Absent, the line reads as suffered while the report opens from the attacking side.
    std::optional<int> Attack;
    std::string MName;
    int MLv = 0;
    std::string CurseRoleName;
    std::string TargetName;
    int IsCurser = 0;
};
RECORD(SharedReport, ReportType, ReportId, RivalName, RivalAlliance, Attack, MName, MLv, CurseRoleName, TargetName,
       IsCurser)

struct SharedTags {
    std::string Txt;
    std::vector<std::string> System;
    std::vector<std::string> Custom;
};
RECORD(SharedTags, Txt, System, Custom)

struct PartyNotice {
    std::string MessageType;  ///< "BoozeParty" or "BoozeAcknowledgement".
    std::string PartyId;
    int ItemId = 0;
    std::string Host;
    int TextId = 0;
    bool HostFlag = false;
};
RECORD(PartyNotice, MessageType, PartyId, ItemId, Host, TextId, HostFlag)

/// The message's `MsgType` tells which of these holds.
struct MessageContent {
    std::string text;
    SharedReport report;
    SharedTags tags;
    PartyNotice party;
};
void fromValue(const Value& value, MessageContent& content);

struct ChatMessage {
    std::int64_t Id = 0;  ///< Rises within a channel.
    std::string Rid;
    std::string Name;
    int Image = 1;
    int VipLv = 0;
    int VipIsActive = 0;
    int Title = 0;
    std::string Alliance;
    std::string ServerId;
    ChatChannel Channel{};  ///< Only the ticker's messages tell it.
    MessageKind MsgType = MessageKind::text;
    MessageContent Content;
    std::string Time;
    int IsAuto = 0;
};
RECORD(ChatMessage, Id, Rid, Name, Image, VipLv, VipIsActive, Title, Alliance, ServerId, Channel, MsgType, Content,
       Time, IsAuto)

using ChatMessages = std::vector<ChatMessage>;

struct ChatPage : Reply {
    ChatMessages MsgList;  ///< Oldest first.
    bool Closing = false;  ///< The expedition is not open.
};
RECORD(ChatPage, MsgList, Closing)

/// The messages that a channel's view holds, oldest first.
class ChatHistory {
public:
    const ChatMessages& messages() const { return messages_; }
    /// The paging cursors; 0 while nothing is held.
    std::int64_t firstId() const { return messages_.empty() ? 0 : messages_.front().Id; }
    std::int64_t lastId() const { return messages_.empty() ? 0 : messages_.back().Id; }

    /// Both give what they added. A poll and a send that were out together bring the same messages, which count once.
    ChatMessages append(const ChatMessages& newer);
    ChatMessages prepend(const ChatMessages& older);

private:
    ChatMessages notYetHeld(const ChatMessages& page) const;

    ChatMessages messages_;
};
