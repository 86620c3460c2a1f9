#pragma once

#include "core/net/netProtocol.h"
#include "game/inn/model/expressMod.h"

/// The inn's requests about escort carts; those about the hegemony are in contest/model/pvpRequests.h. Each applies its
/// reply before it calls back; a refusal shows its reason and does neither.
namespace innAction {

void askEscortState(netProtocol::Callback<expressMod::StateReply> callback = {});
void saveEscortLineUp(const Formation& lineUp, netProtocol::Callback<Reply> callback = {});

}  // namespace innAction
