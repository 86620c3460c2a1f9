#pragma once

#include "game/city/model/buildingActions.h"

/// The presents for being there: the online award and the daily sign-in.
namespace buildingMod {

enum class OnlineAwardPhase { none, ready, counting, overForToday };

struct OnlineAwardState {
    OnlineAwardPhase phase = OnlineAwardPhase::none;
    std::int64_t secondsLeft = 0;
};

OnlineAwardState getOnlineAwardState();

/// Claims the online award, or tells why not.
void getOnlineAward();

/// Once it has succeeded, the sign-in box no longer opens by itself in this login.
void getSignInInfo(netProtocol::Callback<SignInStateReply> callback);

/// Signs in for today and credits the day's goods; `signedIn` then runs with them.
void signIn(std::function<void(const Awards& awards)> signedIn);

/// Asks for the resources again; the reply's common fields bring them up to date.
void refreshAmounts();

}  // namespace buildingMod
