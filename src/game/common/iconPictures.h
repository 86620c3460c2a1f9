#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "game/rules/itemTables.h"
#include "platform/texture.h"

/// Which picture shows which game thing.
namespace headMod {

/// Some types take the image id from their row instead. Goods without a picture get that of reputation.
display::Frame goodsPicture(enums::goodsType type, int imageId, const ItemRow& row);
/// Whether goods of this type have an icon at all: a type that the game does not know has none.
bool hasGoodsIcon(enums::goodsType type);

/// The frame level of that much of a resource; nothing for goods whose level does not follow the amount.
std::optional<int> stackLevel(enums::goodsType type, std::int64_t amount);

/// Nothing for an unknown type.
std::optional<std::string> namedIconPath(std::string_view iconType, std::string_view id);

/// The path with the id in place of its "{}", or with 1 when there is no such picture.
std::string numberedPicture(std::string_view pattern, int id);

/// 1 for those that have no row.
int discipleImageId(int discipleType);
int petImageId(int beastType, int quality);

}  // namespace headMod
