#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/render/batch.h"

/// What a frame of the window is told from the last by: its draws as they went to GL, with their state.
namespace render {

/// As `glScissor` takes it.
using Scissor = std::array<std::int32_t, 4>;

/// A draw as it goes to GL, with the state that it is drawn in: what a frame of the window is told from the last by.
struct Sent {
    Style style;
    Scissor scissor{};
    bool isScissored = false;
    bool isTinted = false;
    double texelArea = 0;
    double area = 0;
    std::vector<Vertex> vertices;
    std::vector<Mask> masks;
    Bounds blurSource;
    Point blurStep;
};

/// The draws of one frame of the window, in their order; their storage is kept for the frame after next.
struct SentFrame {
    std::vector<Sent> draws;
    std::size_t count = 0;
    int width = 0;
    int height = 0;

    Sent& next() {
        if (count == draws.size()) draws.emplace_back();
        return draws[count++];
    }

    bool operator==(const SentFrame& other) const;
};

}  // namespace render
