#pragma once

#include <vector>

#include "base/value.h"
#include "game/account/model/localAccountFile.h"
#include "game/account/model/payment.h"

namespace channels {

/// What a channel may be told of the player and of the purchase in progress.
enum class Field {
    zoneId,
    serverName,
    serverUrl,
    syncUrl,
    channelUid,
    token,
    roleId,
    roleName,
    roleLv,
    roleVip,
    roleGold,

    productIndex,
    productName,
    subject,
    yuan,
    fen,
    tenfold,
    yuanText,

    // The custom information, which the channel hands on to our payment service.
    longInfo,
    shortInfo,
    underscoredInfo,
    zoneAndRoleInfo,
    infoWithoutRole,
    infoWithoutIndex,
};

Value valueOf(Field field);
Value::List valuesOf(const std::vector<Field>& fields);

double toFen(double yuan);
double toTenfold(double yuan);

/// Who hears of an order that was pending when the player asked for the present purchase. Only if both are for the same
/// thing may it count as that purchase.
PaymentCallback listenerForPending(const PendingOrder& order);

}  // namespace channels
