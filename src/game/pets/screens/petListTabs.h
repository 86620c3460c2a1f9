#pragma once

#include "game/pets/model/petRecords.h"
#include "platform/display.h"

/// The pet hall's tabs of pets, pieces and items.
namespace petListDialog {
Group create(const Group& parent);
}

namespace petPieceDialog {
Group create(const Group& parent);
}

namespace petItemDialog {
Group create(const Group& parent);
}

/// The full card of one of the player's pets, which pages through them all.
namespace petInfoDialog {
Group create(Row<Pet> pet);
}
