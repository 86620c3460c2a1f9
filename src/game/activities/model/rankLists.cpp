/*
 * Sends the request for a rank list and words two of its figures for display. A refusal is shown
 * before the caller's own handler runs.
 */
#include "game/activities/model/rankLists.h"

#include <fmt/format.h>

#include "game/activities/model/actions.h"

namespace rankLists {

void request(RankType type, std::function<void(const RankListReply&)> onSuccess, std::function<void()> onRefusal) {
    // Places are sent counting from 0 with both ends included, so 0 to 99 asks for 100 rows.
    activitiesActions::rankList.send({.RankType = type, .Start = 0, .End = static_cast<int>(listLength) - 1},
                                     std::move(onSuccess),
                                     [onRefusal = std::move(onRefusal)](const RankListReply& reply) {
                                         netProtocol::showRefusal(reply);
                                         // The handler may be empty, and calling an empty
                                         // std::function would throw.
                                         if (onRefusal) onRefusal();
                                     });
}

std::string placeText(std::optional<int> place) {
    return place && *place > 0 ? std::to_string(*place) : "10000+";
}

// A missing figure reads as 0: {12} gives "12/0" and an empty list "0/0".
std::string membersText(const std::vector<int>& member) {
    return fmt::format("{}/{}", member.size() > 0 ? member[0] : 0, member.size() > 1 ? member[1] : 0);
}

}  // namespace rankLists
