/*
 * Turns plain arguments into the request records of `cityActions` and sends them. Nothing here
 * touches the building records; that is left to the callbacks, which are moved into the request.
 * Two calls differ from the rest: the upgrade check receives refusals as replies too, and the
 * harvest reports its failure to the caller.
 */
#include "game/city/model/buildingActions.h"

#include "base/json.h"
#include "game/city/model/actions.h"

namespace actions::building {

void construct(int position, int type, Callback<UpgradeStartedReply> onSuccess) {
    cityActions::construct.send({.Position = position, .BuildingType = type}, std::move(onSuccess));
}

void upgrade(int position, Callback<UpgradeStartedReply> onSuccess) {
    cityActions::upgrade.send({.Position = position}, std::move(onSuccess));
}

void demolish(int position, Callback<Reply> onSuccess) {
    cityActions::demolish.send({.Position = position}, std::move(onSuccess));
}

void finishWithIngots(int position, Callback<UpgradeEndedReply> onSuccess) {
    cityActions::finishWithIngots.send({.Position = position}, std::move(onSuccess));
}

void speedUp(int position, int itemId, std::int64_t number, Callback<UpgradeEndedReply> onSuccess) {
    cityActions::speedUp.send({.Pos = position, .ItemId = itemId, .Num = number}, std::move(onSuccess));
}

void checkUpgrade(int position, int level, Callback<UpgradeEndedReply> onReply, std::function<void()> onUnanswered) {
    // An empty callback is replaced before the exchange, so that there is something to call when
    // the reply comes.
    if (!onReply) onReply = netProtocol::ignoreRefusal;
    cityActions::checkUpgrade.exchange({.Position = position, .Level = level}, std::move(onReply),
                                       std::move(onUnanswered));
}

// `onFailure` is used twice: inside `onRefusal`, after the refusal has been shown, and by itself
// for a request that is dropped. The lambda therefore keeps its own copy.
void harvest(const std::vector<int>& positions, Callback<HarvestReply> onSuccess, std::function<void()> onFailure) {
    const auto onRefusal = [onFailure](const Reply& reply) {
        netProtocol::showRefusal(reply);
        if (onFailure) onFailure();
    };
    // The request field is a string, so the positions travel as one JSON text and not as a nested
    // list.
    cityActions::harvest.send({.PosList = json::encode(record::write(positions))}, std::move(onSuccess), onRefusal,
                              onFailure);
}

void collectOnlineAward(Callback<OnlineAwardReply> onSuccess) {
    cityActions::collectOnlineAward.send({}, std::move(onSuccess));
}

void fetchSignInState(Callback<SignInStateReply> onSuccess) {
    cityActions::fetchSignInState.send({}, std::move(onSuccess));
}

}  // namespace actions::building
