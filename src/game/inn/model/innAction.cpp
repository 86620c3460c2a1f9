/*
 * Sends the escort cart requests and carries their replies into the state that expressMod shares
 * with the screens. A reply handler first writes state and bag, then runs the caller's callback,
 * so a callback that redraws already reads the new values. Fields mirrored in `longmenCache` go
 * through `setExpressData`; the rest are assigned straight into `getExpressData()`. A run goes
 * from `sendCart`, which stores the record id, through `fightBandit` and `askArrival`, which send
 * that id, to `collectAward`, which ends it. `askNotices` and `askEnemies` write no state here and
 * hand the caller's callback on as it is.
 */
#include "game/inn/model/innAction.h"

#include "game/rules/formationText.h"
#include "game/rules/runtimeLookups.h"
#include "game/shop/model/goodsAwards.h"
#include "game/shop/model/goodsMod.h"
#include "game/shop/model/roleRtUtils.h"

namespace innAction {
namespace {

using namespace escortActions;
using expressMod::getExpressData;
using expressMod::setExpressData;

constexpr int robTokenId = 10;

/// A refusal shows its reason, then lets the caller clear its mark.
template <class Answer>
Callback<Answer> refusal(Failure onFailure) {
    // Without `onFailure` the result is an empty callback, so `send` gets no refusal handler from
    // here.
    if (!onFailure) return {};
    return [onFailure = std::move(onFailure)](const Answer& reply) {
        netProtocol::showRefusal(reply);
        onFailure();
    };
}

// Callbacks are optional, and calling an empty one would throw if it is a plain `std::function`,
// so the handlers go through this check.
template <class Answer>
void callBack(const Callback<Answer>& callback, const Answer& reply) {
    if (callback) callback(reply);
}

// Lowers the local count by one, but only from a positive count, so an item missing from the bag
// or already at zero is left alone.
void spendOne(enums::goodsType type, int itemId) {
    const auto entry = logicMod::getItemInfo(type, itemId);
    if (entry && entry->Count > 0) goodsMod::reduceItem(type, itemId, 1);
}

}  // namespace

void askEscortState(Callback<StateReply> callback) {
    state.send({}, [callback](const StateReply& reply) {
        expressMod::initExpresss(reply);
        callBack(callback, reply);
    });
}

void upgradeCart(Callback<UpgradeReply> callback) {
    upgrade.send({}, [callback](const UpgradeReply& reply) {
        auto& data = getExpressData();
        data.CurrentCarType = reply.CurrentCarType;
        data.FreeReFreshNum = reply.FreeReFreshNum;
        data.GoldReFreshNum = reply.GoldReFreshNum;
        // Gold is passed on only when the reply's value tests true; otherwise the role keeps the
        // amount it had.
        if (reply.GameGold) rtUtils::role::updateRoleGameGold(reply.GameGold);
        callBack(callback, reply);
    });
}

void askRecords(const std::optional<WireId>& lastId, Callback<RecordsReply> callback, Failure onFailure) {
    RecordsRequest page;
    // An empty id is treated like a missing one: `page.Id` stays unset, which asks for the first
    // page.
    if (lastId && !lastId->empty()) page.Id = lastId;
    records.send(
        page,
        [callback](const RecordsReply& reply) {
            // Zeroed only once the reply is in, so a failed request leaves the unread count as it
            // was.
            setExpressData(&ExpressData::RemaindNum, 0);
            callBack(callback, reply);
        },
        refusal<RecordsReply>(std::move(onFailure)));
}

void changeCart(int flagItemId, Callback<CartLevelReply> callback) {
    // The qualifier is needed, because this function hides the request of the same name.
    escortActions::changeCart.send({.ItemId = flagItemId}, [callback, flagItemId](const CartLevelReply& reply) {
        getExpressData().CurrentCarType = reply.CurrentCarType;
        if (logicMod::getItemInfo(enums::goodsType::CHARGE_FLAG, flagItemId)) {
            goodsMod::reduceItem(enums::goodsType::CHARGE_FLAG, flagItemId, 1);
        }
        callBack(callback, reply);
    });
}

void saveEscortLineUp(const Formation& lineUp, Callback<Reply> callback) {
    // Captures by value, so the line-up is copied and outlives the caller's reference.
    // `DiscipleList` changes only when the server has answered.
    saveLineUp.send({.ArmyInfo = formationText(lineUp)}, [=](const Reply& reply) {
        getExpressData().DiscipleList = lineUp;
        callBack(callback, reply);
    });
}

void sendCart(Callback<SendReply> callback) {
    send.send({}, [callback](const SendReply& reply) {
        auto& data = getExpressData();
        data.RecordId = reply.RecordId;
        data.BanditList = reply.BanditList;
        setExpressData(&ExpressData::ChargeEndTime, reply.EndTime);
        data.KillBanditNum = reply.KillBanditNum;
        setExpressData(&ExpressData::ChargeTimes, reply.ChargeTimes);
        data.ChargerList = reply.ChargerList;
        setExpressData(&ExpressData::BanditAppearTime, reply.BanditAppearTime);
        // Set here rather than read from the reply: an accepted departure means that the cart is
        // on the road.
        data.ChargeStatus = EscortStatus::onTheRoad;
        callBack(callback, reply);
    });
}

void fightBandit(int banditId, Callback<BanditReply> callback) {
    const auto& recordId = expressMod::getSendRecordId();
    // With no cart out this returns before sending, and `callback` does not run either.
    if (recordId.empty()) return;
    escortActions::fightBandit.send({.RecordId = recordId, .BanditId = banditId}, [callback](const BanditReply& reply) {
        goodsMod::awardAllGoods(reply.Award);
        auto& data = getExpressData();
        data.BanditList = reply.BanditList;
        data.KillBanditNum = reply.KillBanditNum;
        setExpressData(&ExpressData::BanditAppearTime, reply.BanditAppearTime);
        callBack(callback, reply);
    });
}

// With an empty record id neither `callback` nor `onFailure` runs. `onFailure` is passed to `send`
// twice, wrapped and plain, so it is copied and not moved.
void askArrival(Callback<ArrivalReply> callback, Failure onFailure) {
    const auto& recordId = expressMod::getSendRecordId();
    if (recordId.empty()) return;
    arrival.send(
        {.RecordId = recordId},
        [callback](const ArrivalReply& reply) {
            // A status other than these two leaves `ChargeStatus` as it was, and the callback
            // still runs.
            if (reply.RecordStatus == static_cast<int>(RecordStatus::onTheRoad)) {
                getExpressData().ChargeStatus = EscortStatus::onTheRoad;
            } else if (reply.RecordStatus == static_cast<int>(RecordStatus::arrived)) {
                getExpressData().ChargeStatus = EscortStatus::arrived;
            }
            callBack(callback, reply);
        },
        refusal<ArrivalReply>(onFailure), onFailure);
}

void collectAward(Callback<CollectReply> callback, Failure onFailure) {
    const auto& recordId = expressMod::getSendRecordId();
    if (recordId.empty()) return;
    collect.send(
        {.RecordId = recordId},
        [callback](const CollectReply& reply) {
            goodsMod::awardAllGoods(reply.AwardList);
            expressMod::resetExpressData();
            // Written after the reset, so that the value from the reply is the one that stays.
            getExpressData().TaskFlag = reply.TaskFlag;
            callBack(callback, reply);
        },
        refusal<CollectReply>(onFailure), onFailure);
}

void rob(const RobRequest& target, Callback<RobReply> callback) {
    // Worked out before sending, since the handler does not capture `target`. A request with
    // neither field costs no token.
    const bool spendsToken = target.TargetRid || target.Id;
    escortActions::rob.send(target, [callback, spendsToken](const RobReply& reply) {
        // The next three fields are optional, and one that is absent leaves its part of the state
        // untouched.
        if (reply.AwardList) goodsMod::awardAllGoods(*reply.AwardList);
        if (reply.LootEndTime) setExpressData(&ExpressData::LootEndTime, *reply.LootEndTime);
        if (reply.ChangeCharger) expressMod::updateCharger(reply.ChangeCharger);
        if (spendsToken) spendOne(enums::goodsType::SPECIAL_ITEM, robTokenId);
        callBack(callback, reply);
    });
}

void askNotices(const NoticesRequest& page, Callback<NoticesReply> callback, Failure onFailure) {
    notices.send(page, std::move(callback), refusal<NoticesReply>(std::move(onFailure)));
}

void askEnemies(Callback<EnemiesReply> callback) {
    enemies.send({}, std::move(callback));
}

}  // namespace innAction
