#include "game/account/model/sdkConfClass.h"

#include <algorithm>

#include "base/fault.h"
#include "base/json.h"
#include "core/nativeBridge.h"
#include "platform/device.h"

bool ServerRecord::hasMerged(const std::string& serverId) const {
    const auto ids = record::read<std::vector<std::string>>(json::decode(mergeIds).value_or(Value()));
    return std::ranges::count(ids, serverId) > 0;
}

namespace sdkConfClass {
namespace {

std::string UID;
std::string SID;
AccountRecord CURACCOUNTINFO;
RouteData ROUTEDATA;

}  // namespace

double getVersion() {
    return 1;
}

std::string getShowVersion() {
    return "1.0.0";
}

std::string getRetailId() {
    return nativeBridge::getRetailId();
}

std::string getDeiceID() {
    const auto& info = device::info();
    const bool usesOwnId = info.platformName == "Android" || info.platformName == "Win";
    return usesOwnId || !info.advertisingId ? device::id() : *info.advertisingId;
}

const std::string& getUID() {
    return UID;
}

void setUID(std::string uid) {
    UID = std::move(uid);
}

const AccountRecord& getCurAccountInfo() {
    return CURACCOUNTINFO;
}

void setCurAccountInfo(AccountRecord account) {
    CURACCOUNTINFO = std::move(account);
}

const RouteData& getRouteData() {
    return ROUTEDATA;
}

void setRouteData(RouteData routeData) {
    notBuilt("sdkConfClass.filterAndOrderServers");
    ROUTEDATA = std::move(routeData);
}

const std::string& getSID() {
    return SID;
}

void setSID(std::string serverId) {
    SID = std::move(serverId);
}

const ServerRecord& getServerInfo() {
    static const ServerRecord none;
    const auto& servers = ROUTEDATA.Root.servers;
    if (const auto found = std::ranges::find(servers, SID, &ServerRecord::id); found != servers.end()) return *found;
    const auto host = std::find_if(servers.rbegin(), servers.rend(), [](auto& each) { return each.hasMerged(SID); });
    if (host != servers.rend()) return *host;
    return servers.empty() ? none : servers.back();
}

int serverState() {
    return getServerInfo().state == ServerState::maintenance ? 0 : 1;
}

UpdateState versionUpdateState() {
    const auto accepted = record::read<std::vector<double>>(json::decode(ROUTEDATA.Root.version).value_or(Value()));
    if (accepted.empty()) return UpdateState::current;
    const auto [oldest, newest] = std::ranges::minmax(accepted);
    if (getVersion() == 0 || getVersion() < oldest) return UpdateState::required;
    return getVersion() < newest ? UpdateState::offered : UpdateState::current;
}

}  // namespace sdkConfClass
