#pragma once

#include <optional>

#include "core/hooks.h"
#include "core/net/reply.h"
#include "game/rules/goodsRecords.h"
#include "game/rules/skillRecords.h"

/// The reply to the use of an item, or to its purchase and use.
struct ItemUseReply : Reply {
    std::int64_t Count = 0;                ///< What is left of the item.
    std::optional<std::int64_t> GameGold;  ///< The balance after a purchase.
    Value UpdateFields;                    ///< What the item changed; its form depends on the item's goods type.
};
RECORD(ItemUseReply, Count, GameGold, UpdateFields)

namespace goodsMod {

/// Applies and shows what the item changed. The caller applies `Count` and `GameGold`. `noEffect` spares only the gain
/// effect of a value item.
void useItem(const ItemUseReply& reply, enums::goodsType type, int itemId, bool noEffect = false);

/// What an item does to the city on the world map, answered by the world's model: a peace shield over it, and a move,
/// whose sight the map follows before the role stands at its new place, and after which the map looks at it there.
inline Hook<void(int x, int y)> raiseCityShield;
inline Hook<void(int fromX, int fromY, int x, int y)> moveCitySight;
inline Hook<void(int x, int y)> lookAtMovedCity;
/// The skills that an item brings, which the role's model keeps.
inline Hook<void(const SkillUpdate& update)> updateSkills;

}  // namespace goodsMod
