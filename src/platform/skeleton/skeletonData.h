#pragma once

#include <array>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// Skeletal animation: pictures hung on a tree of bones. config/spine/README.md describes the files.
namespace skeleton {

struct Transform {
    double x = 0, y = 0;
    /// Degrees, clockwise.
    double rotation = 0;
    double scaleX = 1, scaleY = 1;
};

struct Bone {
    std::string name;
    /// The index of an earlier bone.
    std::optional<std::size_t> parent;
    Transform setup;
};

/// A picture and its place on a bone. The name selects the image; a size of 0 keeps the image's own.
struct Attachment {
    std::string name;
    Transform place;
    double width = 0, height = 0;
};

struct Slot {
    std::string name;
    std::size_t bone = 0;
    /// What the slot shows in the setup pose; empty for nothing.
    std::string attachment;
    /// The slot's share of the default skin, by name.
    std::map<std::string, Attachment> attachments;
    /// Red, green, blue and alpha.
    std::array<double, 4> color{1, 1, 1, 1};
    bool additive = false;
};

enum class Property { x, y, rotation, scaleX, scaleY, scale, alpha, attachment };

struct Key {
    double time = 0;
    double value = 0;
    std::string attachment;
};

/// The keys of one property, in order of time, of a slot (alpha, attachment) or else of a bone.
struct Timeline {
    Property property = Property::x;
    std::size_t target = 0;
    std::vector<Key> keys;
    /// Whether the value slows down at each key.
    bool smooth = false;
    /// Seconds by which it runs ahead of the others, round the loop.
    double shift = 0;
};

struct Animation {
    double duration = 0;
    std::vector<Timeline> timelines;
};

struct Data {
    std::vector<Bone> bones;
    /// In drawing order, from the back.
    std::vector<Slot> slots;
    std::map<std::string, Animation> animations;

    std::optional<std::size_t> findSlot(std::string_view name) const;
};

/// Multiplies every length by `scale`. Nothing for a text that is malformed or names a bone or slot that it lacks.
std::optional<Data> read(std::string_view jsonText, double scale = 1);

}  // namespace skeleton
