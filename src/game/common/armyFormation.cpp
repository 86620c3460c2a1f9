/*
 * Draws a formation as two rows of three battle cards over a faint background.
 * `createArmyFormation` walks the slot numbers and passes each occupied slot to `addSlot`, which
 * looks up the troop for its name and stars. A card's place depends only on its slot number, so an
 * empty slot leaves a gap.
 */
#include "game/common/armyFormation.h"

#include "game/common/headCards.h"
#include "game/rules/tableLookups.h"
#include "ui/media/imageMod.h"
#include "ui/widgets/labels.h"

namespace gameUiMod {
namespace {

constexpr Size cardSize{208, 200};

// Slots count from 1, left to right and then down. Slot 1 gives column -1, so `HALF_W - 180` and y
// 95; slot 5 gives column 0, so `HALF_W` and y 355.
Point slotCenter(int pos) {
    return {HALF_W + ((pos - 1) % 3 - 1) * 180, pos <= 3 ? 95 : 355};
}

void addSlot(const Group& view, const FormationSlot& slot, const ArmyFormationOptions& options) {
    const Point center = slotCenter(slot.pos);
    const auto troop = logicMod::getDiscipleCfg(slot.type);
    // A troop type without a row gets the end iterator and so no stars, like a class that
    // `starRank` lacks. Its card and count are still drawn, but no name.
    const auto stars = troop ? options.starRank.find(troop->Job) : options.starRank.end();
    headMod::newBattleCard({.parent = view,
                            .x = center.x,
                            .y = center.y,
                            .discipleType = slot.type,
                            .star = stars == options.starRank.end() ? 0 : stars->second,
                            .width = cardSize.width,
                            .height = cardSize.height});

    // The name lies 20 below the card's lower edge: for the top row 95 + 100 + 20 = 215. The count
    // lies 10 above that edge, at 185.
    const double nameY = center.y + cardSize.height / 2 + 20;
    if (troop && options.txtType == 1) {
        uiMod::strokeText({.parent = view,
                           .x = center.x,
                           .y = nameY,
                           .str = troop->Name,
                           .size = 24 + addTxtSize,
                           .color1 = 1,
                           .color2 = 11});
    } else if (troop && options.txtType == 2) {
        uiMod::plainText({.parent = view, .x = center.x, .y = nameY, .str = troop->Name, .color = 11});
    }
    uiMod::strokeText({.parent = view, .x = center.x, .y = center.y + 90, .str = slot.num, .size = 18});
}

}  // namespace

Group createArmyFormation(const ArmyFormationOptions& options) {
    const auto view = display::newGroup(options.parent, {options.x, options.y});
    uiMod::anchored(imageMod::create(view, "box", 1, "box_formation", {HALF_W, 0}), Anchor::top)->alpha = 0.4;
    for (int pos = 1; pos <= formationSlots; ++pos) {
        // The first entry with this number wins, so a duplicate is not drawn. A slot with no troop
        // type or a count of zero is skipped like a missing one.
        const auto slot = std::ranges::find(options.formation, pos, &FormationSlot::pos);
        if (slot != options.formation.end() && slot->type != 0 && slot->num != 0) addSlot(view, *slot, options);
    }
    return view;
}

}  // namespace gameUiMod
