#pragma once

#include <cstddef>

#include "platform/display.h"

namespace render {

enum Attribute { positionAttribute, uvAttribute, colorAttribute };

/// A linked program and the places of its uniforms.
struct Program {
    unsigned id = 0;
    int view = -1;
    int maskMatrices = -1;
    int maskSources = -1;
    int blurSource = -1;
    int blurStep = -1;
};

/// Each combination has its own program, so that the plain one stays as cheap as it can be. One that reads no
/// texture shades its vertices' colour alone: a software rasteriser fills it several times faster. One that does not
/// tint shows its texels as they are, which spares the rasteriser a colour to carry to every pixel.
Program buildProgram(display::Effect effect, std::size_t maskCount, bool readsTexture = true, bool tints = true);

}  // namespace render
