#include "app/dev/templateAction.h"

namespace templateAction {

void request_12202(int addNum, int activityId, netProtocol::Callback<AddTroopsReply> callback) {
    // With `test`, a development build answers from the canned replies. Drop it once the server has the action.
    netProtocol::request<AddTroopsReply>(12202, {{"AddNum", addNum}, {"ActivityId", activityId}, {"test", true}},
                                         std::move(callback));
}

}  // namespace templateAction
