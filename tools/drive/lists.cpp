/*
 * Finds the scroll views on screen and measures how far their rows reach. collect walks down from
 * each layer, passing over hidden objects with everything inside them, and measure turns each view
 * it meets into a ListSight.
 */
#include "tools/drive/lists.h"

#include <fmt/format.h>

#include "platform/layers.h"
#include "platform/scrollView.h"

namespace drive {
namespace {

ListSight measure(const widget::ScrollViewObject& view) {
    ListSight sight{.window = view.contentBounds()};
    const double top = view.topPadding();
    std::optional<Bounds> rows;
    for (const auto& row : view.content()->children()) {
        if (!row->isVisible) continue;
        ++sight.rows;
        // These bounds are relative to the content, so the scroll offset does not enter into them;
        // adding the top padding makes them distances from the window's top.
        const Bounds bounds = row->boundsInParent();
        rows = rows ? rows->united(bounds) : bounds;
    }
    // Without any visible row, first and last both equal the top padding.
    sight.first = top + (rows ? rows->yMin : 0);
    sight.last = top + (rows ? rows->yMax : 0);
    sight.end = top + view.scrollSize().height + view.bottomPadding();
    return sight;
}

void collect(const Object& object, std::vector<ListSight>& lists) {
    if (!object->isVisible) return;
    // The view is added before its children are searched, which puts an outer list ahead of those
    // nested in it.
    if (const auto view = object.as<widget::ScrollViewObject>()) lists.push_back(measure(*view));
    if (const auto* group = object->asGroup()) {
        for (const auto& child : group->children()) collect(child, lists);
    }
}

}  // namespace

std::vector<ListSight> shownLists() {
    std::vector<ListSight> lists;
    for (const auto& layer : display::layers::all()) collect(layer, lists);
    return lists;
}

std::string describeLists() {
    std::string lines;
    for (const ListSight& list : shownLists()) {
        const auto center = list.window.center();
        lines += fmt::format("  list {:4.0f} {:4.0f}  {:.0f}x{:.0f}  rows {}  first {:g}  last {:g}  end {:g}\n",
                             center.x, center.y, list.window.width(), list.window.height(), list.rows, list.first,
                             list.last, list.end);
    }
    return lines;
}

}  // namespace drive
