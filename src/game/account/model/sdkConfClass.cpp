/*
 * Keeps in file-wide slots what signing in, choosing a server and paying hand over, and answers
 * questions about the build from the loaded configuration and the retail id. Route data is
 * filtered and ordered once, when it is set; the server questions then search that stored list for
 * the selected server id. While the list is empty they are answered from a blank record.
 */
#include "game/account/model/sdkConfClass.h"

#include <fmt/format.h>

#include <algorithm>

#include "base/json.h"
#include "base/random.h"
#include "core/buildSettings.h"
#include "core/nativeBridge.h"
#include "platform/device.h"

namespace {

template <class Item>
std::vector<Item> decodeList(const std::string& text) {
    // Text that is not JSON, or JSON that is not a list, gives an empty list, so callers need no
    // error path of their own.
    const Value list = json::decode(text).value_or(Value());
    return list.isList() ? record::read<std::vector<Item>>(list) : std::vector<Item>();
}

}  // namespace

bool ServerRecord::hasMerged(const std::string& serverId) const {
    return std::ranges::count(decodeList<std::string>(mergeIds), serverId) > 0;
}

namespace sdkConfClass {
namespace {

/// Our game's number at the payment service.
constexpr int paymentGameId = 1001;

// Each setter replaces its slot whole. A getter that returns a reference gives the slot itself, so
// a caller that keeps the reference sees the next value; copy it to hold on to the old one.
std::string UID;
std::string CURACCOUNT;
AccountRecord CURACCOUNTINFO;
std::string thirdUID;
std::string ACCESSTOKEN;
ChannelResult LOGINSUCCESSINFO;
RoleBasicInfo ROLEBASICINFO;
std::string SID;
RechargeInfo RECHARGEINFO;
RouteData ROUTEDATA;

void dropTestServers(std::vector<ServerRecord>& servers) {
    if (!sdkConfig().OPENNEWTEST) {
        std::erase_if(servers, [](const ServerRecord& server) { return server.state == ServerState::test; });
    }
    // Runs whatever `OPENNEWTEST` says, and on the order in which the servers arrived. The first
    // record whose `testShowVer` is at or above the client's version is the one examined, and it
    // goes only if strictly above: with version 3 and the values 2 and 5, the second is removed.
    const auto first = std::ranges::find_if(
        servers, [](const ServerRecord& server) { return server.testShowVer && *server.testShowVer >= getVersion(); });
    if (first != servers.end() && *first->testShowVer > getVersion()) servers.erase(first);
}

/// New players are spread over the servers that are marked for it.
void putRandomCandidateFirst(std::vector<ServerRecord>& servers) {
    std::vector<std::vector<ServerRecord>::iterator> candidates;
    for (auto server = servers.begin(); server != servers.end(); ++server) {
        if (server->random == 1) candidates.push_back(server);
    }
    if (candidates.empty()) return;
    // `pick` needs at least one candidate, hence the return above. The rotation moves the chosen
    // server to the front and shifts those before it back by one, so the others keep their order:
    // A B C D with C chosen becomes C A B D.
    const auto chosen = rng::pick(candidates);
    std::rotate(servers.begin(), chosen, chosen + 1);
}

}  // namespace

double getVersion() {
    return Value(sdkConfig().VERSION).asNumber();
}

std::string getShowVersion() {
    return sdkConfig().SHOWVERSION;
}

std::string getRetailId() {
    return nativeBridge::getRetailId();
}

const RetailEntry& getRetailEntry() {
    static const RetailEntry none;
    // `find` and not `[]`, which would add an entry to the shared configuration for an unknown id.
    const auto found = sdkConfig().RETAILIDS.find(getRetailId());
    return found == sdkConfig().RETAILIDS.end() ? none : found->second;
}

bool keepsSavedAccounts() {
    return getRetailEntry().isGetAccount == 1;
}

bool isOfficialBuild() {
    return std::ranges::count(sdkConfig().OFFICIALRETAILIDS, getRetailId()) > 0;
}

std::string getDeiceID() {
    const auto& info = device::info();
    const bool usesOwnId = info.platformName == "Android" || info.platformName == "Win";
    return usesOwnId || !info.advertisingId ? device::id() : *info.advertisingId;
}

std::string getUsercenter() {
    return buildSettings().accountServer;
}

std::string getUserProtocolUrl() {
    return buildSettings().agreementUrl;
}

std::string getAppStartActiveUrl() {
    return fmt::format("{}/appad/{}/{}", buildSettings().activationServer, sdkConfig().GAMEID, getRetailId());
}

std::string getSceneTrackUrl() {
    // Unlike the activation address, this puts no slash after the server, so the configured text
    // must end with its own separator.
    return fmt::format("{}{}/{}", buildSettings().trackServer, sdkConfig().GAMEID, getRetailId());
}

std::string getPaymentUrl(std::string_view operation) {
    return fmt::format("{}/{}/{}/{}", buildSettings().paymentServer, operation, paymentGameId, getRetailId());
}

void setSceneTrackStatus(bool isOn) {
    sdkConfig().ISSCENETRACK = isOn;
}

const std::string& getUID() {
    return UID;
}

void setUID(std::string uid) {
    UID = std::move(uid);
}

const std::string& getCurAccount() {
    return CURACCOUNT;
}

void setCurAccount(std::string name) {
    CURACCOUNT = std::move(name);
}

const AccountRecord& getCurAccountInfo() {
    return CURACCOUNTINFO;
}

void setCurAccountInfo(AccountRecord account) {
    CURACCOUNTINFO = std::move(account);
}

const std::string& getThirdPlatformUID() {
    return thirdUID;
}

void setThirdPlatformUID(std::string uid) {
    thirdUID = std::move(uid);
}

const std::string& getToken() {
    return ACCESSTOKEN;
}

void setToken(std::string token) {
    ACCESSTOKEN = std::move(token);
}

const ChannelResult& getLoginSuccessInfo() {
    return LOGINSUCCESSINFO;
}

void setLoginSuccessInfo(ChannelResult login) {
    LOGINSUCCESSINFO = std::move(login);
}

const RoleBasicInfo& getRoleBasicInfo() {
    return ROLEBASICINFO;
}

void setRoleBasicInfo(RoleBasicInfo role) {
    ROLEBASICINFO = std::move(role);
}

const std::string& getSID() {
    return SID;
}

void setSID(std::string serverId) {
    SID = std::move(serverId);
}

RechargeInfo getRechargeInfo() {
    auto purchase = RECHARGEINFO;
    // Only the returned copy changes. A stored price of 6 with a test amount of 0.01 gives 0.01
    // here, while the slot still holds 6.
    if (sdkConfig().PAYTEST) purchase.rmb = getRetailEntry().testAmount.value_or(purchase.rmb);
    return purchase;
}

void setRechargeInfo(RechargeInfo purchase) {
    RECHARGEINFO = std::move(purchase);
}

const std::vector<RechargeOffer>& getRechargeList() {
    return sdkConfig().RECHARGEAMOUNTLIST;
}

void setRechargeList(std::vector<RechargeOffer> offers) {
    sdkConfig().RECHARGEAMOUNTLIST = std::move(offers);
}

const ProductList& getProductList(std::string_view store) {
    return store == "appStore" ? sdkConfig().APPLEPRODUCTLIST : sdkConfig().GOOGLEPRODUCTLIST;
}

const RouteData& getRouteData() {
    return ROUTEDATA;
}

void setRouteData(RouteData routeData) {
    auto& servers = routeData.Root.servers;
    // The order matters: the random candidate must come from the servers that remain, and sorting
    // after it was moved would put it back by its priority. The sort is stable and descending, so
    // servers of equal priority stay as they were sent.
    dropTestServers(servers);
    std::ranges::stable_sort(servers, std::greater{}, &ServerRecord::priority);
    putRandomCandidateFirst(servers);
    ROUTEDATA = std::move(routeData);
}

const std::string& getSysncUrl() {
    return ROUTEDATA.Root.syncurl;
}

const std::string& getLoginCheckURL() {
    return ROUTEDATA.Root.tokenurl;
}

ContactInfo getContactInfo() {
    const auto numbers = decodeList<std::string>(ROUTEDATA.Root.qq);
    return {.QQGroup = nth(numbers, 1), .QQ = nth(numbers, 2)};
}

const ServerRecord& getServerInfo(const std::string& serverId) {
    static const ServerRecord none;
    const auto& servers = ROUTEDATA.Root.servers;
    // A server's own id wins over any merge. Merges are searched from the back, so the last server
    // that lists the id is taken. With server 5, which merged 2, followed by server 7, the id 2
    // gives 5 and the id 9 gives 7. The reference points into the stored list and dangles after
    // the next `setRouteData`.
    if (const auto found = std::ranges::find(servers, serverId, &ServerRecord::id); found != servers.end())
        return *found;
    const auto host = std::find_if(servers.rbegin(), servers.rend(),
                                   [&](const ServerRecord& server) { return server.hasMerged(serverId); });
    if (host != servers.rend()) return *host;
    return servers.empty() ? none : servers.back();
}

const std::string& getServerZoneId() {
    return getServerInfo().ZoneId;
}

const std::string& getServerUrl() {
    return getServerInfo().http;
}

const std::string& getServerName() {
    return getServerInfo().name;
}

int serverState() {
    return getServerInfo().state == ServerState::maintenance ? 0 : 1;
}

UpdateState versionUpdateState() {
    const auto accepted = decodeList<double>(ROUTEDATA.Root.version);
    // This must come before `minmax`, which needs at least one element. With the accepted versions
    // 2 and 4, a client at 1 must update, one at 3 is offered the update, and one at 4 or above is
    // current.
    if (accepted.empty()) return UpdateState::current;
    const auto [oldest, newest] = std::ranges::minmax(accepted);
    if (getVersion() == 0 || getVersion() < oldest) return UpdateState::required;
    return getVersion() < newest ? UpdateState::offered : UpdateState::current;
}

}  // namespace sdkConfClass
