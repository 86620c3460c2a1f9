#include "platform/render/tree.h"

#include <cmath>
#include <ranges>
#include <span>

#include "base/prefetch.h"
#include "platform/canvas.h"
#include "platform/render/batch.h"

namespace render {
namespace {

using display::Canvas;
using display::DisplayObject;

/// Shown whole, upright, and as its pictures are.
bool isDrawnPlainly(const DisplayObject& object) {
    return object.isVisible && object.alpha >= 1 && object.rotation == 0 && !object.mask() &&
           object.effect == display::Effect::none && object.blendMode == display::BlendMode::normal;
}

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

/// The rows at the top and the bottom of the target that opaque bars across all of it hide, as the HUD's do, and where
/// what is drawn before them ends: until then nothing need be drawn in those rows. It looks only into what holds a
/// picture with such rows, and only at what is drawn: nothing before the end of `coverPath`.
class BarSearch {
public:
    struct Bars {
        /// Where what the bars hide ends; none when there are no bars.
        const DisplayObject* first = nullptr;
        /// What they leave of the target.
        Bounds shown;
    };

    BarSearch(const Matrix& view, const Bounds& visible, std::span<const DisplayObject* const> coverPath)
        : view_(view), visible_(visible), coverPath_(coverPath), top_(visible.yMin), bottom_(visible.yMax) {}

    Bars in(const DisplayObject& root) {
        root_ = &root;
        search(root, view_);
        return {first_, {visible_.xMin, top_, visible_.xMax, std::max(top_, bottom_)}};
    }

private:
    void search(const DisplayObject& object, const Matrix& outer) {
        // What the walk leaves out for the cover; once the cover's branch is passed, all is drawn.
        const bool isOnCoverPath = !coverPath_.empty();
        if (isOnCoverPath) {
            if (&object != coverPath_.front()) return;
            coverPath_ = coverPath_.subspan(1);
        }
        look(object, outer);
        if (isOnCoverPath) coverPath_ = {};
    }

    void look(const DisplayObject& object, const Matrix& outer) {
        if (object.barsInside() == 0 || !isDrawnPlainly(object) || object.readsShrunkCopies) return;
        const Matrix matrix = outer * object.localMatrix();
        if (const auto* group = object.asGroup()) {
            if (group->clip) return;
            for (std::size_t index = 0; index < group->children().size(); ++index) {
                path_.push_back(index);
                search(*group->children()[index], matrix);
                path_.pop_back();
            }
        } else if (typeid(object) == typeid(display::ImageObject) && object.fill.a >= 1) {
            hide(static_cast<const display::ImageObject&>(object), matrix);
        }
    }

    /// The outermost of the groups that hold the image, or the image itself, that comes after another in its parent,
    /// as a HUD comes after the map under it: all that is drawn before it lies under the bar, and the draws within it
    /// are not split where the bar's rows come back.
    const DisplayObject* holderAfterOthers() const {
        const DisplayObject* holder = root_;
        for (const std::size_t index : path_) {
            holder = holder->asGroup()->children()[index].get();
            if (index > 0) return holder;
        }
        return holder;
    }

    void hide(const display::ImageObject& image, const Matrix& matrix) {
        const display::Frame& frame = image.frame();
        const bool isUpright = std::abs(matrix.b) < 1e-9 && std::abs(matrix.c) < 1e-9 && matrix.d > 0;
        const auto place = image.localBounds();
        // A picture that cannot be shown hides nothing.
        if (!isUpright || !place || frame.size.height <= 0 || frame.texture->handle() == 0) return;
        const Bounds pixels = matrix.apply(*place);
        if (pixels.xMin > visible_.xMin || pixels.xMax < visible_.xMax) return;
        const auto rowAt = [&](double row) {
            return matrix.apply(Point{0, place->yMin + row * place->height() / frame.size.height}).y;
        };
        // Smoothing reads a texel beyond the last solid row, and drawing may move a picture by up to half a pixel onto
        // whole pixels. Beyond the edge of the frame's texels its edge repeats; beyond a row of it that is not solid,
        // what shows must be a row further on.
        const auto [first, last] = frame.solidRows;
        const double topEdge = first > frame.offset.y ? first + 1 : first;
        const double bottomEdge = last < frame.offset.y + frame.rect.height() ? last - 1 : last;
        if (rowAt(topEdge) <= visible_.yMin) {
            top_ = std::max(top_, std::floor(rowAt(last - 1) - 1));
        } else if (rowAt(bottomEdge) >= visible_.yMax) {
            bottom_ = std::min(bottom_, std::ceil(rowAt(first + 1) + 1));
        } else {
            return;
        }
        if (!first_) first_ = holderAfterOthers();
    }

    Matrix view_;
    Bounds visible_;
    std::span<const DisplayObject* const> coverPath_;
    double top_;
    double bottom_;
    const DisplayObject* root_ = nullptr;
    const DisplayObject* first_ = nullptr;
    /// The index of each group on the way to the object looked at, in its parent.
    std::vector<std::size_t> path_;
};

class TreeWalk {
public:
    /// Nothing is drawn before the end of `coverPath`, and nothing before the first bar where the bars hide it.
    TreeWalk(std::span<const DisplayObject* const> coverPath, const BarSearch::Bars& bars)
        : coverPath_(coverPath), bars_(bars) {}

    void begin(const Bounds& visible) { confine(visible); }

    void draw(const DisplayObject& object, const Canvas& outer) {
        if (!coverPath_.empty()) {
            if (&object != coverPath_.front()) return;
            coverPath_ = coverPath_.subspan(1);
        }
        if (&object == bars_.first) {
            bars_.first = nullptr;
            clipWhatFollows(confinement_);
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
            const auto& children = group->children();
            for (std::size_t index = 0; index < children.size(); ++index) {
                fetchAhead(children, index);
                draw(*children[index], canvas);
            }
        }
        object.draw(canvas);
    }

    /// Each object lies on its own in memory, and the walk would wait for each in turn: it asks for the objects a few
    /// places on, then for the lists of the groups' children, then for those children.
    static void fetchAhead(const std::vector<Object>& children, std::size_t index) {
        constexpr std::size_t objectsAhead = 8;
        constexpr std::size_t listsAhead = 4;
        constexpr std::size_t childrenAhead = 2;
        constexpr std::size_t childrenFetched = 4;
        // Enough for a picture, which is the most common.
        constexpr std::size_t objectBytes = sizeof(display::ImageObject);
        const std::size_t count = children.size();
        if (index == 0) {
            for (std::size_t next = 0; next < std::min(count, objectsAhead); ++next) {
                memory::prefetch(children[next].get(), objectBytes);
            }
        }
        if (index + objectsAhead < count) memory::prefetch(children[index + objectsAhead].get(), objectBytes);
        if (index + listsAhead < count) {
            if (const auto* group = groupOf(children[index + listsAhead])) {
                memory::prefetch(group->children().data(), childrenFetched * sizeof(Object));
            }
        }
        if (index + childrenAhead < count) {
            if (const auto* group = groupOf(children[index + childrenAhead])) {
                const auto& inside = group->children();
                for (std::size_t next = 0; next < std::min(inside.size(), childrenFetched); ++next) {
                    memory::prefetch(inside[next].get(), objectBytes);
                }
            }
        }
    }

    static const display::GroupObject* groupOf(const Object& object) { return object ? object->asGroup() : nullptr; }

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
        confinement_ = visible;
        setClip(bars_.first ? visible.intersected(bars_.shown) : visible);
        setMasks(masks_);
    }

    std::span<const DisplayObject* const> coverPath_;
    BarSearch::Bars bars_;
    Bounds confinement_;
    std::vector<Mask> masks_;
};

}  // namespace

void drawTree(const DisplayObject& root, const Matrix& view, double screenScale, const Bounds& visible) {
    const auto coverPath = CoverSearch(view, visible).pathIn(root);
    TreeWalk walk(coverPath, BarSearch(view, visible, coverPath).in(root));
    walk.begin(visible);
    walk.draw(root, {.matrix = view, .screenScale = screenScale, .visible = visible});
    flush();
}

}  // namespace render
