#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include "core/net/push.h"

#include "core/runtime/runtime.h"
#include "game/contest/model/lineUp.h"
#include "game/inn/model/actions.h"
#include "game/inn/model/escortRecords.h"
#include "game/inn/model/escortTables.h"
#include "game/rules/prices.h"

namespace scenes {
class Scene;
}

/// The escort carts: what the last replies said, and the rules that their screens share.
namespace expressMod {

inline constexpr auto sceneName = "scene.express.expressScene";

Ref<const DartCarRow> getDartCarCfg(int level);
Ref<const BanditRow> getBanditCfg(int id);

struct LevelLook {
    int colorId = 0;
    std::string name;
};

/// Also for the levels of items.
LevelLook getCarLevelColorName(CartLevel level);
int getTodayCanSendNum();
int getCarRobLimtNum();
/// The flag that changes a cart to that level, and how many of it the bag holds.
int getQualityFlagItemId(int level);
std::int64_t getQualityFlagNum(int level);
/// A change to the level takes one of its flags.
Price flagPrice(int level);
/// A paid upgrade of the cart, in ingots.
Price upgradePrice();
std::int64_t getRobTokenNum();

int getDartCarLevel();
EscortStatus getChargeStatus();
const std::string& getChargeEndTime();
/// Empty while no cart is out.
const WireId& getSendRecordId();
const std::vector<int>& getBanditList();
const std::string& getBanditAppearTime();
const std::string& getLootEndTime();
int getTodayFreeRefreshNum();
int getTodayCostRefreshNum();
int getChargeRemaindNum();
const runtime::LongmenCache& getLongmenCache();
std::optional<OtherCart> getOtherCharger(int id);

int getTodayRemaindSendNum();
int getRemainBanditNum();
bool checkChargeOpenTime();
bool getSendTaskFlag();
/// The inn's red point, which needs only what the login brought.
bool checkOutTipsStasus();

using escortActions::StateReply;

void initExpresss(const StateReply& reply);

/// The live state. The five fields that `longmenCache` mirrors are written through `setExpressData`.
ExpressData& getExpressData();
/// `setExpressData(&ExpressData::RemaindNum, 1)`
void setExpressData(std::optional<int> ExpressData::*field, std::optional<int> value);
void setExpressData(std::string ExpressData::*field, const std::string& value);

void setDartCarLevel(CartLevel level);
/// Ends the run whose award has been collected.
void resetExpressData();
void updateCharger(const std::optional<OtherCart>& cart);
void deleteChargerCar(int id);
/// `longmenCache` stays.
void cleanData();

bool checkHasExpressFormation();
FormationRows getSetDialogFormation();
bool checkNeedUpdateFormation();

using NoticeListener = std::function<void(const EscortNotice&)>;

/// A key keeps its first listener.
void addNewNoticePushListener(const std::string& key, NoticeListener listener);
void removeItemPushListener(const std::string& key);
/// A copy, so that a listener may change the table.
std::map<std::string, NoticeListener> getNoticePusTable();
void cleanNoticePush();
void initNoticePush();
/// Handles push 11001: marks a notice about the own cart as unread, and tells every listener.
void handleNoticePush(const EscortNotice& notice);
inline constexpr net::Push<EscortNotice> escortNotice{11001};

/// A new hegemony champion, whom the inn's statue shows; each field only when it changed.
struct ChampionPush {
    std::optional<std::string> Name;
    std::optional<int> Region;
};
RECORD(ChampionPush, Name, Region)
inline constexpr net::Push<ChampionPush> championCrowned{12011};

/// Empty unless it is the overlay shown.
Shared<scenes::Scene> getExpressScene();

}  // namespace expressMod
