/*
 * Draws small pieces for the report sections: resource names and icon paths, a label with its
 * number, numbered pictures and a building's portrait. The functions keep no state; those that
 * draw add to the parent they are given, and numberedPicture also serves the portrait.
 */
#include "game/mail/screens/reportParts.h"

#include <array>
#include <map>

#include "core/common/text.h"
#include "game/common/headMod.h"
#include "game/rules/resourceOrder.h"
#include "ui/media/imageMod.h"
#include "ui/widgets/digits.h"
#include "ui/widgets/labels.h"
#include "ui/widgets/placement.h"

namespace reportParts {
namespace {

// The position is the type less one, so the order must not change.
constexpr std::array resourceNames{"水晶", "铁矿", "木材", "粮食", "秘银"};

}  // namespace

std::string resourceName(int type) {
    // Type 1 reads index 0 and type 5 index 4; 0, negative types and 6 give an empty string.
    return type >= 1 && type <= std::ssize(resourceNames) ? resourceNames[type - 1] : "";
}

std::string resourceIconPath(int type) {
    return "assets/unpack/icon/resource/" + std::to_string(type) + ".png";
}

void labelledNumber(const Group& parent, Point leftMiddle, const std::string& label, const std::string& number,
                    int front, int back) {
    const auto text = uiMod::plainText({.parent = parent,
                                        .x = leftMiddle.x,
                                        .y = leftMiddle.y,
                                        .str = label,
                                        .size = 26,
                                        .color = 4,
                                        .anchor = Anchor::left});
    uiMod::strokeText({.parent = parent,
                       .x = leftMiddle.x + text->width(),
                       .y = leftMiddle.y,
                       .str = number,
                       .size = 24,
                       .color1 = front,
                       .color2 = back,
                       .anchor = Anchor::left});
}

Image numberedPicture(const Group& parent, const std::string& pack, const std::string& prefix, int id, Point position) {
    const ImageRef wanted{pack, 1, prefix + std::to_string(id)};
    // Only the wanted picture is checked, so each prefix needs a number 1 in its pack.
    return imageMod::create(parent, imageMod::exists(wanted) ? wanted : ImageRef{pack, 1, prefix + "1"}, position);
}

void buildingPortrait(const Group& parent, Point position, int npcId, int level) {
    const Group portrait = display::newGroup(parent, position);
    imageMod::create(portrait, "box", 1, "box_head_bg1")->setScale(1.2);
    const Image building = numberedPicture(portrait, "building", "main_building_", npcId);
    building->setScale(0.6);
    building->setMask("assets/unpack/other/building_mask.png");
    building->maskScaleX = building->maskScaleY = 2.3;
    const Group badge = display::newGroup(portrait, {0, 62});
    imageMod::create(badge, "box", 1, "box_role_lv_bg");
    const auto digits = uiMod::numberUsingImage(
        {.parent = badge, .x = -6, .value = level, .set = "role_lv", .step = 9, .scale = 0.5, .groupAnchorX = 0.5});
    // The word at the digits' half size, so that both stay inside the plate.
    const auto word = imageMod::create(badge, "other", 1, "ji", {digits->boundsInParent().xMax + 3, 0});
    uiMod::anchored(word, Anchor::left)->setScale(0.5);
}

}  // namespace reportParts
