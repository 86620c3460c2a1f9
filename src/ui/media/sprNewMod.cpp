/*
 * Builds animated sprites from catalogue entries. A name is resolved to a set of sequences, which
 * `create` adapts to the options and gives to a new sprite. Catalogue sprites on screen share one
 * set per entry, while pets and animated texts get a set of their own on each call. Playing starts
 * only with `play`, which `playSprite` calls at once.
 */
#include "ui/media/sprNewMod.h"

#include "ui/media/sheet.h"

namespace sprNewMod {
namespace {

using SequenceList = std::vector<display::Sequence>;

display::Sequences loadSequences(const SpriteCfg& cfg) {
    // A cell size means that `source` is a picture file to cut into equal cells; otherwise it
    // names a sheet, and frames are found by prefix and number, such as "eagle" and 3 for
    // "eagle3".
    const bool isGrid = cfg.cell.width > 0;
    const auto cells = isGrid ? display::Frame::ofFile(cfg.source, display::Texture::Use::sheet).grid(cfg.cell)
                              : std::vector<display::Frame>{};
    SequenceList sequences;
    for (const SequenceCfg& data : cfg.sequenceData) {
        display::Sequence sequence{.name = data.name, .time = data.time, .loopCount = data.loopCount};
        for (const int number : data.numbers) {
            sequence.frames.push_back(isGrid ? nth(cells, number)
                                             : Sheet::named(cfg.source).frame(data.prefix + std::to_string(number)));
        }
        sequences.push_back(std::move(sequence));
    }
    return std::make_shared<const SequenceList>(std::move(sequences));
}

/// Shared by the sprites that show them, and built again once none does, so that their pictures can be freed.
display::Sequences sequencesOf(std::string_view name) {
    // Keyed by the entry's address, which is stable because the catalogue is built once and never
    // changed. The weak pointers do not keep the frames, and so the textures, alive.
    static std::map<const SpriteCfg*, std::weak_ptr<const SequenceList>> loaded;
    const auto cfg = getSpriteCfg(name);
    if (!cfg) return loadSequences(textCfg(name));
    auto& known = loaded[cfg.get()];
    auto sequences = known.lock();
    // The local pointer must own the new set, since `known` alone would let it expire at once.
    if (!sequences) known = sequences = loadSequences(*cfg);
    return sequences;
}

display::Sequences withOverrides(const display::Sequences& shared, const Options& options) {
    if (!options.time && !options.loopCount) return shared;
    // Works on a copy: changing the shared set would alter the other sprites that show it.
    SequenceList own = *shared;
    for (display::Sequence& sequence : own) {
        sequence.time = options.time.value_or(sequence.time);
        sequence.loopCount = options.loopCount.value_or(sequence.loopCount);
    }
    return std::make_shared<const SequenceList>(std::move(own));
}

SpriteAnimation create(const Group& parent, const display::Sequences& sequences, Point position,
                       const Options& options) {
    auto sprite = display::make<AnimationObject>(parent, withOverrides(sequences, options), options.removeAtEnd);
    sprite->setPosition(position);
    // Pets and texts name their only sequence "", so the default "all" matches nothing there and
    // the sprite keeps the sequence it starts with.
    if (std::ranges::count(*sequences, options.sequence, &display::Sequence::name) > 0) {
        sprite->setSequence(options.sequence);
    }
    return sprite;
}

}  // namespace

AnimationObject::AnimationObject(display::Sequences sequences, bool removeAtEnd) : SpriteObject(std::move(sequences)) {
    // The listener has to come first, while the sprite is still in place. `onEnd` is taken by this
    // handler, so assigning it elsewhere would lose both the listener and the removal.
    onEnd = [this, removeAtEnd] {
        listener();
        if (removeAtEnd) removeSelf();
    };
}

SpriteAnimation createSprite(const Group& parent, std::string_view name, Point position, const Options& options) {
    return create(parent, sequencesOf(name), position, options);
}

SpriteAnimation createPetSprite(const Group& parent, int petTypeId, Point position, const Options& options) {
    return create(parent, loadSequences(petCfg(petTypeId)), position, options);
}

SpriteAnimation playSprite(const Group& parent, std::string_view name, Point position, const Options& options) {
    auto sprite = createSprite(parent, name, position, options);
    sprite->play();
    return sprite;
}

}  // namespace sprNewMod
