#pragma once

#include <cstdint>
#include <functional>

#include "standin/game.h"

// The server's own count of what the player has done, which the client gets at every login.
namespace standin {

/// What a task can count: the `ST` of its condition.
enum class Deed {
    upgrade = 102,
    recruit = 201,
    itemUse = 302,
    purchase = 303,
    attackOnPlayer = 404,
    gathering = 406,
    cultistSlain = 407,
    exploration = 410,
    research = 601,
    onlineAward = 702,
    recharge = 703,
    ingotSpeedUp = 704,
    trial = 705,
    marketPurchase = 801,
    mysteryAttack = 802,
    donation = 803,
    help = 804,
    garrison = 805,
};

/// Advances the running home and daily tasks that count this deed. Conditions can have filters, so the amount may be
/// worked out for each.
void countDeed(Game& game, Deed deed, const std::function<std::int64_t(const Value& condition)>& amountFor);
void countDeed(Game& game, Deed deed, std::int64_t amount = 1);

std::int64_t achievementProgress(Game& game, int type);
void addToAchievement(Game& game, int type, std::int64_t amount = 1);
/// For the types that measure a level: the best one reached is kept.
void raiseAchievement(Game& game, int type, std::int64_t level);

}  // namespace standin
