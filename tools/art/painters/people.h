#pragma once

#include "ornaments.h"

namespace art {

/// Everything that tells one person from another. The words are listed with the painter `figure`.
struct Look {
    std::string face, hair, hat, beard, mask, mood, dress, weapon, pose;
    Colour skin, locks, robe, trim, cape, silk;
    std::string metal;
    int armour = 0;
    bool fromBehind = false;
    double pen = 1.6;  ///< The outline's width, which grows as the figure shrinks.
    double wind = 0;   ///< Swings between -1 and 1 over an animation.

    bool woman() const { return face == "woman"; }
};

/// The head is about 90 high, looks a little to the right, and has its origin between the eyes.
void drawHairBehind(Canvas& c, const Look& look);
void drawHead(Canvas& c, const Look& look);
/// The grip is at the origin and the tip points up; a sword is 170 long.
void drawWeapon(Canvas& c, const Look& look);

}  // namespace art
