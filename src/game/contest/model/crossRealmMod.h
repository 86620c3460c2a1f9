#pragma once

#include "core/net/netProtocol.h"
#include "game/contest/model/contestReplies.h"

struct ContestBackEnd;

/// The expedition, in which the players of two servers fight over one map.
namespace crossRealmMod {

const ContestBackEnd& backEnd();

/// The number of the server that the player has logged in to.
std::optional<int> ownServer();
/// Moves the player's own server to the front.
std::vector<ContestServer>& changeServerInfo(std::vector<ContestServer>& servers);

void getHistoryBattle(netProtocol::Callback<PastExpeditions> callback);

}  // namespace crossRealmMod
