#include "platform/render/tree.h"

#include <ranges>
#include <span>

#include "platform/canvas.h"
#include "platform/render/batch.h"

namespace render {
namespace {

using display::Canvas;
using display::DisplayObject;

/// Finds the topmost JPG that hides all that is drawn before it, as the background of a full-screen overlay does. It
/// looks only into what holds a JPG.
class CoverSearch {
public:
    CoverSearch(const Matrix& view, const Bounds& visible) : view_(view), visible_(visible) {}

    /// From the root down to that picture; empty when there is none.
    std::vector<const DisplayObject*> pathIn(const DisplayObject& root) {
        search(root);
        return path_;
    }

private:
    bool search(const DisplayObject& object) {
        if (object.jpgsInside() == 0) return false;
        const auto* group = object.asGroup();
        if (!(group ? !group->clip : isOpaquePicture(object)) || !isDrawnPlainly(object)) return false;
        path_.push_back(&object);
        const auto holdsCover = [this](const Object& child) { return search(*child); };
        if (group ? std::ranges::any_of(group->children() | std::views::reverse, holdsCover) : fillsView()) return true;
        path_.pop_back();
        return false;
    }

    /// Every pixel of an image that holds a JPG is opaque.
    static bool isOpaquePicture(const DisplayObject& object) {
        return typeid(object) == typeid(display::ImageObject) && object.fill.a >= 1;
    }

    static bool isDrawnPlainly(const DisplayObject& object) {
        return object.isVisible && object.alpha >= 1 && object.rotation == 0 && !object.mask() &&
               object.effect == display::Effect::none && object.blendMode == display::BlendMode::normal;
    }

    bool fillsView() const {
        constexpr double slack = 0.01;
        Matrix matrix = view_;
        for (const auto* object : path_) matrix = matrix * object->localMatrix();
        const Bounds covered = matrix.apply(path_.back()->localBounds().value_or(Bounds{})).intersected(visible_);
        return covered.width() + slack >= visible_.width() && covered.height() + slack >= visible_.height();
    }

    Matrix view_;
    Bounds visible_;
    std::vector<const DisplayObject*> path_;
};

class TreeWalk {
public:
    /// Nothing is drawn before the end of `coverPath`.
    explicit TreeWalk(std::span<const DisplayObject* const> coverPath) : coverPath_(coverPath) {}

    void draw(const DisplayObject& object, const Canvas& outer) {
        if (!coverPath_.empty()) {
            if (&object != coverPath_.front()) return;
            coverPath_ = coverPath_.subspan(1);
        }
        if (!object.isVisible || object.alpha <= 0) return;
        Canvas canvas = outer;
        canvas.matrix = outer.matrix * object.localMatrix();
        canvas.alpha *= std::min(object.alpha, 1.0);
        if (object.effect != display::Effect::none) canvas.effect = object.effect;
        if (object.blendMode != display::BlendMode::normal) canvas.blendMode = object.blendMode;
        canvas.readsShrunkCopies = canvas.readsShrunkCopies || object.readsShrunkCopies;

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
            const unsigned handle = texture.handle();
            masks_.push_back({handle, unitToPixels.inverse(), texture.source(mask->rect)});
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

    std::span<const DisplayObject* const> coverPath_;
    std::vector<Mask> masks_;
};

}  // namespace

void drawTree(const DisplayObject& root, const Matrix& view, double screenScale, const Bounds& visible) {
    setClip(visible);
    const auto coverPath = CoverSearch(view, visible).pathIn(root);
    TreeWalk(coverPath).draw(root, {.matrix = view, .screenScale = screenScale, .visible = visible});
    flush();
}

}  // namespace render
