#include "game/city/model/buildingActions.h"

#include "base/json.h"

namespace actions::building {

using netProtocol::request;

void construct(int position, int type, Callback<UpgradeStartedReply> onSuccess) {
    request<UpgradeStartedReply>(10101, {{"Position", position}, {"BuildingType", type}}, std::move(onSuccess));
}

void upgrade(int position, Callback<UpgradeStartedReply> onSuccess) {
    request<UpgradeStartedReply>(10102, {{"Position", position}}, std::move(onSuccess));
}

void demolish(int position, Callback<Reply> onSuccess) {
    request(10103, {{"Position", position}}, std::move(onSuccess));
}

void finishWithIngots(int position, Callback<UpgradeEndedReply> onSuccess) {
    request<UpgradeEndedReply>(10105, {{"Position", position}}, std::move(onSuccess));
}

void speedUp(int position, int itemId, std::int64_t number, Callback<UpgradeEndedReply> onSuccess) {
    request<UpgradeEndedReply>(10120, {{"Pos", position}, {"ItemId", itemId}, {"Num", number}}, std::move(onSuccess));
}

void checkUpgrade(int position, int level, Callback<UpgradeEndedReply> onReply, std::function<void()> onUnanswered) {
    if (!onReply) onReply = netProtocol::ignoreRefusal;
    request<UpgradeEndedReply>(10106, {{"Position", position}, {"Level", level}}, onReply, onReply,
                               std::move(onUnanswered));
}

void harvest(const std::vector<int>& positions, Callback<HarvestReply> onSuccess, std::function<void()> onFailure) {
    const auto onRefusal = [onFailure](const Reply& reply) {
        netProtocol::showRefusal(reply);
        if (onFailure) onFailure();
    };
    request<HarvestReply>(10110, {{"PosList", json::encode(record::write(positions))}}, std::move(onSuccess), onRefusal,
                          onFailure);
}

void collectOnlineAward(Callback<OnlineAwardReply> onSuccess) {
    request<OnlineAwardReply>(10011, {}, std::move(onSuccess));
}

void fetchSignInState(Callback<SignInStateReply> onSuccess) {
    request<SignInStateReply>(10012, {}, std::move(onSuccess));
}

}  // namespace actions::building
