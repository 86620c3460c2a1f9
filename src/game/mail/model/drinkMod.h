#pragma once

#include <functional>
#include <optional>
#include <string>

#include "game/mail/model/actions.h"

/// Drinking parties: the wines in the bag, what a party pays out, and the party requests. A wine counts only when it
/// is a whole number with a row of the wine table.
namespace drinkMod {

inline constexpr int hallLevelToDrink = 5;

std::int64_t getCount(int wine);
void setCount(int wine, std::int64_t count);
/// Nothing for a wine that the table does not know.
std::optional<int> getDrinkers(int wine);
std::optional<int> getTotalAward(int wine);
std::optional<int> getPerAward(int wine);
/// The name of a known wine, as the information box writes it.
std::string wineName(int wine);

/// Holds a party in the world channel; the reply holds the world's messages after `lastMsg`.
void requestInviteDrink(int itemId, std::int64_t lastMsg, std::function<void(const ChatPage&)> callback);
/// Both answer on success, which is also how a party that is over answers; a refusal shows its `Info`.
void requestDrink(const std::string& partyId, std::function<void(const DrinkReply&)> callback);
void requestIsDrinked(const std::string& partyId, std::function<void(const DrinkCheckReply&)> callback);

}  // namespace drinkMod
