#pragma once

#include "bitmap.h"

#include <map>
#include <string>

namespace art {

struct PackedSheet {
    Bitmap image;
    std::string frameTable;  ///< The source of the data module.
};

/// Trims the frames, stores equal ones once, and repeats their edges outwards so that stretching never bleeds. A frame
/// with clear corners tells how much of them may be left undrawn.
PackedSheet packSheet(const std::map<std::string, Bitmap>& frames);

}  // namespace art
