/*
 * Turns one catalogue picture into SVG by running its layers in order over a shared document. A
 * picture without a width is first painted into a throwaway document to learn how wide it wants to
 * be. A grid of several frames repeats the layers once per cell, row by row.
 */
#include "compose.h"

#include "painter.h"

#include <cmath>

namespace art {
namespace {

void paintLayers(Document& document, const Picture& picture, Point size, Moment moment) {
    for (const Layer& layer : picture.layers) {
        Brush(document, layer, size, moment).run();
        // Gives each layer its own chance; moment is a copy, so the caller's seed stays as it was.
        ++moment.seed;
    }
}

int naturalWidth(const Picture& picture) {
    constexpr double ampleWidth = 4096;
    Document trial;
    paintLayers(trial, picture, {ampleWidth, static_cast<double>(picture.height)}, {});
    if (trial.wantedWidth <= 0) {
        throw std::runtime_error("only lettering can have the width *");
    }
    // Even, so that a centred picture lies on whole pixels.
    return 2 * static_cast<int>(std::ceil(trial.wantedWidth / 2));
}

}  // namespace

Drawing compose(const Picture& picture) {
    const int width = picture.width > 0 ? picture.width : naturalWidth(picture);
    const Grid& grid = picture.grid;
    const Point cell{static_cast<double>(width) / grid.columns, static_cast<double>(picture.height) / grid.rows};
    Document document;
    if (grid.frames == 1) {
        paintLayers(document, picture, cell, {picture.frame, picture.frames, picture.seed});
    } else {
        Canvas canvas(document);
        for (int frame = 0; frame < grid.frames; ++frame) {
            const int row = frame / grid.columns;
            const auto placed = canvas.move({cell.x * (frame % grid.columns), cell.y * row});
            // Set after the move, so the box is in the cell's own coordinates; the margin of 1
            // keeps a frame off its neighbours.
            const auto clipped = canvas.clip(box(1, 1, cell.x - 2, cell.y - 2));
            paintLayers(document, picture, cell, {frame, grid.frames, picture.seed});
        }
    }
    return {document.svg(width, picture.height), width, picture.height};
}

}  // namespace art
