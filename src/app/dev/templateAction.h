#pragma once

#include "core/net/action.h"

/// The pattern of a feature's request table, to be copied. The game does not use it.
namespace templateAction {

struct AddTroopsReply : Reply {
    int RemainNum = 0;
};
RECORD(AddTroopsReply, RemainNum)

struct AddTroopsRequest {
    int AddNum = 0;
    int ActivityId = 0;
    bool test = true;  ///< A development build answers from the canned replies. Drop it once the server has the action.
};
RECORD(AddTroopsRequest, AddNum, ActivityId, test)

inline constexpr net::Action<AddTroopsRequest, AddTroopsReply> addTroops{12202};

void request_12202(int addNum, int activityId, netProtocol::Callback<AddTroopsReply> callback);

}  // namespace templateAction
