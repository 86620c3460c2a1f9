/*
 * Shows a moving skeleton as a group of images, with one `Piece` for each slot, in the order of
 * the slots. `advance` first poses the skeleton and then copies every slot's pose to its piece.
 * The pieces are made on the first pass and reused from then on, hidden while their slot shows
 * nothing.
 */
#include "platform/skeleton/skeletonObject.h"

#include "base/fault.h"
#include "platform/canvas.h"

namespace display {

/// Placed by a matrix, because a bone that turns within a squashed one shears its picture.
struct SkeletonObject::Piece : ImageObject {
    std::string attachment;
    Matrix placement;

    Piece() : ImageObject(Frame{}) {}

    std::optional<Bounds> localBounds() const override { return placement.apply(Bounds::centred(frame().size)); }
    void draw(Canvas& canvas) const override { canvas.drawFrame(frame(), placement, fill); }

protected:
    Point anchorPoint() const override { return {}; }
};

// `pieces_` takes its length from `skeleton_`, which must therefore stay declared before it. Its
// pointers are null until `showSlot` fills them.
SkeletonObject::SkeletonObject(skeleton::Data data, FrameSource frameSource)
    : skeleton_(std::move(data)), frameSource_(std::move(frameSource)), pieces_(skeleton_.slots().size()) {}

void SkeletonObject::setAnimation(int track, const std::string& name, bool loop) {
    if (!skeleton_.setAnimation(track, name, loop)) fault::record("the skeleton has no animation called " + name);
}

void SkeletonObject::changeAttachment(std::string_view slotName, const std::string& attachmentName) {
    const auto slot = skeleton_.data().findSlot(slotName);
    // This is a copy, so the edits below reach the skeleton only through `setAttachment`.
    auto attachment = slot ? skeleton_.slots()[*slot].attachment : std::nullopt;
    if (!attachment) return;
    const Size natural = frameSource_(attachment->name).size;
    // A size of 0 would follow the new picture, so the present size is fixed before the name
    // changes: a picture 64 wide that gives way to one of 128 is still drawn 64 wide.
    if (attachment->width <= 0) attachment->width = natural.width;
    if (attachment->height <= 0) attachment->height = natural.height;
    attachment->name = attachmentName;
    skeleton_.setAttachment(*slot, *attachment);
}

void SkeletonObject::advance(Millis elapsed) {
    skeleton_.advance(elapsed / 1s);
    for (std::size_t slot = 0; slot < pieces_.size(); ++slot) showSlot(slot);
}

void SkeletonObject::showSlot(std::size_t slot) {
    const auto& [attachment, world, slotAlpha] = skeleton_.slots()[slot];
    // Every slot has its image from the first, so that the drawing order never needs mending.
    if (!pieces_[slot]) pieces_[slot] = make<Piece>(this);
    Piece& piece = *pieces_[slot];
    piece.isVisible = attachment.has_value();
    if (!attachment) return;

    // The frame source is asked only when the name changes, not on every frame.
    if (piece.attachment != attachment->name) piece.setFrame(frameSource_(attachment->name));
    piece.attachment = attachment->name;
    // An attachment 50 wide on an image of 100 gives 0.5. A size of 0 on either side gives 1,
    // which also avoids a division by zero.
    const auto stretch = [](double wanted, double natural) { return wanted > 0 && natural > 0 ? wanted / natural : 1; };
    const Size natural = piece.frame().size;
    piece.placement = world * Matrix::placing({}, stretch(attachment->width, natural.width),
                                              stretch(attachment->height, natural.height));
    const skeleton::Slot& setup = skeleton_.data().slots[slot];
    piece.alpha = slotAlpha;
    piece.fill = {setup.color[0], setup.color[1], setup.color[2]};
    piece.blendMode = setup.additive ? BlendMode::add : BlendMode::normal;
}

}  // namespace display
