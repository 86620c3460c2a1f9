#pragma once

#include "platform/display.h"

namespace ruinsDialog {

/// Offers to rebuild a city in ruins, and stays until it is rebuilt. There is never more than one.
void createRestoreBox();

/// The player's city as the world map shows it.
Image addCityPicture(const Group& parent, Point center);

}  // namespace ruinsDialog
