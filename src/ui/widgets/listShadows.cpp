/*
 * Lays one shadow picture along the top edge of a list and its mirror image along the bottom edge,
 * both as wide as the list's clip.
 */
#include "ui/widgets/listShadows.h"

#include "ui/media/imageMod.h"

namespace myWidget {

ListShadows addListShadows(const widget::ScrollView& list, double alpha) {
    // A scroll view stands at its centre and clips to its own size.
    const Bounds clip = list->clip.value_or(Bounds{});
    const Bounds edges{list->x + clip.xMin, list->y + clip.yMin, list->x + clip.xMax, list->y + clip.yMax};
    const auto strip = [&](double edgeY, double flip) {
        auto image = imageMod::create(list->parent(), "box", 1, "box_shadow_up");
        image->setSize({edges.width(), image->height()});
        // Moves the centre inwards by half the strip's height: a strip 20 high lies 10 below the
        // top edge, or 10 above the bottom one.
        image->setPosition(edges.center().x, edgeY + flip * image->height() / 2);
        image->yScale = flip;
        image->alpha = alpha;
        return image;
    };
    return {.top = strip(edges.yMin, 1), .bottom = strip(edges.yMax, -1)};
}

}  // namespace myWidget
