/*
 * Reads the display tree in two ways. For a touch, collectHits() carries the point down into each
 * object's own coordinates, going through the layers from the top. For what is shown, walk() goes
 * from the bottom up with a View that gathers matrix, clipping and alpha on the way. Both skip an
 * object that takesTouches() refuses, with all under it. namesUnder() ignores all this and looks
 * at the tree alone.
 */
#include "platform/inspect.h"

#include "platform/layers.h"
#include "platform/text.h"

namespace inspect {
namespace {

using display::DisplayObject;

constexpr double leastTouchableAlpha = 0.005;
constexpr double leastSeenAlpha = 0.05;

bool takesTouches(const DisplayObject& object) {
    // Looks at the object's own alpha, not its parents', and isHitTestable lets a hidden object
    // through.
    return object.isHitTestable || (object.isVisible && object.alpha >= leastTouchableAlpha);
}

bool maskShows(const DisplayObject& object, Point local) {
    const display::Frame& mask = *object.mask();
    const Point fromCenter = object.maskMatrix().inverse().apply(local);
    // From the mask's centre to a texture pixel: with a mask of 100 by 60, no offset and a rect
    // that starts at (8, 8), the centre (0, 0) becomes (58, 38).
    const Point pixel = fromCenter + Point{mask.size.width / 2, mask.size.height / 2} - mask.offset +
                        Point{mask.rect.xMin, mask.rect.yMin};
    // The rect is tested first, so no pixel outside this frame is read.
    return mask.rect.contains(pixel) && mask.texture->pixels().at(pixel.x, pixel.y).r > 0.1;
}

/// Appends what is hit under `object`, top first, and tells whether anything was.
bool collectHits(const Object& object, Point inParent, std::vector<Object>& hits) {
    if (!takesTouches(*object)) return false;
    const Point local = object->localMatrix().inverse().apply(inParent);
    const auto* group = object->asGroup();
    // A group is tested only by its clip, if it has one; a single object by its own shape.
    if (group ? group->clip && !group->clip->contains(local) : !object->containsLocal(local)) return false;
    if (object->mask() && object->isHitTestMasked && !maskShows(*object, local)) return false;

    bool isHit = !group;
    if (group) {
        const auto& children = group->children();
        for (auto child = children.rbegin(); child != children.rend(); ++child) {
            // `|=` does not stop at the first hit, so children that lie under another are listed
            // too.
            isHit |= collectHits(*child, local, hits);
        }
    }
    // Comes after the children; a group with none of them hit is left out.
    if (isHit) hits.push_back(object);
    return isHit;
}

struct View {
    Matrix matrix;
    Bounds visible = SCREEN_BOUNDS;
    double alpha = 1;

    View inside(const DisplayObject& object) const {
        // Alpha multiplies down the tree: 0.5, 0.5 and 0.1 give 0.025, too faint for
        // visibleItems() though each passes takesTouches().
        View view{matrix * object.localMatrix(), visible, object.isVisible ? alpha * object.alpha : 0};
        if (const auto* group = object.asGroup(); group && group->clip) view.confine(*group->clip);
        // Only the mask's bounds count here, not its pixels.
        if (const auto* mask = object.mask()) view.confine(object.maskMatrix().apply(Bounds::centred(mask->size)));
        return view;
    }

    void confine(const Bounds& local) { visible = visible.intersected(matrix.apply(local)); }

    std::optional<Bounds> shownPart(const DisplayObject& object) const {
        const Bounds part = visible.intersected(matrix.apply(object.localBounds().value_or(Bounds{})));
        return part.width() > 0 && part.height() > 0 ? std::optional(part) : std::nullopt;
    }
};

using Visit = std::function<void(const Object&, const View&)>;

void walk(const Object& object, const View& outer, const Visit& visit) {
    if (!takesTouches(*object)) return;
    const View view = outer.inside(*object);
    visit(object, view);
    if (const auto* group = object->asGroup()) {
        for (const auto& child : group->children()) walk(child, view, visit);
    }
}

void walkAll(const Visit& visit) {
    for (const auto& layer : display::layers::all()) walk(layer, {}, visit);
}

}  // namespace

std::vector<Item> visibleItems() {
    std::vector<Item> items;
    walkAll([&](const Object& object, const View& view) {
        if (object->asGroup() || view.alpha < leastSeenAlpha) return;
        const auto bounds = view.shownPart(*object);
        if (!bounds) return;
        if (const auto text = object.as<display::TextObject>()) {
            items.push_back({Item::Kind::text, text->text(), *bounds, object});
        } else if (const auto image = object.as<display::ImageObject>()) {
            items.push_back({Item::Kind::image, image->frame().name, *bounds, object});
        }
    });
    return items;
}

namespace {

void collectNames(const Object& object, std::size_t most, std::vector<Named>& names) {
    // Tested on every entry, so nothing is added once `most` is reached, however deep the
    // recursion is.
    if (names.size() >= most) return;
    if (const auto text = object.as<display::TextObject>()) {
        names.push_back({Item::Kind::text, text->text()});
    } else if (const auto image = object.as<display::ImageObject>()) {
        names.push_back({Item::Kind::image, image->frame().name});
    } else if (const auto* group = object->asGroup()) {
        for (const auto& child : group->children()) collectNames(child, most, names);
    }
}

}  // namespace

std::vector<Named> namesUnder(const Object& object, std::size_t most) {
    std::vector<Named> names;
    collectNames(object, most, names);
    return names;
}

std::vector<Object> objectsAt(Point point) {
    std::vector<Object> hits;
    const auto layers = display::layers::all();
    for (auto layer = layers.rbegin(); layer != layers.rend(); ++layer) collectHits(*layer, point, hits);
    return hits;
}

std::vector<Bounds> touchTargets() {
    std::vector<Bounds> targets;
    walkAll([&](const Object& object, const View& view) {
        // There is no alpha test here, so a hidden object with isHitTestable still counts.
        if (!object->hasTouchListener() && !object->hasTapListener()) return;
        if (const auto bounds = view.shownPart(*object)) targets.push_back(*bounds);
    });
    return targets;
}

}  // namespace inspect
