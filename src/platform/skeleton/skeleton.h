#pragma once

#include "platform/geometry.h"
#include "platform/skeleton/skeletonData.h"

namespace skeleton {

/// One skeleton in motion. It draws nothing: `display::SkeletonObject` does.
class Skeleton {
public:
    struct SlotPose {
        std::optional<Attachment> attachment;
        /// Of the attachment, relative to the skeleton.
        Matrix world;
        double alpha = 1;
    };

    /// Starts in the setup pose.
    explicit Skeleton(Data data);

    /// Higher tracks are applied later. False when there is no animation of that name.
    bool setAnimation(int track, const std::string& name, bool loop);
    /// Moves the tracks on, and poses the bones and slots.
    void advance(double seconds);
    /// Shows the attachment in the slot, and adds it to the skin, where keys that name it will find it.
    void setAttachment(std::size_t slot, const Attachment& attachment);

    const Data& data() const { return data_; }
    /// In the order of `data().slots`.
    const std::vector<SlotPose>& slots() const { return slots_; }

private:
    struct Track {
        std::string animation;
        bool loop = false;
        double time = 0;
    };

    void apply(const Timeline& timeline, double time);
    void showFromSkin(std::size_t slot, const std::string& name);
    void updateWorld();

    Data data_;
    std::map<int, Track> tracks_;
    std::vector<Transform> bones_;
    std::vector<SlotPose> slots_;
};

}  // namespace skeleton
