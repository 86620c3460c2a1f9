#pragma once

#include "platform/display.h"
#include "platform/particles/particleSystem.h"

namespace display {

/// Emits from the moment it exists. Its particles move, scale and mirror with it; it has no size and takes no touches.
class EmitterObject : public DisplayObject {
public:
    void build(particles::Parameters parameters);

    const particles::System& system() const { return *system_; }

    std::optional<Bounds> localBounds() const override;
    bool containsLocal(Point) const override { return false; }
    void draw(Canvas& canvas) const override;

private:
    std::optional<particles::System> system_;
    Frame frame_;
};

}  // namespace display

using Emitter = Shared<display::EmitterObject>;
