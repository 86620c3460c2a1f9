#pragma once

#include "platform/display.h"
#include "platform/skeleton/skeleton.h"

namespace display {

/// A group that holds one image for each attachment that its skeleton shows. It is empty until the first `advance`.
class SkeletonObject : public GroupObject {
public:
    /// Gives the picture for an attachment's name.
    using FrameSource = std::function<Frame(const std::string& name)>;

    SkeletonObject(skeleton::Data data, FrameSource frameSource);

    /// Shows at the next `advance`. An unknown name is a fault.
    void setAnimation(int track, const std::string& name, bool loop);
    /// From the next `advance`, the slot shows another picture in the place and at the size of its present one.
    /// Nothing happens when there is no such slot or it shows nothing.
    void changeAttachment(std::string_view slotName, const std::string& attachmentName);
    void advance(Millis elapsed);

private:
    struct Piece;

    void showSlot(std::size_t slot);

    skeleton::Skeleton skeleton_;
    FrameSource frameSource_;
    std::vector<Shared<Piece>> pieces_;
};

}  // namespace display
