#pragma once

#include "game/mail/model/chatRecords.h"
#include "game/mail/model/chatText.h"

/// Chat messages in short.
namespace chatMod {

bool isFromOwnServer(const ChatMessage& message);
/// What a party card or a thanks line says, in one line.
std::string partySummary(const PartyNotice& party);
/// Empty for the kinds of report that have none.
std::string reportSummary(const SharedReport& report);
/// The sender and the content, for the HUD's one line.
std::vector<Segment> tickerText(const ChatMessage& message);

}  // namespace chatMod
