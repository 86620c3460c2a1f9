#pragma once

#include "core/net/netProtocol.h"
#include "game/trials/model/actions.h"

/// The trials' requests. Each applies its reply before it calls back; a refusal shows its reason and does neither.
namespace trialsMod {

using trialsActions::AttackReply;
using trialsActions::AwardReply;
using trialsActions::ReportsReply;

/// Starts the march and takes the casualties; the rest of the outcome waits for its arrival.
void atkTrialsSection(int chapter, int section, const Formation& army,
                      netProtocol::Callback<AttackReply> callback = {});
void mopUpSection(int chapter, int section, netProtocol::Callback<AwardReply> callback = {});
/// `refused` runs after a refusal's reason has been shown.
void getChapterStarAward(int chapter, int index, netProtocol::Callback<AwardReply> callback = {},
                         std::function<void()> refused = {});

struct ChallengeOffer {
    enum class Kind { full, useItem, buy };

    Kind kind{};
    int price = 0;  ///< In ingots.
};

/// The value item that gives a challenge.
inline constexpr int challengeItemId = 46;

/// How the player can come by one more challenge. When the count is full, this tells them so.
ChallengeOffer offerChallenge();
/// For a confirmed price: buys, unless the day's limit has been reached.
void confirmChallengePurchase();
void buyTrialsAtkNum();

void askReportList(netProtocol::Callback<ReportsReply> callback);
void askCleanReportList(std::function<void()> callback);

}  // namespace trialsMod
