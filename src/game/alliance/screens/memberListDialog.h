#pragma once

#include <functional>
#include <memory>

#include "game/alliance/model/allianceMembers.h"
#include "platform/display.h"

/// The wing room's member list: ordered by rank, presence and power, where officers appoint and expel.
namespace memberListDialog {

/// Asks for the members 250 ms later and fills the shared table; `onMembers` runs when they have arrived.
Group create(const Group& parent, std::shared_ptr<allianceMembers::SharedTable> table,
             std::function<void()> onMembers = {});

/// The popup in which a member recommends themself as deputy, for ingots.
void openSelfRecommend(std::function<void()> onPromoted = {});

}  // namespace memberListDialog
