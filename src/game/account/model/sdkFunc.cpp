#include "game/account/model/sdkFunc.h"

#include "base/fault.h"
#include "base/json.h"
#include "base/percent.h"
#include "core/buildSettings.h"
#include "game/account/model/sdkConfClass.h"
#include "platform/http.h"

namespace sdkFunc {
namespace {

std::function<void(const AccountRecord&)> loginHandler;
std::function<void()> logout;

void finishQuickStart(const http::Response& response) {
    const Value reply = json::decode(response.body).value_or(Value());
    const auto route = record::read<RouteData>(reply);
    if (route.Root.servers.empty()) return;
    sdkConfClass::setRouteData(route);
    sdkConfClass::setSID(route.Root.servers.front().id);

    auto account = record::read<AccountRecord>(reply);
    account.stateIndex = LoginKind::quickStart;
    sdkConfClass::setUID(account.Uid);
    sdkConfClass::setCurAccountInfo(account);
    if (loginHandler) loginHandler(account);
}

}  // namespace

// Until there are account screens and adapters, every start is a quick start.
void init() {
    notBuilt("sdkFunc.init");
    const auto fields = "ActionId=1009&DeviceId=" + sdkConfClass::getDeiceID() + "&Sign=";
    http::send(
        {.method = http::Method::post, .url = buildSettings().accountServer, .body = "d=" + percent::encode(fields)},
        finishQuickStart);
}

void addLoginListener(std::function<void(const AccountRecord&)> handler) {
    loginHandler = std::move(handler);
}

void addLogoutListener(std::function<void()> handler) {
    logout = std::move(handler);
}

AccountState accountLoginSuccessCall() {
    using namespace sdkConfClass;
    return {getUID(), serverState(), versionUpdateState(), getVersion(), getShowVersion()};
}

void roleLoginSuccessCall(const RoleBasicInfo&) {
    notBuilt("sdkFunc.roleLoginSuccessCall");
}

void setProtocalVisible(bool) {
    notBuilt("sdkFunc.setProtocalVisible");
}

}  // namespace sdkFunc
