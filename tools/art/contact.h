#pragma once

#include "bitmap.h"

#include <string>
#include <vector>

namespace art {

struct Proof {
    std::string label;
    Bitmap picture;
};

/// Lays the pictures out in labelled rows; those larger than `largest` on a side are scaled down.
Bitmap contactSheet(const std::vector<Proof>& proofs, int largest);

}  // namespace art
