#pragma once

#include <chrono>

#include "core/net/netProtocol.h"
#include "game/mail/model/chatRecords.h"

/// The chat channels, which the client polls. Callbacks run on success only; the expedition channel and a sent line
/// show a refusal, and the others fail in silence.
namespace chatMod {

using netProtocol::Callback;

/// False, with a popup that says why, when the line may not be sent. The reply holds all that followed `lastMsg`.
bool sendMessage(ChatChannel channel, std::string_view typed, std::int64_t lastMsg, Callback<ChatPage> callback);

/// The first page.
void getMessage(ChatChannel channel, Callback<ChatPage> callback);
void getNewestMessage(ChatChannel channel, std::int64_t lastMsg, Callback<ChatPage> callback);
void getPreMessage(ChatChannel channel, std::int64_t firstMsg, Callback<ChatMessages> callback);

void sendReport(ChatChannel channel, std::int64_t reportId, enums::reportType reportType, Callback<Reply> callback);

/// For the HUD's ticker, which shows the first message.
void getNewShowMessage(Callback<ChatMessages> callback);

/// How often an open channel asks for newer lines, and the HUD's ticker for the first one, from the settings in
/// seconds. A setting below one second (it comes with the downloaded tables) would ask every frame: the shipped
/// period stands in for it.
std::chrono::seconds pollPeriod();
std::chrono::seconds tickerPeriod();

}  // namespace chatMod
