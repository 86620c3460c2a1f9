/*
 * Small drawing helpers that turn a troop type into a card or a name, and set an icon before an
 * amount.
 */
#include "game/battle/screens/guardCard.h"

#include <fmt/format.h>

#include "game/common/headCards.h"
#include "game/rules/tableLookups.h"
#include "game/trials/model/lostSkillMod.h"
#include "ui/media/imageMod.h"

namespace setArmiesDialog {

// A type without a table row still gets a card, with no stars.
Group addGuardCard(const Group& parent, int discipleType, Point position, double scale) {
    const auto troop = logicMod::getDiscipleCfg(discipleType);
    return headMod::newBattleCard({.parent = parent,
                                   .x = position.x,
                                   .y = position.y,
                                   .discipleType = discipleType,
                                   .star = troop ? lostSkillMod::getRank(troop->Job) : 0,
                                   .width = 208 * scale,
                                   .height = 200 * scale});
}

std::string guardName(int discipleType) {
    const auto troop = logicMod::getDiscipleCfg(discipleType);
    return troop ? troop->Name : "";
}

void putResourceIconBefore(const Text& amount, int resource) {
    constexpr double size = 30;
    const ImageRef picture{"other", 1, fmt::format("small_res_{}", resource)};
    // Shifted by half its size, the icon has its left edge where the text began.
    const Image icon = imageMod::tryCreate(amount->parent(), picture, amount->position() + Point{size / 2, 0});
    // Without a picture the amount stays where it is.
    if (!icon) return;
    icon->setSize({size, size});
    // The amount moves on by 34: the icon's 30 and a gap of 4.
    amount->x += size + 4;
}

}  // namespace setArmiesDialog
