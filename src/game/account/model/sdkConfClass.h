#pragma once

#include <string_view>

#include "game/account/model/accountRecord.h"
#include "game/account/model/routeData.h"
#include "game/account/model/sdkConfig.h"

/// The build's channel configuration, and the slots that signing in fills. No logout clears the slots.
namespace sdkConfClass {

double getVersion();
std::string getShowVersion();
std::string getRetailId();
/// A blank entry for a retail id that is not configured.
const RetailEntry& getRetailEntry();
bool keepsSavedAccounts();
bool isOfficialBuild();
std::string getDeiceID();

std::string getUsercenter();
std::string getUserProtocolUrl();
std::string getAppStartActiveUrl();
std::string getSceneTrackUrl();
/// An address of our payment service, such as that of "order" or "sync", for this build.
std::string getPaymentUrl(std::string_view operation);
void setSceneTrackStatus(bool isOn);

const std::string& getUID();
void setUID(std::string uid);
/// The account's name; after a channel login, its id.
const std::string& getCurAccount();
void setCurAccount(std::string name);
const AccountRecord& getCurAccountInfo();
void setCurAccountInfo(AccountRecord account);

const std::string& getThirdPlatformUID();
void setThirdPlatformUID(std::string uid);
const std::string& getToken();
void setToken(std::string token);
const ChannelResult& getLoginSuccessInfo();
void setLoginSuccessInfo(ChannelResult login);

const RoleBasicInfo& getRoleBasicInfo();
void setRoleBasicInfo(RoleBasicInfo role);
/// While the payment test is on, the price is the build's test amount.
RechargeInfo getRechargeInfo();
void setRechargeInfo(RechargeInfo purchase);
const std::vector<RechargeOffer>& getRechargeList();
void setRechargeList(std::vector<RechargeOffer> offers);
/// Apple's products for "appStore", and Google's for any other name.
const ProductList& getProductList(std::string_view store);

const RouteData& getRouteData();
/// Drops the servers that this client must not see, and puts the rest in the order in which they are offered.
void setRouteData(RouteData routeData);
const std::string& getSysncUrl();
const std::string& getLoginCheckURL();

struct ContactInfo {
    std::string QQGroup;
    std::string QQ;
};
ContactInfo getContactInfo();

/// The selected server's id.
const std::string& getSID();
void setSID(std::string serverId);

/// That server, or the one that it was merged into, or else the last of the list. A blank record while the list is
/// empty.
const ServerRecord& getServerInfo(const std::string& serverId = getSID());
const std::string& getServerZoneId();
const std::string& getServerUrl();
const std::string& getServerName();

/// 0 while the selected server is under maintenance, else 1.
int serverState();
UpdateState versionUpdateState();

}  // namespace sdkConfClass
