#include "platform/render/tree.h"

#include "platform/canvas.h"
#include "platform/render/batch.h"

namespace render {
namespace {

using display::Canvas;
using display::DisplayObject;

class TreeWalk {
public:
    void draw(const DisplayObject& object, const Canvas& outer) {
        if (!object.isVisible || object.alpha <= 0) return;
        Canvas canvas = outer;
        canvas.matrix = outer.matrix * object.localMatrix();
        canvas.alpha *= std::min(object.alpha, 1.0);
        if (object.effect != display::Effect::none) canvas.effect = object.effect;
        if (object.blendMode != display::BlendMode::normal) canvas.blendMode = object.blendMode;

        const auto* group = object.asGroup();
        if (object.mask() || (group && group->clip)) {
            drawConfined(object, canvas, outer.visible);
        } else {
            drawInside(object, canvas);
        }
    }

private:
    void drawInside(const DisplayObject& object, Canvas& canvas) {
        if (const auto* group = object.asGroup()) {
            for (const auto& child : group->children()) draw(*child, canvas);
        }
        object.draw(canvas);
    }

    void drawConfined(const DisplayObject& object, Canvas& canvas, const Bounds& outerVisible) {
        const auto* group = object.asGroup();
        if (group && group->clip) canvas.visible = canvas.visible.intersected(canvas.matrix.apply(*group->clip));
        const display::Frame* mask = object.mask();
        const Matrix unitToPixels = mask ? canvas.matrix * object.maskMatrix() * unitToMask(*mask) : Matrix{};
        if (mask) canvas.visible = canvas.visible.intersected(unitToPixels.apply(Bounds{0, 0, 1, 1}));
        if (!(canvas.visible.width() > 0 && canvas.visible.height() > 0)) return;

        if (mask) {
            auto& texture = *mask->texture;
            const Matrix toFractions = Matrix::placing({}, 1.0 / texture.width(), 1.0 / texture.height());
            masks_.push_back({texture.handle(), unitToPixels.inverse(), toFractions.apply(mask->rect)});
        }
        confine(canvas.visible);
        drawInside(object, canvas);
        if (mask) masks_.pop_back();
        confine(outerVisible);
    }

    /// From the unit square to the kept rectangle of a mask that is centred on the origin.
    static Matrix unitToMask(const display::Frame& mask) {
        const Point corner = mask.offset - Point{mask.size.width / 2, mask.size.height / 2};
        return Matrix::placing(corner, mask.rect.width(), mask.rect.height());
    }

    void confine(const Bounds& visible) {
        setClip(visible);
        setMasks(masks_);
    }

    std::vector<Mask> masks_;
};

}  // namespace

void drawTree(const DisplayObject& root, const Matrix& view, double screenScale, const Bounds& visible) {
    setClip(visible);
    TreeWalk().draw(root, {.matrix = view, .screenScale = screenScale, .visible = visible});
    flush();
}

}  // namespace render
