#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "base/value.h"
#include "game/shop/model/goodsRecords.h"
#include "platform/display.h"

/// Pieces that several report sections draw.
namespace reportParts {

/// "水晶" ... "秘银" for the types 1 to 5.
std::string resourceName(int type);
/// The icon of a resource type 1 to 5, or 6 for ingots.
std::string resourceIconPath(int type);
/// A label on paper followed by an outlined number, from its left edge.
void labelledNumber(const Group& parent, Point leftMiddle, const std::string& label, const std::string& number,
                    int front = 6, int back = 11);

/// A building's portrait with its level, as the world map draws a city or a fort.
void buildingPortrait(const Group& parent, Point position, int npcId, int level);

/// Whether a line-up holds any pet.
bool hasPets(const Value& spiritBeastInfo);

}  // namespace reportParts
