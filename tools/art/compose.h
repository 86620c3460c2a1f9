#pragma once

#include "catalogue.h"

#include <string>

namespace art {

struct Drawing {
    std::string svg;
    int width = 0;
    int height = 0;
};

/// Runs a picture's painters. Throws what is wrong with its line.
Drawing compose(const Picture& picture);

}  // namespace art
