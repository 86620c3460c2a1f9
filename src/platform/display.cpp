/*
 * Keeps the tree of things to draw. A group holds handles to its children, and an object finds its
 * place by multiplying matrices along its chain of parents. Insertion first detaches the child
 * from its old group, and both steps pass the child's jpg and bar totals up the ancestors, so
 * parent_, children_ and the totals have to change together. Removal is final: removal listeners
 * run, then release, then the children go, then the parent lets go, and a removed object takes no
 * new listeners and cannot be inserted again.
 */
#include "platform/display.h"

#include <algorithm>

#include "base/fault.h"
#include "platform/canvas.h"
#include "platform/inspect.h"
#include "platform/layers.h"

Owner::Owner(display::DisplayObject* object) : isSet_(object != nullptr) {
    // Throws for an object still in its constructor, whose timers would otherwise silently never run.
    if (object) object_ = object->shared_from_this();
}

bool Owner::isAlive() const {
    // An owner made from null counts as alive for good. isSet_ tells it apart from one whose
    // object has been destroyed, since object_ locks to nothing in both cases.
    if (!isSet_) return true;
    const auto object = object_.lock();
    return object && !object->isRemoved();
}

namespace display {
namespace {

// Falls in the destructor, so it includes removed objects that a handle still holds; madeObjects
// only grows.
std::size_t objectCount = 0;
std::size_t madeObjects = 0;
// One sequence serves all objects and kinds of listener. The first id is 1, which leaves 0 to mean
// that a listener was refused.
ListenerId lastListenerId = 0;

template <class Function>
struct Listener {
    ListenerId id;
    /// Shared, so that a listener may remove itself, or its object, while it runs.
    std::shared_ptr<Function> function;
};

template <class Function>
ListenerId add(std::vector<Listener<Function>>& listeners, Function function) {
    listeners.push_back({++lastListenerId, std::make_shared<Function>(std::move(function))});
    return lastListenerId;
}

template <class Listeners>
bool holds(const Listeners& listeners, ListenerId id) {
    return std::ranges::any_of(listeners, [=](const auto& listener) { return listener.id == id; });
}

/// Every listener of the object hears the event, also after one has taken it.
template <class Listeners, class Event>
bool dispatch(const Listeners& listeners, const Event& event) {
    bool isTaken = false;
    // Walks a copy, because a listener may add or remove others. Those added meanwhile wait for
    // the next event, and the check against the live list skips those removed.
    for (const auto& listener : Listeners(listeners)) {
        if (!holds(listeners, listener.id)) continue;
        // Stands when the listener fails before giving an answer, so the event then counts as
        // taken.
        bool takes = true;
        fault::guard("input", [&] { takes = (*listener.function)(event); });
        isTaken |= takes;
    }
    return isTaken;
}

// Anchors are shares of the bounds: with xMin -10, xMax 30 and anchorX 0.5 the anchor lies at x =
// 10. Without bounds it is the origin.
Point anchorIn(const std::optional<Bounds>& bounds, const DisplayObject& object) {
    if (!bounds) return {};
    return {bounds->xMin + bounds->width() * object.anchorX, bounds->yMin + bounds->height() * object.anchorY};
}

}  // namespace

/// What most objects do without.
struct DisplayObject::Extras {
    std::vector<Listener<std::function<bool(const TouchEvent&)>>> touch;
    std::vector<Listener<std::function<bool(const TapEvent&)>>> tap;
    std::vector<Listener<std::function<void()>>> removal;
    std::optional<Frame> mask;
};

DisplayObject::DisplayObject() {
    ++objectCount;
    ++madeObjects;
}

DisplayObject::~DisplayObject() {
    --objectCount;
}

std::size_t DisplayObject::liveCount() {
    return objectCount;
}

}  // namespace display

std::size_t inspect::objectsMade() {
    return display::madeObjects;
}

namespace display {

// Creates the extras on first use. Code that only reads tests extras_ itself, so that asking a
// plain object does not allocate them.
DisplayObject::Extras& DisplayObject::extras() {
    if (!extras_) extras_ = std::make_unique<Extras>();
    return *extras_;
}

void DisplayObject::setPosition(double newX, double newY) {
    x = newX;
    y = newY;
}

void DisplayObject::setScale(double horizontal, double vertical) {
    xScale = horizontal;
    yScale = vertical;
}

void DisplayObject::setAnchor(double horizontal, double vertical) {
    anchorX = horizontal;
    anchorY = vertical;
}

double DisplayObject::width() const {
    return localBounds().value_or(Bounds{}).width();
}

double DisplayObject::height() const {
    return localBounds().value_or(Bounds{}).height();
}

void DisplayObject::setSize(Size) {}

Point DisplayObject::anchorPoint() const {
    return anchorIn(localBounds(), *this);
}

// Shifts the matrix so that the anchor, not the local origin, lands on x and y. At (100, 50) with
// scale 2, no rotation and anchor (10, 0), the origin goes to (80, 50), and the anchor to 80 + 2 *
// 10 = 100.
Matrix DisplayObject::placedAt(Point anchor) const {
    Matrix matrix = Matrix::placing({x, y}, xScale, yScale, rotation);
    const Point origin = matrix.apply(anchor * -1);
    matrix.tx = origin.x;
    matrix.ty = origin.y;
    return matrix;
}

Matrix DisplayObject::localMatrix() const {
    return placedAt(anchorPoint());
}

Matrix DisplayObject::contentMatrix() const {
    return parent_ ? parent_->contentMatrix() * localMatrix() : localMatrix();
}

// Gives nothing for an object without bounds, such as an empty group without a clip, so that it
// does not stretch the bounds of the group around it.
std::optional<Bounds> DisplayObject::boundsUnder(const Matrix& outer) const {
    const auto bounds = localBounds();
    if (!bounds) return std::nullopt;
    // An anchored group would measure its children a second time, and so double the work at every depth.
    const GroupObject* group = asGroup();
    const Point anchor = group && group->anchorChildren ? anchorIn(bounds, *this) : anchorPoint();
    return (outer * placedAt(anchor)).apply(*bounds);
}

// An object without bounds is reported as an empty box at its position.
Bounds DisplayObject::contentBounds() const {
    const Matrix outer = parent_ ? parent_->contentMatrix() : Matrix{};
    return boundsUnder(outer).value_or(outer.apply(Bounds{x, y, x, y}));
}

Bounds DisplayObject::boundsInParent() const {
    return boundsUnder({}).value_or(Bounds{x, y, x, y});
}

Point DisplayObject::localToContent(Point local) const {
    return contentMatrix().apply(local);
}

Point DisplayObject::contentToLocal(Point onScreen) const {
    return contentMatrix().inverse().apply(onScreen);
}

bool DisplayObject::containsLocal(Point point) const {
    const auto bounds = localBounds();
    return bounds && bounds->contains(point);
}

void DisplayObject::setMask(Frame frame) {
    // A frame without a texture is ignored and leaves an earlier mask in place.
    if (frame.texture) extras().mask = std::move(frame);
}

const Frame* DisplayObject::mask() const {
    return extras_ && extras_->mask ? &*extras_->mask : nullptr;
}

Matrix DisplayObject::maskMatrix() const {
    return Matrix::placing({maskX, maskY}, maskScaleX, maskScaleY, maskRotation);
}

Group DisplayObject::parent() const {
    return parent_;
}

// Adds the change to this object and each ancestor, so that every group holds the total of its
// whole subtree. A change of zero ends the walk at once.
void DisplayObject::countJpgs(int change) {
    for (DisplayObject* object = this; object && change; object = object->parent_) object->jpgsInside_ += change;
}

void DisplayObject::countBars(int change) {
    for (DisplayObject* object = this; object && change; object = object->parent_) object->barsInside_ += change;
}

void DisplayObject::toFront() {
    if (parent_) parent_->insert(this);
}

void DisplayObject::toBack() {
    if (parent_) parent_->insertAt(0, this);
}

bool DisplayObject::isShown() const {
    return !isRemoved_ && isVisible && (!parent_ || parent_->isShown());
}

void DisplayObject::removeSelf() {
    // The flag is set before anything else runs, so a listener that removes the object again
    // returns here, and one that tries to insert it elsewhere is refused.
    if (std::exchange(isRemoved_, true)) return;
    // The parent's handle may be the last one, and detach drops it while this method still has
    // work to do.
    const Object held = this;
    if (extras_) {
        // Newest first, so that a widget's callbacks, which register first, still work in the others.
        const auto listeners = std::exchange(extras_->removal, {});
        for (auto it = listeners.rbegin(); it != listeners.rend(); ++it) fault::guard("removal", *it->function);
    }
    fault::guard("removal", [this] { release(); });
    if (asGroup()) static_cast<GroupObject*>(this)->removeChildren();
    if (parent_) parent_->detach(*this);
    // Emptied but not freed: a dispatch under way still refers to these lists and must find its
    // ids gone. This also drops the handles that listeners captured, which could keep the object
    // alive in a circle.
    if (extras_) std::exchange(*extras_, {});
}

ListenerId DisplayObject::addTouchListener(std::function<bool(const TouchEvent&)> listener) {
    return isRemoved_ || !listener ? 0 : add(extras().touch, std::move(listener));
}

ListenerId DisplayObject::addTapListener(std::function<bool(const TapEvent&)> listener) {
    return isRemoved_ || !listener ? 0 : add(extras().tap, std::move(listener));
}

ListenerId DisplayObject::onRemove(std::function<void()> listener) {
    return isRemoved_ || !listener ? 0 : add(extras().removal, std::move(listener));
}

void DisplayObject::swallowInput() {
    onTouch([] {});
    onTap([] {});
}

bool DisplayObject::hasTouchListener() const {
    return extras_ && !extras_->touch.empty();
}

bool DisplayObject::hasTapListener() const {
    return extras_ && !extras_->tap.empty();
}

bool DisplayObject::dispatchTouch(TouchEvent event) {
    // The event is this method's own copy, so the caller's keeps its target.
    event.target = this;
    return extras_ && dispatch(extras_->touch, event);
}

bool DisplayObject::dispatchTap(TapEvent event) {
    event.target = this;
    return extras_ && dispatch(extras_->tap, event);
}

GroupObject::~GroupObject() {
    // Children held elsewhere outlive the group. They are not removed, only cut loose, so that
    // none points to a destroyed parent.
    for (const auto& child : children_) child->parent_ = nullptr;
}

void GroupObject::insert(const Object& child) {
    insertAt(children_.size(), child);
}

void GroupObject::insertAt(std::size_t index, const Object& child) {
    // `child` may be a handle that the removal from its old parent lets go of.
    const Object held = child;
    if (held->isRemoved()) return;
    // A removed group will not remove its children again, so a latecomer is removed at once.
    if (isRemoved()) return held->removeSelf();
    // Starts at the group itself. A circle of parents would make walks such as contentMatrix
    // endless.
    for (const DisplayObject* ancestor = this; ancestor; ancestor = ancestor->parent_) {
        if (ancestor == held.get()) return fault::record("a group was inserted into itself");
    }
    if (held->parent_) held->parent_->detach(*held);
    // The index may have been taken before the child left this same group: moving one of three to
    // the front passes 3, but only two remain, so it is held to 2.
    children_.insert(children_.begin() + std::min(index, children_.size()), held);
    held->parent_ = this;
    countJpgs(held->jpgsInside_);
    countBars(held->barsInside_);
}

void GroupObject::detach(DisplayObject& child) {
    child.parent_ = nullptr;
    countJpgs(-child.jpgsInside_);
    countBars(-child.barsInside_);
    // Searched from the end, where removeChildren takes its next child, so clearing a large group
    // finds each one quickly.
    const auto found =
        std::find_if(children_.rbegin(), children_.rend(), [&](const Object& other) { return other.get() == &child; });
    if (found != children_.rend()) children_.erase(std::next(found).base());
}

void GroupObject::removeChildren() {
    // Copied, since each removal erases from children_.
    const auto children = children_;
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        // A sibling's removal listener may have rescued it.
        if ((*it)->parent_ == this) (*it)->removeSelf();
    }
}

Object GroupObject::child(int index) const {
    // Widened before the addition, so that the largest int does not overflow.
    return nth(children_, index + 1LL);
}

void GroupObject::setSize(Size size) {
    const Bounds bounds = localBounds().value_or(Bounds{});
    // Local bounds leave out the group's own scale, so the new scale replaces the old: 50 units
    // made 100 wide gives 2, whatever it was before. A side without extent keeps its scale.
    if (bounds.width() > 0) xScale = size.width / bounds.width();
    if (bounds.height() > 0) yScale = size.height / bounds.height();
}

std::optional<Bounds> GroupObject::localBounds() const {
    // A clip stands for the group's bounds whatever the children cover, even when there are none.
    if (clip) return clip;
    std::optional<Bounds> all;
    for (const auto& child : children_) {
        if (const auto bounds = child->boundsUnder({})) all = all ? all->united(*bounds) : *bounds;
    }
    return all;
}

Point GroupObject::anchorPoint() const {
    // Unless its children are anchored, a group is placed by its origin, so adding a child does
    // not shift the others.
    return anchorChildren ? DisplayObject::anchorPoint() : Point{};
}

namespace {

bool isJpg(const Frame& frame) {
    return frame.texture && frame.texture->path().ends_with(".jpg");
}

bool isBar(const Frame& frame) {
    return frame.texture && frame.solidRows[1] > frame.solidRows[0];
}

}  // namespace

ImageObject::ImageObject(Frame frame) : size_(frame.size), frame_(std::move(frame)) {
    // No parent is set yet, so this counts in the image alone; insertion passes it on to the
    // ancestors.
    countJpgs(isJpg(frame_));
    countBars(isBar(frame_));
}

void ImageObject::setFrame(const Frame& frame) {
    // Has to run while frame_ is still the old frame. Replacing a jpg with another kind gives 0 -
    // 1 = -1, and jpg for jpg gives 0.
    countJpgs(isJpg(frame) - isJpg(frame_));
    countBars(isBar(frame) - isBar(frame_));
    frame_ = frame;
    size_ = frame.size;
}

void ImageObject::draw(Canvas& canvas) const {
    canvas.drawFrame(frame_, Bounds::centred(size_), fill);
}

void attach(const Group& parent, const Object& object) {
    (parent ? parent : stage())->insert(object);
}

Group newGroup(const Group& parent, Point position, std::source_location madeAt) {
    auto group = make<GroupObject>(parent);
    group->madeAt_ = madeAt;
    group->setPosition(position);
    return group;
}

Image newImage(const Group& parent, const Frame& frame, Point position) {
    auto image = make<ImageObject>(parent, frame);
    image->setPosition(position);
    return image;
}

Image newImage(const Group& parent, std::string_view path, Point position) {
    return newImage(parent, Frame::ofFile(path), position);
}

Image newImageRect(const Group& parent, std::string_view path, Size size, Point position) {
    auto image = newImage(parent, path, position);
    image->setSize(size);
    return image;
}

bool exists(const Object& object) {
    return object && !object->isRemoved();
}

void remove(const Object& object) {
    if (object) object->removeSelf();
}

void forEachLeaf(const Object& root, const std::function<void(DisplayObject&)>& visit) {
    const GroupObject* group = root->asGroup();
    if (!group) return visit(*root);
    // Copied, so that a visit may remove or move objects without disturbing the loop. Groups
    // themselves are not visited, so an empty one yields nothing.
    for (const auto& child : std::vector(group->children())) forEachLeaf(child, visit);
}

}  // namespace display
