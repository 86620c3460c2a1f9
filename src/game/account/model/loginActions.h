#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "core/net/action.h"

/// The road into the game on the game server, which the login takes and the achievements and tasks count.
namespace loginActions {

struct KeyExchangeRequest {
    std::string CPub;
};
RECORD(KeyExchangeRequest, CPub)

struct AccountRequest {
    std::string Uid;
    int ConfigVersion = 0;
    std::string DeviceId;
    std::string RetailId;
    std::optional<std::int64_t> PlaySecond;  ///< Only when logging in.
};
RECORD(AccountRequest, Uid, ConfigVersion, DeviceId, RetailId, PlaySecond)

/// Every reply is handed over: the login reads its fields whatever the status.
inline constexpr net::Policy beforeRole{.loading = net::Loading::none, .withoutRole = true};
inline constexpr net::Action<KeyExchangeRequest, net::RawReply> exchangeKeys{9999, beforeRole};
inline constexpr net::Action<AccountRequest, net::RawReply> login{10001, beforeRole};
inline constexpr net::Action<AccountRequest, net::RawReply> createRole{10003, beforeRole};
/// Bound to the server's login, and counted by the achievements like it, though no screen of this client sends it.
inline constexpr net::Action<AccountRequest, net::RawReply> boundLogin{10002, beforeRole};

}  // namespace loginActions
