/*
 * Ties a particle simulation to the display: a timer advances it each frame, and `draw` paints one
 * shared frame per particle, scaled, turned and tinted by how far the particle is through its
 * life. `build` has to run first, since it fills `system_`.
 */
#include "platform/particles/emitter.h"

#include "platform/canvas.h"
#include "platform/timer.h"

namespace display {

void EmitterObject::build(particles::Parameters parameters) {
    frame_ = Frame::ofFile(parameters.texture);
    blendMode = parameters.additive ? BlendMode::add : BlendMode::normal;
    system_.emplace(std::move(parameters));
    timer::everyFrame(this, [this](Millis elapsed) {
        // While hidden, the simulation stands still, its duration included.
        if (isShown()) system_->advance(elapsed / 1s);
    });
}

std::optional<Bounds> EmitterObject::localBounds() const {
    return Bounds{};
}

void EmitterObject::draw(Canvas& canvas) const {
    // The width divides below: size 32 on a frame 64 wide gives scale 0.5.
    if (frame_.size.width <= 0) return;
    for (const particles::Particle& particle : system_->particles()) {
        const double progress = particle.progress();
        const double scale = particle.size.at(progress) / frame_.size.width;
        const auto& [red, green, blue, opacity] = particle.color;
        canvas.drawFrame(frame_,
                         Matrix::placing({particle.x, particle.y}, scale, scale, particle.rotation.at(progress)),
                         {red.at(progress), green.at(progress), blue.at(progress), opacity.at(progress)});
    }
}

}  // namespace display
