#pragma once

#include "core/net/netProtocol.h"

/// The pattern of a feature's request table, to be copied. The game does not use it.
namespace templateAction {

struct AddTroopsReply : Reply {
    int RemainNum = 0;
};
RECORD(AddTroopsReply, RemainNum)

void request_12202(int addNum, int activityId, netProtocol::Callback<AddTroopsReply> callback);

}  // namespace templateAction
