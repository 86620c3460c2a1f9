#pragma once

#include "platform/display.h"

/// The flags of alliances: 1 to 13 are plain emblems, 14 to 18 pictures that can move, 101 the dungeon's.
namespace flagMod {

struct Options {
    Group parent;
    double x = 0;
    double y = 0;
    /// An unknown one draws flag 1.
    int id = 1;
    bool ifMove = false;
    /// 1 the flag picker, 2 the ruins and contest maps, 3 the alliance card, 4 list rows, 5 the main hall, 6 the
    /// headquarters map; otherwise the full size.
    int sizeId = 0;
};

class FlagObject : public display::GroupObject {
public:
    /// Stops the flag's movement, as its removal does too. The dungeon flag also removes itself.
    display::Callback<void()> clean{this};
    /// Holds a moving flag where it is, or lets it move on; a still flag ignores it.
    display::Callback<void(bool)> pause{this};
};

Shared<FlagObject> create(const Options& options);

/// Stills every flag.
void cancelTimer();

}  // namespace flagMod
