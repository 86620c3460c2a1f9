/*
 * Holds the player's escort game in one `state` and answers the questions that screens ask about
 * it. Five of its fields are mirrored in `longmenCache`, which the login data fills too, so the
 * reminder check can work before a state reply has come. `initExpresss` replaces both copies, and
 * `setExpressData` keeps them in step afterwards. Notices about carts enter through
 * `handleNoticePush`, which marks an unread one and then calls the listeners. A change of role
 * clears the state and the listeners.
 */
#include "game/inn/model/expressMod.h"

#include <algorithm>

#include "core/common/dates.h"
#include "core/net/push.h"
#include "core/runtime/runtime.h"
#include "core/runtime/serverClock.h"
#include "core/tables/getSettingMod.h"
#include "game/rules/buildingMod.h"
#include "game/rules/itemTables.h"
#include "game/rules/rounding.h"
#include "game/rules/runtimeLookups.h"
#include "game/shop/model/goodsMod.h"
#include "platform/scene.h"

namespace expressMod {
namespace {

using getSettingMod::getEnvCfg;
using runtime::longmenCache;

constexpr int robTokenId = 10;
constexpr int cartSetsOut = 2;

ExpressData state;
std::map<std::string, NoticeListener> noticeListeners;
[[maybe_unused]] const bool stateResets = runtime::onRoleChange([] {
    cleanData();
    cleanNoticePush();
});

std::int64_t bagCount(enums::goodsType type, int itemId) {
    const auto entry = logicMod::getItemInfo(type, itemId);
    return entry ? entry->Count : 0;
}

bool isSet(const std::string& time) {
    return common::dateToSec(time) != 0;
}

// An unset time converts to 0 and would look long past, so it is ruled out first. The very second
// of the time does not count as passed yet.
bool hasPassed(const std::string& time) {
    return isSet(time) && common::dateToSec(time) < serverClock::now();
}

auto findCart(int id) {
    return std::ranges::find(state.ChargerList, id, &OtherCart::Id);
}

}  // namespace

Ref<const DartCarRow> getDartCarCfg(int level) {
    return getSetting::TcChargeDartCarCfg.find(&DartCarRow::CarType, level);
}

Ref<const BanditRow> getBanditCfg(int id) {
    return getSetting::TcBanditCfg.find(&BanditRow::Id, id);
}

LevelLook getCarLevelColorName(CartLevel level) {
    // One look for each level that `CartLevel` can hold; a further level would need an entry here
    // as well.
    static const std::vector<LevelLook> looks{{1, "白色"}, {6, "绿色"}, {18, "蓝色"}, {23, "紫色"}, {21, "黄金"}};
    return nth(looks, level);
}

int getTodayCanSendNum() {
    return getEnvCfg("ChargeTimesMax", 10);
}

int getCarRobLimtNum() {
    return getEnvCfg("MaxLootChargeCarTimes", 5);
}

int getQualityFlagItemId(int level) {
    // The flags' table is the one that the item types name for them, so a table sent at the login leads here too.
    int flag = 1;
    const auto kind = goodsMod::getItemTypeCfg(enums::goodsType::CHARGE_FLAG);
    const auto table = kind ? getSettingMod::getTable(kind->CfgTable) : nullptr;
    if (!table) return flag;
    for (const Value* row : record::detail::itemsOf(*table)) {
        if (!row->isMap()) continue;
        const Value& carType = (*row)["CarType"];
        // The search does not stop at a match, so the last row for the level wins. Without a table
        // or a matching row the result stays 1.
        if (carType.isNumber() && carType.toNumber() == level) flag = (*row)["ItemId"].asInt(flag);
    }
    return flag;
}

std::int64_t getQualityFlagNum(int level) {
    return bagCount(enums::goodsType::CHARGE_FLAG, getQualityFlagItemId(level));
}

Price flagPrice(int level) {
    return Price::goods(enums::goodsType::CHARGE_FLAG, getQualityFlagItemId(level), 1);
}

Price upgradePrice() {
    return Price::ingots(getSettingMod::getEnvCfg("RefreshChargeCarGold", 0));
}

std::int64_t getRobTokenNum() {
    return bagCount(enums::goodsType::SPECIAL_ITEM, robTokenId);
}

int getDartCarLevel() {
    return state.CurrentCarType;
}

EscortStatus getChargeStatus() {
    return state.ChargeStatus;
}

const std::string& getChargeEndTime() {
    return state.ChargeEndTime;
}

const WireId& getSendRecordId() {
    return state.RecordId;
}

const std::vector<int>& getBanditList() {
    return state.BanditList;
}

const std::string& getBanditAppearTime() {
    return state.BanditAppearTime;
}

const std::string& getLootEndTime() {
    return state.LootEndTime;
}

int getTodayFreeRefreshNum() {
    return state.FreeReFreshNum;
}

int getTodayCostRefreshNum() {
    return state.GoldReFreshNum;
}

int getChargeRemaindNum() {
    return state.RemaindNum.value_or(0);
}

const runtime::LongmenCache& getLongmenCache() {
    return longmenCache;
}

// Returns a copy, which stays valid when the list of carts changes later.
std::optional<OtherCart> getOtherCharger(int id) {
    const auto cart = findCart(id);
    if (cart == state.ChargerList.end()) return {};
    return *cart;
}

int getTodayRemaindSendNum() {
    // The cache goes first, then the state, and with neither known no send counts as used. With a
    // limit of 10, 4 used sends leave 6, and 12 would leave 0.
    const std::int64_t used = longmenCache.ChargeTimes.value_or(state.ChargeTimes.value_or(0));
    return std::max(0, logicMod::toInt(getTodayCanSendNum() - used));
}

int getRemainBanditNum() {
    return logicMod::toInt(getEnvCfg<std::int64_t>("AttacBanditsTimes", 3) - state.KillBanditNum);
}

bool checkChargeOpenTime() {
    const auto [opens, closes] = getEnvCfg("ChargeDartOpenTime", std::array{8, 23});
    const int hour = common::secToTable(serverClock::now()).hour;
    // With the default hours of 8 and 23, the game is open from 8:00 until 22:59. The opening hour
    // has to be the smaller one.
    return opens <= hour && hour < closes;
}

bool getSendTaskFlag() {
    return state.TaskFlag.isSet && checkChargeOpenTime();
}

// Goes through the reasons for a reminder in turn: an unread notice, a waiting spy report, a send
// still left while no cart is out, and last a cart that has arrived or bandits that have appeared.
// The times come from the cache, so login data is enough.
bool checkOutTipsStasus() {
    if (getEnvCfg("ChargeDartMainBuildLev", 1) > buildingMod::getMainBuildingLevel()) return false;
    // An empty optional compares as less than any number, so an unknown count gives no reminder.
    if (longmenCache.ChargeRemaindNum > 0) return true;
    if (hasPassed(longmenCache.LootEndTime) && checkChargeOpenTime()) return true;
    if (!isSet(longmenCache.ChargeEndTime)) return checkChargeOpenTime() && getTodayRemaindSendNum() > 0;
    return hasPassed(longmenCache.ChargeEndTime) || hasPassed(longmenCache.ChargeBanditAppearTime);
}

void initExpresss(const StateReply& reply) {
    // This drops all listeners, so a screen has to add its own after the state reply has been
    // taken in, not before.
    initNoticePush();
    // Takes over only the `ExpressData` part of the reply, which replaces every field, including
    // the unread mark set on the next line.
    state = reply;
    state.RemaindNum = reply.RemindNum;
    longmenCache = {.ChargeRemaindNum = state.RemaindNum,
                    .LootEndTime = state.LootEndTime,
                    .ChargeEndTime = state.ChargeEndTime,
                    .ChargeBanditAppearTime = state.BanditAppearTime,
                    .ChargeTimes = state.ChargeTimes};
}

// A write through this reference reaches `state` alone. For the unread mark, the sends used and
// the three mirrored times, use `setExpressData`, or the cache keeps the old value.
ExpressData& getExpressData() {
    return state;
}

// The member pointer names the field to set, and comparing it finds the counterpart in the cache.
// A field without a counterpart changes in `state` only.
void setExpressData(std::optional<int> ExpressData::*field, std::optional<int> value) {
    state.*field = value;
    if (field == &ExpressData::RemaindNum) longmenCache.ChargeRemaindNum = value;
    if (field == &ExpressData::ChargeTimes) longmenCache.ChargeTimes = value;
}

void setExpressData(std::string ExpressData::*field, const std::string& value) {
    state.*field = value;
    if (field == &ExpressData::LootEndTime) longmenCache.LootEndTime = value;
    if (field == &ExpressData::ChargeEndTime) longmenCache.ChargeEndTime = value;
    if (field == &ExpressData::BanditAppearTime) longmenCache.ChargeBanditAppearTime = value;
}

void setDartCarLevel(CartLevel level) {
    state.CurrentCarType = level;
}

// Forgets the run but keeps the line-up, the loot time and the daily counts. `ChargeStatus` is not
// touched either.
void resetExpressData() {
    state.RecordId = {};
    // Set through `setExpressData` so that the cache forgets these times too; otherwise
    // `checkOutTipsStasus` would go on reminding of the finished run.
    for (const auto field : {&ExpressData::ChargeEndTime, &ExpressData::BanditAppearTime}) setExpressData(field, "");
    state.BanditList.clear();
    state.ChargerList.clear();
    state.KillBanditNum = 0;
    state.CurrentCarType = 1;
}

void updateCharger(const std::optional<OtherCart>& cart) {
    if (!cart) return;
    // Only a cart still in the list is replaced. One whose place is no longer held is ignored, not
    // added.
    if (const auto held = findCart(cart->Id); held != state.ChargerList.end()) *held = *cart;
}

void deleteChargerCar(int id) {
    if (const auto cart = findCart(id); cart != state.ChargerList.end()) state.ChargerList.erase(cart);
}

// Leaves `longmenCache` as it is; that is emptied by the logout handler beside the escort records.
void cleanData() {
    state = {};
}

bool checkHasExpressFormation() {
    return !state.DiscipleList.empty();
}

FormationRows getSetDialogFormation() {
    return pvpMod::changeformation(state.DiscipleList);
}

bool checkNeedUpdateFormation() {
    return pvpMod::compare(state.DiscipleList);
}

void addNewNoticePushListener(const std::string& key, NoticeListener listener) {
    // `try_emplace` keeps the first listener under a key. To replace one, remove it first.
    noticeListeners.try_emplace(key, std::move(listener));
}

void removeItemPushListener(const std::string& key) {
    noticeListeners.erase(key);
}

std::map<std::string, NoticeListener> getNoticePusTable() {
    return noticeListeners;
}

void cleanNoticePush() {
    noticeListeners.clear();
}

void initNoticePush() {
    cleanNoticePush();
}

void handleNoticePush(const EscortNotice& notice) {
    // Without the check for an empty id, a notice that names no run would match a player who has
    // none.
    const bool isAboutOwnCart = !state.RecordId.empty() && notice.Cid == state.RecordId;
    if (isAboutOwnCart && notice.NoticeType != cartSetsOut) setExpressData(&ExpressData::RemaindNum, 1);
    // The loop runs over a copy, so a listener may add or remove listeners without disturbing it.
    // One removed during the round is still called in that round.
    for (const auto& [key, listener] : getNoticePusTable()) listener(notice);
}

Shared<scenes::Scene> getExpressScene() {
    // Null unless the escort scene is the current overlay, so callers have to check.
    return scenes::overlayName() == sceneName ? scenes::overlay() : nullptr;
}

}  // namespace expressMod

namespace {

void onChampion(const expressMod::ChampionPush& push) {
    using namespace runtime::data;
    // Has to come before the name is stored, or the test would see the new champion. A later
    // champion leaves `CanWorship` as it was.
    if (BeWorshipName.empty()) CanWorship = 1;
    if (push.Name) BeWorshipName = *push.Name;
    if (push.Region) BeWorshipRegion = push.Region;
}

const net::Heard heard{[] {
    expressMod::escortNotice.listen(expressMod::handleNoticePush);
    expressMod::championCrowned.listen(onChampion);
}};

}  // namespace
