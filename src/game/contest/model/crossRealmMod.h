#pragma once

#include "core/net/netProtocol.h"
#include "game/contest/model/contestReplies.h"

struct ContestBackEnd;

/// The expedition, in which the players of two servers fight over one map.
namespace crossRealmMod {

const ContestBackEnd& backEnd();

/// The number of the server that the player has logged in to.
std::optional<int> ownServer();
/// Whether a server number, as a chat line sends it, is the own server's.
bool isOwnServer(const std::string& serverId);
/// Moves the player's own server to the front.
std::vector<ContestServer>& changeServerInfo(std::vector<ContestServer>& servers);
/// The own server's part of the score bar, 0 to 1: a half while neither side has scored. A score below 0 counts as
/// none, and the two are added without overflowing, so that no score can push a bar outside its frame.
double ownScoreShare(std::int64_t own, std::int64_t other);

void getHistoryBattle(netProtocol::Callback<PastExpeditions> callback);

}  // namespace crossRealmMod
