#pragma once

#include <optional>
#include <vector>

#include "core/net/netProtocol.h"
#include "game/rules/goodsRecords.h"

struct UpgradeStartedReply : Reply {
    std::string UpgradeEndTime;
};
RECORD(UpgradeStartedReply, UpgradeEndTime)

struct UpgradeEndedReply : Reply {
    std::optional<int> NowLevel;  ///< Absent when a speed-up did not finish the upgrade.
    std::optional<std::int64_t> GameGold;
};
RECORD(UpgradeEndedReply, NowLevel, GameGold)

struct HarvestReply : Reply {
    std::vector<std::int64_t> ResourceValue;
};
RECORD(HarvestReply, ResourceValue)

struct OnlineAwardReply : Reply {
    Awards AwardList;
    std::string NextAwardTime;
};
RECORD(OnlineAwardReply, AwardList, NextAwardTime)

struct SignInStateReply : Reply {
    Awards AwardList;
    int SignTimes = 0;
    int SignToday = 0;
};
RECORD(SignInStateReply, AwardList, SignTimes, SignToday)

struct SignInReply : Reply {
    Awards AwardList;
};
RECORD(SignInReply, AwardList)

/// The requests of the home city. Unless said otherwise, a refusal is shown and the callback does not run.
namespace actions::building {

using netProtocol::Callback;

void construct(int position, int type, Callback<UpgradeStartedReply> onSuccess);
void upgrade(int position, Callback<UpgradeStartedReply> onSuccess);
void demolish(int position, Callback<Reply> onSuccess);
void finishWithIngots(int position, Callback<UpgradeEndedReply> onSuccess);
void speedUp(int position, int itemId, std::int64_t number, Callback<UpgradeEndedReply> onSuccess);

/// Asks whether the upgrade from `level` has ended. Every reply is handed over and none shown; `Stat` 1 is "not yet".
void checkUpgrade(int position, int level, Callback<UpgradeEndedReply> onReply,
                  std::function<void()> onUnanswered = {});

/// `onFailure` runs after a refusal has been shown, and when the request is dropped.
void harvest(const std::vector<int>& positions, Callback<HarvestReply> onSuccess, std::function<void()> onFailure = {});

void collectOnlineAward(Callback<OnlineAwardReply> onSuccess);
void fetchSignInState(Callback<SignInStateReply> onSuccess);

}  // namespace actions::building
