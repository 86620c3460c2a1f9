/*
 * Sends both figures through `addTroops`; `test` is left at its default, true.
 */
#include "app/dev/templateAction.h"

namespace templateAction {

void request_12202(int addNum, int activityId, netProtocol::Callback<AddTroopsReply> callback) {
    addTroops.send({.AddNum = addNum, .ActivityId = activityId}, std::move(callback));
}

}  // namespace templateAction
