#include "game/account/channels/purchaseFields.h"

#include <fmt/format.h>

#include <cmath>

#include "game/account/model/sdkConfClass.h"
#include "game/account/model/sdkFunc.h"

namespace channels {
namespace {

std::string joined(std::string_view separator, const std::vector<Field>& fields) {
    std::vector<std::string> parts;
    for (const Field field : fields) parts.push_back(valueOf(field).asText());
    return fmt::format("{}", fmt::join(parts, separator));
}

}  // namespace

Value valueOf(Field field) {
    using enum Field;
    using namespace sdkConfClass;
    const auto& role = getRoleBasicInfo();
    const auto purchase = getRechargeInfo();
    switch (field) {
        case zoneId:
            return getServerZoneId();
        case serverName:
            return getServerName();
        case serverUrl:
            return getServerUrl();
        case syncUrl:
            return getSysncUrl();
        case channelUid:
            return getThirdPlatformUID();
        case token:
            return getToken();
        case roleId:
            return role.roleId;
        case roleName:
            return role.roleName;
        case roleLv:
            return role.roleLv;
        case roleVip:
            return role.roleVip;
        case roleGold:
            return role.roleGold;
        case productIndex:
            return purchase.payProductIndex;
        case productName:
            return purchase.productName;
        case subject:
            return "购买1个" + purchase.productName;
        case yuan:
            return purchase.rmb;
        case fen:
            return toFen(purchase.rmb);
        case tenfold:
            return toTenfold(purchase.rmb);
        case yuanText:
            return fmt::format("{:.2f}", purchase.rmb);
        case longInfo:
            return joined("|", {zoneId, roleId, productIndex, serverUrl});
        case shortInfo:
            return joined("|", {zoneId, roleId, productIndex});
        case underscoredInfo:
            return joined("_", {zoneId, roleId, productIndex});
        case zoneAndRoleInfo:
            return joined("_", {zoneId, roleId});
        case infoWithoutRole:
            return joined("|", {zoneId, productIndex, serverUrl});
        case infoWithoutIndex:
            return joined("|", {zoneId, roleId, serverUrl});
    }
    return {};
}

Value::List valuesOf(const std::vector<Field>& fields) {
    Value::List values;
    for (const Field field : fields) values.push_back(valueOf(field));
    return values;
}

double toFen(double yuan) {
    return std::round(yuan * 100);
}

double toTenfold(double yuan) {
    return toFen(yuan) / 10;
}

PaymentCallback listenerForPending(const PendingOrder& order) {
    const auto purchase = sdkConfClass::getRechargeInfo();
    const bool isSame = order.payProductIndex == purchase.payProductIndex && order.rmb == purchase.rmb;
    return isSame ? sdkFunc::payOnComplete : sdkFunc::earlierOrderOnComplete;
}

}  // namespace channels
