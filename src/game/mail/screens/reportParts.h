#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "game/rules/goodsRecords.h"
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

/// The picture `prefix` + `id` of the pack's first sheet, or number 1 where the pack has none for that id: reports
/// and notices name pictures by ids that the server sends.
Image numberedPicture(const Group& parent, const std::string& pack, const std::string& prefix, int id,
                      Point position = {});

/// A building's portrait with its level, as the world map draws a city or a fort.
void buildingPortrait(const Group& parent, Point position, int npcId, int level);

}  // namespace reportParts
