/*
 * Draws numbers as rows of pictures in two ways. A DigitsObject removes its images and creates one
 * per character each time its caption is set. A SpriteNumObject keeps its digit sprites, grows
 * their number on demand and changes just their frames and visibility.
 */
#include "ui/widgets/digits.h"

#include "ui/media/imageMod.h"
#include "ui/media/sprNewMod.h"

namespace uiMod {
namespace {

std::string frameSuffix(char character) {
    if (character == '/') return "l";
    if (character == '.') return "dot";
    return {character};
}

}  // namespace

void DigitsObject::build(const DigitsOptions& options) {
    style_ = options;
    // The kept copy gives up the parent, so the object holds no handle to the group it stands in.
    style_.parent = {};
    setPosition(options.x, options.y);
    if (options.groupAnchorX) uiMod::setAnchor(this, {*options.groupAnchorX, 0.5});
    setValue(options.value);
}

void DigitsObject::setValue(const Caption& value) {
    removeChildren();
    Point place;
    for (const char character : value.text) {
        const auto image = imageMod::create(this, "num", 1, style_.set + "_" + frameSuffix(character), place);
        image->anchorX = style_.anchorX;
        image->setScale(style_.scale);
        place = place + Point{style_.step, style_.yStep};
    }
}

Digits numberUsingImage(const DigitsOptions& options) {
    return display::make<DigitsObject>(options.parent, options);
}

Digits numberUsingPackImage(DigitsOptions options) {
    options.yStep = 0;
    options.groupAnchorX.reset();
    return numberUsingImage(options);
}

}  // namespace uiMod

namespace gameUiMod2 {

void SpriteNumObject::build(std::string spriteName, std::int64_t number) {
    spriteName_ = std::move(spriteName);
    setNum(number);
}

void SpriteNumObject::setNum(std::int64_t number) {
    constexpr double step = 18;
    // Hiding all digits first keeps the leading ones of a longer number from staying beside a
    // shorter one.
    for (const auto& digit : digits_) digit->isVisible = false;
    if (number < 0 || spriteName_.empty()) return;

    // Works from the units leftwards: 305 puts 5 at 0, 0 at -18 and 3 at -36. The test for place 0
    // lets the number 0 draw one digit.
    for (std::size_t place = 0; place == 0 || number > 0; ++place, number /= 10) {
        if (place == digits_.size()) digits_.push_back(sprNewMod::createSprite(this, spriteName_, {-step * place, 0}));
        // Frames count from 1, so digit 0 is frame 1 and digit 9 is frame 10.
        digits_[place]->showFrame(static_cast<int>(number % 10) + 1);
        digits_[place]->isVisible = true;
    }
}

Shared<SpriteNumObject> createSpriteNum(const Group& parent, std::string spriteName, std::int64_t number) {
    return display::make<SpriteNumObject>(parent, std::move(spriteName), number);
}

}  // namespace gameUiMod2
