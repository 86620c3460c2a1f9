#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "core/net/action.h"
#include "game/tasks/model/taskRecords.h"

/// The road into the game, and the daily reset, on the game server.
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

struct DailyResetReply : Reply {
    int HasNewData = 0;
    std::optional<Rows<TaskRecord>> DailyTaskList;
    std::array<int, dailyTaskRows> DTAwardStat{};
    std::optional<int> AddTianDaoTimes;
};
RECORD(DailyResetReply, HasNewData, DailyTaskList, DTAwardStat, AddTianDaoTimes)

/// Every reply is handed over: the login reads its fields whatever the status.
inline constexpr net::Policy beforeRole{.loading = net::Loading::none, .withoutRole = true};
inline constexpr net::Action<KeyExchangeRequest, net::RawReply> exchangeKeys{9999, beforeRole};
inline constexpr net::Action<AccountRequest, net::RawReply> login{10001, beforeRole};
inline constexpr net::Action<AccountRequest, net::RawReply> createRole{10003, beforeRole};
/// Bound to the server's login, and counted by the achievements like it, though no screen of this client sends it.
inline constexpr net::Action<AccountRequest, net::RawReply> boundLogin{10002, beforeRole};
inline constexpr net::Action<net::NoParams, DailyResetReply> dailyReset{10051};

}  // namespace loginActions
