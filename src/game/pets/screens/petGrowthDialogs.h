#pragma once

#include <string>

#include "game/pets/model/petRecords.h"
#include "platform/geometry.h"
#include "ui/widgets/popups.h"

/// The dialogs over a pet's card that level it up, raise its stars and raise its class.
namespace petGrowth {

void openLevelUp(Row<Pet> pet);
void openRankUp(Row<Pet> pet);
void openClassUp(Row<Pet> pet);

/// The letter of a pet's quality, from "C" to "SSS".
std::string gradeLetter(int quality);

/// Where a bonus stands in the dialogs' two columns of bonuses, and where its rise follows it: the columns keep a
/// clear gap between the left rise and the right label.
Point buffCell(std::size_t index, double firstRowY, double rowGap);
constexpr double buffArrowOffset = 158;
constexpr double buffRiseOffset = 172;

/// The paper box of the dialogs in which a pet swallows others, `height` points high about the middle of the screen,
/// whose close stops the tweens of the dialog's two tags.
PopupBox createSwallowBox(const Group& parent, double height, std::string title, const char* flashTag,
                          const char* effectTag);

}  // namespace petGrowth
