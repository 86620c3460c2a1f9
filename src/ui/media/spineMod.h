#pragma once

#include "platform/skeleton/skeletonObject.h"
#include "platform/timer.h"

namespace spineMod {

struct Options {
    /// The file is config/spine/NAME.json; without a name, `jsonPath`.
    std::string jsonName;
    std::string jsonPath;
    /// The sheet of the pack "spine" that holds the pictures.
    int packIndex = 1;
    /// When given, the pictures are loose files instead: this prefix, the attachment's name and ".png".
    std::string imgResPath;
    double scale = 1;
};

class AnimationObject : public display::SkeletonObject {
public:
    using SkeletonObject::SkeletonObject;

    /// Moves every frame until `removeAnimation`, `clean` or its removal.
    void play();
    void removeAnimation();
    /// Draws the present pose without moving on.
    void show() { advance(0ms); }

private:
    timer::Handle step_;
};

}  // namespace spineMod

using SkeletalAnimation = Shared<spineMod::AnimationObject>;

namespace spineMod {

/// Neither drawn nor running yet. A file that cannot be read is a fault, and gives a skeleton that shows nothing.
SkeletalAnimation create(const Group& parent, const Options& options, Point position = {});

/// One of the game's own skeletons (pictures in sheet 2), already looping its animation "animation".
SkeletalAnimation playLooping(const Group& parent, std::string jsonName, Point position = {});

/// Freezes every running skeleton.
void clean();

}  // namespace spineMod
