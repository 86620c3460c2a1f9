#pragma once

#include "platform/sprite.h"
#include "ui/media/spriteCatalogue.h"

namespace sprNewMod {

struct Options {
    std::string sequence = "all";
    /// These two replace the catalogue's values in every sequence of this one sprite. A loop count of 0 is for ever.
    std::optional<Millis> time;
    std::optional<int> loopCount;
    bool removeAtEnd = true;
};

class AnimationObject : public display::SpriteObject {
public:
    /// Called whenever a sequence ends, before the sprite removes itself. Use it rather than `onEnd`.
    display::Callback<void()> listener{this};

    AnimationObject(display::Sequences sequences, bool removeAtEnd);
};

}  // namespace sprNewMod

using SpriteAnimation = Shared<sprNewMod::AnimationObject>;

namespace sprNewMod {

/// Not yet playing. A name that the catalogue lacks, such as "ach_12_", is an animated text of the sheet text2.
SpriteAnimation createSprite(const Group& parent, std::string_view name, Point position = {},
                             const Options& options = {});
SpriteAnimation createPetSprite(const Group& parent, int petTypeId, Point position = {}, const Options& options = {});

/// `createSprite`, already playing.
SpriteAnimation playSprite(const Group& parent, std::string_view name, Point position = {},
                           const Options& options = {});

}  // namespace sprNewMod
