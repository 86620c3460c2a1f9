#pragma once

#include "core/net/action.h"

/// The role's actions on the game server.
namespace roleActions {

struct ChangeHeadRequest {
    int MasterId = 0;
};
RECORD(ChangeHeadRequest, MasterId)

inline constexpr net::Action<ChangeHeadRequest> changeHead{10016};

}  // namespace roleActions
