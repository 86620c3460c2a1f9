#pragma once

#include "game/account/model/accountRecord.h"
#include "game/account/model/routeData.h"

/// The build's channel configuration, and the slots that signing in fills.
namespace sdkConfClass {

double getVersion();
std::string getShowVersion();
std::string getRetailId();
std::string getDeiceID();

const std::string& getUID();
void setUID(std::string uid);
const AccountRecord& getCurAccountInfo();
void setCurAccountInfo(AccountRecord account);

const RouteData& getRouteData();
void setRouteData(RouteData routeData);

/// The selected server's id.
const std::string& getSID();
void setSID(std::string serverId);

/// The selected server, or the one that it was merged into, or else the last of the list. A blank record while the list
/// is empty.
const ServerRecord& getServerInfo();

/// 0 while the selected server is under maintenance, else 1.
int serverState();
UpdateState versionUpdateState();

}  // namespace sdkConfClass
