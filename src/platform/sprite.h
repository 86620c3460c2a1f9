#pragma once

#include <string>
#include <vector>

#include "platform/display.h"

namespace display {

struct Sequence {
    std::string name;
    std::vector<Frame> frames;
    /// One pass through the frames; when 0, a frame lasts one frame of the screen.
    Millis time{};
    /// 0 is for ever.
    int loopCount = 0;
    /// Each pass runs forward and then back.
    bool bounces = false;
};

/// Shared by all the sprites of one animation.
using Sequences = std::shared_ptr<const std::vector<Sequence>>;

enum class SpritePhase { began, next, loop, ended };

/// It starts paused on the first frame of its first sequence.
class SpriteObject : public ImageObject {
public:
    double timeScale = 1;
    /// Either may remove the sprite.
    Callback<void(SpritePhase)> onEvent{this};
    Callback<void()> onEnd{this};

    explicit SpriteObject(Sequences sequences);

    /// Goes on from where it stands; from the start after it has ended.
    void play();
    void pause() { isPlaying_ = false; }
    bool isPlaying() const { return isPlaying_; }

    /// Pauses on the first frame of that sequence, or of the present one for no name. An unknown name is a fault.
    void setSequence(std::string_view name = {});
    const std::string& sequence() const;
    /// Frames count from 1.
    void showFrame(int number);
    int frameNumber() const { return shown_ + 1; }
    int numFrames() const;

    /// For the engine's frame.
    static void advanceAll(Millis elapsed);

private:
    const Sequence& current() const;
    Millis frameTime() const;
    void show(int index);
    void advance(Millis elapsed);

    Sequences sequences_;
    std::size_t sequence_ = 0;
    int shown_ = 0;
    Millis played_{};
    bool isPlaying_ = false;
    bool isListed_ = false;
    bool hasBegun_ = false;
    bool hasEnded_ = false;
};

}  // namespace display

using Sprite = Shared<display::SpriteObject>;

namespace display {

Sprite newSprite(const Group& parent, Sequences sequences, Point position = {});

}  // namespace display
