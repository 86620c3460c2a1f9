/*
 * Turns the JSON text of a skeleton into `Data`, replacing the names of bones and slots by
 * indices. Bones are read first, then slots, then animations, because each stage looks names up in
 * the lists built before it. A wrong name or a bad timeline does not stop the reading: it clears a
 * flag that the whole `Reader` shares, and the result is dropped at the end.
 */
#include "platform/skeleton/skeletonData.h"

#include <algorithm>

#include "base/json.h"
#include "base/record.h"

namespace skeleton {

RECORD(Transform, x, y, rotation, scaleX, scaleY)

namespace {

const std::map<std::string, Property> properties = {
    {"x", Property::x},
    {"y", Property::y},
    {"rotation", Property::rotation},
    {"scaleX", Property::scaleX},
    {"scaleY", Property::scaleY},
    {"scale", Property::scale},
    {"alpha", Property::alpha},
    {"attachment", Property::attachment},
};

template <class Named>
std::optional<std::size_t> indexOf(const std::vector<Named>& list, std::string_view name) {
    const auto found = std::ranges::find(list, name, &Named::name);
    if (found == list.end()) return std::nullopt;
    return found - list.begin();
}

class Reader {
public:
    explicit Reader(double scale) : scale_(scale) {}

    std::optional<Data> read(const Value& file) {
        for (const Value& bone : file["bones"].items()) data_.bones.push_back(readBone(bone));
        for (const Value& slot : file["slots"].items()) data_.slots.push_back(readSlot(slot));
        for (const auto& [name, animation] : file["animations"].fields()) {
            data_.animations[name] = readAnimation(animation);
        }
        if (!valid_ || data_.bones.empty()) return std::nullopt;
        // The move empties the reader, so a `Reader` serves for one file only.
        return std::move(data_);
    }

private:
    // An unknown name yields 0, so that reading can go on. The cleared flag keeps that made-up
    // index from reaching a caller.
    template <class Named>
    std::size_t require(const std::vector<Named>& list, const Value& name) {
        const auto index = indexOf(list, name.asText());
        valid_ = valid_ && index;
        return index.value_or(0);
    }

    Transform readTransform(const Value& value) const {
        auto transform = record::read<Transform>(value);
        transform.x *= scale_;
        transform.y *= scale_;
        return transform;
    }

    // The bone is not yet in `data_.bones` while its parent is looked up, so a bone that names
    // itself or a later one makes the file invalid. This is what keeps parents ahead of their
    // children.
    Bone readBone(const Value& value) {
        Bone bone{.name = value["name"].asText(), .setup = readTransform(value)};
        if (value.has("parent")) bone.parent = require(data_.bones, value["parent"]);
        return bone;
    }

    // The picture's own scale shrinks along with its offset: at a scale of 0.5, x 40 and scaleX 1
    // become 20 and 0.5. Width and height stay as written, or they would be scaled twice. Bones
    // keep their scaleX, since they go through `readTransform` alone.
    Attachment readAttachment(const std::string& name, const Value& value) const {
        Attachment attachment{name, readTransform(value), value["width"].asNumber(), value["height"].asNumber()};
        attachment.place.scaleX *= scale_;
        attachment.place.scaleY *= scale_;
        return attachment;
    }

    Slot readSlot(const Value& value) {
        Slot slot{.name = value["name"].asText(),
                  .bone = require(data_.bones, value["bone"]),
                  .attachment = value["attachment"].asText(),
                  .additive = value["blend"].asText() == "add"};
        record::merge(slot.color, value["color"]);
        if (!slot.attachment.empty()) slot.attachments[slot.attachment] = readAttachment(slot.attachment, value);
        // An entry here with the name of the setup attachment replaces the one read from the
        // slot's own fields.
        for (const auto& [name, other] : value["others"].fields()) slot.attachments[name] = readAttachment(name, other);
        return slot;
    }

    Timeline readTimeline(const Value& value, Property property, const Value& keys) {
        const bool ofSlot = property == Property::alpha || property == Property::attachment;
        // Only offsets are lengths. At a scale of 0.5 the key [0.2, 30] gives 15 for x but still
        // 30 for rotation.
        const double unit = property == Property::x || property == Property::y ? scale_ : 1;
        Timeline timeline{.property = property,
                          .target = ofSlot ? require(data_.slots, value["slot"]) : require(data_.bones, value["bone"]),
                          .smooth = value["smooth"].asBool(),
                          .shift = value["shift"].asNumber()};
        for (const Value& key : keys.items()) {
            timeline.keys.push_back({key.at(0).asNumber(), unit * key.at(1).asNumber(), key.at(1).asText()});
        }
        // Equal times pass, so 0, 0.5, 0.5, 1 is in order.
        valid_ = valid_ && !timeline.keys.empty() && std::ranges::is_sorted(timeline.keys, {}, &Key::time);
        return timeline;
    }

    Animation readAnimation(const Value& value) {
        Animation animation{.duration = value["duration"].asNumber()};
        valid_ = valid_ && animation.duration > 0;
        for (const Value& entry : value["timelines"].items()) {
            // One entry may animate several properties: with both "x" and "y" it gives two
            // timelines, which share its target, `smooth` and `shift`.
            for (const auto& [name, property] : properties) {
                if (entry.has(name)) animation.timelines.push_back(readTimeline(entry, property, entry[name]));
            }
        }
        return animation;
    }

    double scale_;
    Data data_;
    bool valid_ = true;
};

}  // namespace

std::optional<std::size_t> Data::findSlot(std::string_view name) const {
    return indexOf(slots, name);
}

std::optional<Data> read(std::string_view jsonText, double scale) {
    const auto file = json::decode(jsonText);
    return file ? Reader(scale).read(*file) : std::nullopt;
}

}  // namespace skeleton
