/*
 * Poses a skeleton from its animations. Each advance() starts again from the setup pose, lets the
 * timelines of every track change it through apply(), and then has updateWorld() turn the bones
 * into matrices for the slots. Attachments are the exception: they carry over from one call to the
 * next until a key or setAttachment() changes them.
 */
#include "platform/skeleton/skeleton.h"

#include <algorithm>
#include <cmath>

namespace skeleton {
namespace {

// Needs at least one key, sorted by time. Outside the keys the nearest value holds. Between 0 at 0
// s and 10 at 2 s, the time 0.5 gives 2.5, or about 1.56 when smooth.
double valueAt(const Timeline& timeline, double time) {
    const auto next = std::ranges::upper_bound(timeline.keys, time, {}, &Key::time);
    if (next == timeline.keys.begin()) return next->value;
    const Key& last = *std::prev(next);
    if (next == timeline.keys.end()) return last.value;
    double share = (time - last.time) / (next->time - last.time);
    if (timeline.smooth) share = share * share * (3 - 2 * share);
    return std::lerp(last.value, next->value, share);
}

Matrix matrixOf(const Transform& transform) {
    return Matrix::placing({transform.x, transform.y}, transform.scaleX, transform.scaleY, transform.rotation);
}

}  // namespace

Skeleton::Skeleton(Data data) : data_(std::move(data)), bones_(data_.bones.size()), slots_(data_.slots.size()) {
    for (std::size_t slot = 0; slot < slots_.size(); ++slot) showFromSkin(slot, data_.slots[slot].attachment);
    // Gives the slots their world matrices before the first frame.
    advance(0);
}

bool Skeleton::setAnimation(int track, const std::string& name, bool loop) {
    // An unknown name leaves the track as it was, and advance() can rely on finding each track's
    // animation.
    if (!data_.animations.contains(name)) return false;
    tracks_[track] = {name, loop};
    return true;
}

void Skeleton::advance(double seconds) {
    // Timelines add to or multiply the pose, so without this reset their effect would pile up from
    // frame to frame. It also lets several tracks combine on one bone.
    for (std::size_t bone = 0; bone < bones_.size(); ++bone) bones_[bone] = data_.bones[bone].setup;
    for (std::size_t slot = 0; slot < slots_.size(); ++slot) slots_[slot].alpha = data_.slots[slot].color[3];
    for (auto& [number, track] : tracks_) {
        const Animation& animation = data_.animations.at(track.animation);
        track.time += seconds;
        for (const Timeline& timeline : animation.timelines) {
            const double time = track.time + timeline.shift;
            // A looping time wraps, so 5 s into a 2 s animation reads 1 s; otherwise the last
            // key's value holds after the end.
            apply(timeline, track.loop ? std::fmod(time, animation.duration) : time);
        }
    }
    updateWorld();
}

void Skeleton::setAttachment(std::size_t slot, const Attachment& attachment) {
    // Also stored in the slot's skin, so a later key with this name finds it. The slot's matrix
    // follows at the next advance().
    data_.slots.at(slot).attachments[attachment.name] = attachment;
    slots_.at(slot).attachment = attachment;
}

void Skeleton::apply(const Timeline& timeline, double time) {
    const std::size_t target = timeline.target;
    const double value = valueAt(timeline, time);
    switch (timeline.property) {
        case Property::x:
            bones_[target].x += value;
            break;
        case Property::y:
            bones_[target].y += value;
            break;
        case Property::rotation:
            bones_[target].rotation += value;
            break;
        case Property::scale:
            // Scales y here and falls through to scale x by the same value.
            bones_[target].scaleY *= value;
            [[fallthrough]];
        case Property::scaleX:
            bones_[target].scaleX *= value;
            break;
        case Property::scaleY:
            bones_[target].scaleY *= value;
            break;
        case Property::alpha:
            slots_[target].alpha *= value;
            break;
        case Property::attachment:
            // Attachments switch at a key and do not blend; before the first key the slot keeps
            // what it shows.
            if (const auto next = std::ranges::upper_bound(timeline.keys, time, {}, &Key::time);
                next != timeline.keys.begin()) {
                showFromSkin(target, std::prev(next)->attachment);
            }
            break;
    }
}

void Skeleton::showFromSkin(std::size_t slot, const std::string& name) {
    const auto& skin = data_.slots[slot].attachments;
    const auto found = skin.find(name);
    // A name the skin lacks empties the slot.
    slots_[slot].attachment = found == skin.end() ? std::nullopt : std::optional(found->second);
}

void Skeleton::updateWorld() {
    std::vector<Matrix> worlds;
    for (std::size_t bone = 0; bone < bones_.size(); ++bone) {
        const auto parent = data_.bones[bone].parent;
        // A parent has to come before its children in the data, since its matrix is read from
        // those already built.
        worlds.push_back((parent ? worlds[*parent] : Matrix{}) * matrixOf(bones_[bone]));
    }
    for (std::size_t slot = 0; slot < slots_.size(); ++slot) {
        SlotPose& pose = slots_[slot];
        if (pose.attachment) pose.world = worlds[data_.slots[slot].bone] * matrixOf(pose.attachment->place);
    }
}

}  // namespace skeleton
