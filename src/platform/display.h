#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <source_location>
#include <string>
#include <string_view>
#include <vector>

#include "base/shared.h"
#include "base/time.h"
#include "platform/geometry.h"
#include "platform/input.h"
#include "platform/owner.h"
#include "platform/texture.h"

namespace display {
class Canvas;
class GroupObject;
class ImageObject;
}  // namespace display

using Object = Shared<display::DisplayObject>;
using Group = Shared<display::GroupObject>;
using Image = Shared<display::ImageObject>;

namespace display {

/// On a group, an effect reaches everything inside it.
enum class Effect { none, grayscale, blur, blurVertical };
enum class BlendMode { normal, add, multiply, screen };

/// Names a listener so that it can be removed.
using ListenerId = int;

/// Anything on screen. A removed object stays safe to read and write, but is never shown again: removal drops its
/// children, listeners and tweens, and stops whatever it owns.
class DisplayObject : public std::enable_shared_from_this<DisplayObject> {
public:
    double x = 0;
    double y = 0;
    double xScale = 1;
    double yScale = 1;
    /// Degrees, clockwise.
    double rotation = 0;
    double alpha = 1;
    /// The point of the object that lies at (x, y), from 0 (left, top) to 1. See also `anchorChildren`.
    double anchorX = 0.5;
    double anchorY = 0.5;
    bool isVisible = true;
    /// Takes touches even while hidden or transparent.
    bool isHitTestable = false;
    /// Whether touches miss the parts that the mask hides.
    bool isHitTestMasked = true;
    /// Pictures in it that are shown upright and evenly shrunk are read texel by texel from a copy shrunk once, for
    /// the first scale that each is shown at (at others it is smoothed as usual), which a software rasteriser draws in
    /// about two thirds of the time: for the many pieces of a map. Each shows up to half a pixel from where smoothing
    /// would put its texels, but covers the same pixels, so that pieces that meet still meet.
    bool readsShrunkCopies = false;

    /// The tint of a picture, the colour of a text or shape. Groups have none.
    Color fill;
    Effect effect = Effect::none;
    BlendMode blendMode = BlendMode::normal;

    /// Where the mask's centre lies, from the centre of the object or the origin of a group.
    double maskX = 0;
    double maskY = 0;
    double maskScaleX = 1;
    double maskScaleY = 1;
    double maskRotation = 0;

    DisplayObject();
    DisplayObject(const DisplayObject&) = delete;
    virtual ~DisplayObject();

    Point position() const { return {x, y}; }
    void setPosition(Point point) { setPosition(point.x, point.y); }
    void setPosition(double newX, double newY);
    void translate(double dx, double dy) { setPosition(x + dx, y + dy); }
    void setScale(double both) { setScale(both, both); }
    void setScale(double horizontal, double vertical);
    void setAnchor(double horizontal, double vertical);

    /// Before scaling. A group measures its children, hidden ones too.
    double width() const;
    double height() const;
    /// Stretches a picture or shape; scales a group.
    virtual void setSize(Size size);
    void setWidth(double newWidth) { setSize({newWidth, height()}); }
    void setHeight(double newHeight) { setSize({width(), newHeight}); }

    /// On the screen, after all scaling and rotation.
    Bounds contentBounds() const;
    double contentWidth() const { return contentBounds().width(); }
    double contentHeight() const { return contentBounds().height(); }
    /// In the parent's coordinates.
    Bounds boundsInParent() const;
    /// Local coordinates run from the centre of an object, and from the origin of a group.
    Point localToContent(Point local = {}) const;
    Point contentToLocal(Point onScreen) const;

    /// White shows and black hides; what lies outside the mask is hidden.
    void setMask(Frame frame);
    void setMask(std::string_view path) { setMask(Frame::ofFile(path)); }
    const Frame* mask() const;
    Matrix maskMatrix() const;

    /// Empty once removed.
    Group parent() const;
    void toFront();
    void toBack();
    void removeSelf();
    bool isRemoved() const { return isRemoved_; }
    /// Whether it and all its ancestors are visible.
    bool isShown() const;

    /// A listener may take the event or nothing. It may answer whether it took the event; one that answers nothing
    /// takes every event.
    template <class Listener>
    ListenerId onTouch(Listener listener) {
        return addTouchListener(adapt<TouchEvent>(std::move(listener)));
    }
    template <class Listener>
    ListenerId onTap(Listener listener) {
        return addTapListener(adapt<TapEvent>(std::move(listener)));
    }
    /// Runs at removal, before the children go.
    ListenerId onRemove(std::function<void()> listener);
    /// Keeps touches and taps from what lies beneath.
    void swallowInput();
    bool hasTouchListener() const;
    bool hasTapListener() const;
    /// Calls this object's own listeners, and tells whether one took the event.
    bool dispatchTouch(TouchEvent event);
    bool dispatchTap(TapEvent event = {});

    /// What a new kind of object overrides. All three are in local coordinates.
    virtual std::optional<Bounds> localBounds() const = 0;
    virtual bool containsLocal(Point point) const;
    virtual void draw(Canvas& canvas) const = 0;

    /// From local coordinates to the parent's, and to the screen's.
    Matrix localMatrix() const;
    Matrix contentMatrix() const;
    virtual const GroupObject* asGroup() const { return nullptr; }

    /// How many objects exist, removed or not. It must not grow from one visit of a screen to the next.
    static std::size_t liveCount();
    /// How many images it holds, itself included, that show a JPG: the only pictures that let nothing through, so
    /// that without one nothing in it can hide what is drawn before it.
    int jpgsInside() const { return jpgsInside_; }
    /// How many images it holds, itself included, whose frames have rows that let nothing through from edge to edge,
    /// as a bar across the screen does.
    int barsInside() const { return barsInside_; }

protected:
    /// The local point that lies at (x, y).
    virtual Point anchorPoint() const;
    /// Called once at removal, after the `onRemove` listeners.
    virtual void release() {}
    /// Adds to the count of JPGs inside this object and inside each group that holds it.
    void countJpgs(int change);
    /// The same for images with rows that let nothing through.
    void countBars(int change);

private:
    friend class GroupObject;
    struct Extras;

    template <class Event, class Listener>
    static std::function<bool(const Event&)> adapt(Listener listener) {
        if constexpr (!std::invocable<Listener&, const Event&>) {
            return adapt<Event>([listener = std::move(listener)](const Event&) mutable { return listener(); });
        } else if constexpr (std::is_void_v<std::invoke_result_t<Listener&, const Event&>>) {
            return [listener = std::move(listener)](const Event& event) mutable { return listener(event), true; };
        } else {
            return listener;
        }
    }

    ListenerId addTouchListener(std::function<bool(const TouchEvent&)> listener);
    ListenerId addTapListener(std::function<bool(const TapEvent&)> listener);
    Extras& extras();
    Matrix placedAt(Point anchor) const;
    std::optional<Bounds> boundsUnder(const Matrix& outer) const;

    GroupObject* parent_ = nullptr;
    bool isRemoved_ = false;
    int jpgsInside_ = 0;
    int barsInside_ = 0;
    std::unique_ptr<Extras> extras_;
};

/// Holds other objects, drawn first to last. Derive from it for a widget with methods of its own, and see `make`.
class GroupObject : public DisplayObject {
public:
    /// While false the anchor is ignored, and the group's origin lies at (x, y).
    bool anchorChildren = false;
    /// Only this local rectangle is drawn and touched, and it counts as the group's bounds.
    std::optional<Bounds> clip;

    ~GroupObject() override;

    /// Moves `child` here, on top. Inserting into a removed group removes the child.
    void insert(const Object& child);
    /// The same at a place counted from 0, the bottom.
    void insertAt(std::size_t index, const Object& child);
    void removeChildren();

    /// Copy the list before a loop that adds or removes children.
    const std::vector<Object>& children() const { return children_; }
    int numChildren() const { return static_cast<int>(children_.size()); }
    /// Counted from 0; empty when there is none.
    Object child(int index) const;

    /// Where `newGroup` made it: the function that put it up, which tells one dialog of plain groups from another.
    const std::source_location& madeAt() const { return madeAt_; }

    /// Asked once, when a touch that began on something inside turns out to be a drag. Answers whether it took over.
    virtual bool interceptDrag(const TouchEvent&) { return false; }

    void setSize(Size size) override;
    std::optional<Bounds> localBounds() const override;
    void draw(Canvas&) const override {}
    const GroupObject* asGroup() const final { return this; }

protected:
    Point anchorPoint() const override;

private:
    friend class DisplayObject;
    friend Group newGroup(const Group& parent, Point position, std::source_location madeAt);
    void detach(DisplayObject& child);

    std::vector<Object> children_;
    std::source_location madeAt_;
};

class ImageObject : public DisplayObject {
public:
    explicit ImageObject(Frame frame);

    const Frame& frame() const { return frame_; }
    /// Shows another picture, at its own size.
    void setFrame(const Frame& frame);

    void setSize(Size size) override { size_ = size; }
    std::optional<Bounds> localBounds() const override { return Bounds::centred(size_); }
    void draw(Canvas& canvas) const override;

private:
    // Before the frame, which drawing reads less of.
    Size size_;
    Frame frame_;
};

/// A callback kept by a widget: `Callback<void(int)> onChange{this};`. It is dropped when the widget is removed, so
/// it may capture any handle without leaking, and calling it while empty does nothing.
template <class Signature>
class Callback;

template <class Result, class... Arguments>
class Callback<Result(Arguments...)> {
public:
    explicit Callback(DisplayObject* widget) : widget_(widget) {
        widget->onRemove([this] { function_ = nullptr; });
    }
    Callback(const Callback&) = delete;

    Callback& operator=(std::function<Result(Arguments...)> function) {
        if (!widget_->isRemoved()) function_ = std::move(function);
        return *this;
    }
    explicit operator bool() const { return function_ != nullptr; }
    Result operator()(Arguments... arguments) const {
        const auto function = function_;
        return function ? function(std::forward<Arguments>(arguments)...) : Result();
    }

private:
    DisplayObject* widget_;
    std::function<Result(Arguments...)> function_;
};

/// The root of the game's objects. Scenes lie at its bottom; an object made without a parent goes on top.
Group stage();
/// Above the stage: text fields, alerts and the like, which a phone would draw itself.
Group nativeLayer();
/// Above the stage, and the only group that is not cut off at the edges of the design screen.
Group bandLayer();

/// Puts a new object into `parent`, or on the stage.
void attach(const Group& parent, const Object& object);

/// Makes an object of any kind. The arguments go to the kind's public `build` method if it has one, and otherwise to
/// its constructor. Only from `build` on may `this` serve as a handle, a parent or an owner.
template <class Kind, class... Arguments>
Shared<Kind> make(const Group& parent, Arguments&&... arguments) {
    if constexpr (requires(Kind & object) { object.build(std::forward<Arguments>(arguments)...); }) {
        Shared<Kind> object = std::make_shared<Kind>();
        attach(parent, object);
        object->build(std::forward<Arguments>(arguments)...);
        return object;
    } else {
        Shared<Kind> object = std::make_shared<Kind>(std::forward<Arguments>(arguments)...);
        attach(parent, object);
        return object;
    }
}

Group newGroup(const Group& parent = {}, Point position = {},
               std::source_location madeAt = std::source_location::current());
Image newImage(const Group& parent, const Frame& frame, Point position = {});
/// A missing file is a fault, and gives an image that draws nothing.
Image newImage(const Group& parent, std::string_view path, Point position = {});
Image newImageRect(const Group& parent, std::string_view path, Size size, Point position = {});

/// Whether the handle holds an object that is not removed.
bool exists(const Object& object);

/// Removes the object, if there is one.
void remove(const Object& object);

/// Calls `visit` for every object under `root` that is not a group, or for `root` itself when it is none.
void forEachLeaf(const Object& root, const std::function<void(DisplayObject&)>& visit);

}  // namespace display
