/*
 * Plays sequences of frames by elapsed time. `play` puts a sprite on a shared list of weak
 * references, and `advanceAll` rebuilds that list on each call from the sprites that still play.
 * `advance` derives the frame from the total time played, so a long gap skips frames and does not
 * slow the sequence.
 */
#include "platform/sprite.h"

#include "base/fault.h"
#include "platform/engine.h"

namespace display {
namespace {

std::vector<std::weak_ptr<DisplayObject>> playing;

}  // namespace

SpriteObject::SpriteObject(Sequences sequences) : ImageObject({}), sequences_(std::move(sequences)) {
    setSequence();
}

// A null or empty list gives a sequence without frames, so callers need no check of their own.
const Sequence& SpriteObject::current() const {
    static const Sequence none;
    return sequences_ && sequence_ < sequences_->size() ? (*sequences_)[sequence_] : none;
}

const std::string& SpriteObject::sequence() const {
    return current().name;
}

int SpriteObject::numFrames() const {
    return static_cast<int>(current().frames.size());
}

Millis SpriteObject::frameTime() const {
    return current().time > 0ms && numFrames() > 0 ? current().time / numFrames() : engine::frameTime;
}

void SpriteObject::show(int index) {
    shown_ = index;
    if (index < numFrames()) setFrame(current().frames[index]);
}

void SpriteObject::setSequence(std::string_view name) {
    if (!name.empty() && sequences_) {
        const auto found = std::ranges::find(*sequences_, name, &Sequence::name);
        if (found == sequences_->end()) return fault::record("no sprite sequence " + std::string(name));
        sequence_ = found - sequences_->begin();
    }
    isPlaying_ = hasBegun_ = false;
    showFrame(1);
}

void SpriteObject::showFrame(int number) {
    show(std::clamp(number, 1, std::max(1, numFrames())) - 1);
    // The clock moves to the start of the shown frame, so that `play` goes on from there: frame 3
    // at 100 ms a frame sets 200 ms.
    played_ = frameTime() * shown_;
    hasEnded_ = false;
}

void SpriteObject::play() {
    if (hasEnded_) setSequence();
    isPlaying_ = true;
    // A second entry in the list would advance the sprite twice in a frame.
    if (!std::exchange(isListed_, true)) playing.push_back(weak_from_this());
}

void SpriteObject::advance(Millis elapsed) {
    if (!std::exchange(hasBegun_, true)) onEvent(SpritePhase::began);
    // The handler of `began` may have paused or removed the sprite.
    if (!isPlaying_ || isRemoved()) return;

    // The small addition counts a quotient such as 2.9999999, left by rounding, as step 3.
    const auto stepsPlayed = [this] { return static_cast<std::int64_t>(played_ / frameTime() + 1e-6); };
    const std::int64_t before = stepsPlayed();
    played_ += elapsed * std::max(timeScale, 0.0);
    const std::int64_t step = stepsPlayed();
    if (step == before) return;

    const int last = std::max(0, numFrames() - 1);
    // Four bouncing frames make a pass of 6 steps, showing indices 0, 1, 2, 3, 2, 1. The minimum
    // of 1 prevents a remainder by zero when a bouncing sequence has a single frame.
    const int passLength = std::max(1, current().bounces ? 2 * last : last + 1);
    if (current().loopCount > 0 && step / passLength >= current().loopCount) {
        show(current().bounces ? 0 : last);
        isPlaying_ = false;
        hasEnded_ = true;
        onEvent(SpritePhase::ended);
        onEnd();
        return;
    }
    const int place = static_cast<int>(step % passLength);
    show(place <= last ? place : passLength - place);
    onEvent(step / passLength > before / passLength ? SpritePhase::loop : SpritePhase::next);
}

void SpriteObject::advanceAll(Millis elapsed) {
    // The list is taken out before the walk, because handlers may call `play`, which appends to
    // `playing`. A sprite added that way first advances on the next call.
    for (const auto& listed : std::exchange(playing, {})) {
        const auto sprite = std::static_pointer_cast<SpriteObject>(listed.lock());
        if (!sprite) continue;
        sprite->isListed_ = sprite->isPlaying_ && !sprite->isRemoved();
        if (!sprite->isListed_) continue;
        playing.push_back(listed);
        fault::guard("sprite", [&] { sprite->advance(elapsed); });
    }
}

Sprite newSprite(const Group& parent, Sequences sequences, Point position) {
    auto sprite = make<SpriteObject>(parent, std::move(sequences));
    sprite->setPosition(position);
    return sprite;
}

}  // namespace display
