/*
 * Supplies the account screens with pictures, buttons and shades, all found by bare picture names
 * that imagePath turns into files. The button helpers end in newButtonOf and differ in the picture
 * used while pressed. The nine-slice box at the end takes a full path instead, so its callers use
 * imagePath themselves.
 */
#include "game/account/screens/accountStyle.h"

#include <fmt/format.h>

#include <array>

#include "platform/button.h"
#include "platform/shapes.h"

namespace accountStyle {

std::string imagePath(std::string_view name) {
    return fmt::format("sdks/accountSys/image/{}.png", name);
}

Image newPicture(const Group& parent, std::string_view name, Point position) {
    return display::newImage(parent, imagePath(name), position);
}

Object newButtonOf(const Group& parent, std::string_view name, std::string_view pressedName, Point position,
                   std::function<void()> onRelease) {
    return widget::newButton({.parent = parent,
                              .x = position.x,
                              .y = position.y,
                              .defaultFile = imagePath(name),
                              .overFile = imagePath(pressedName),
                              .onRelease = std::move(onRelease)});
}

// For "login2" the pressed picture is "login2_over", which must exist beside it.
Object newButton(const Group& parent, std::string_view name, Point position, std::function<void()> onRelease) {
    return newButtonOf(parent, name, fmt::format("{}_over", name), position, std::move(onRelease));
}

Object newPlainButton(const Group& parent, std::string_view name, Point position, std::function<void()> onRelease) {
    return newButtonOf(parent, name, name, position, std::move(onRelease));
}

Object newShade(const Group& parent, double opacity) {
    const auto shade = display::newRect(parent, SCREEN_CENTER, SCREEN_SIZE, Color::black(opacity));
    shade->swallowInput();
    return shade;
}

// A text 400 wide with a limit of 300 is scaled to 0.75; one that fits is left as it is.
void shrinkToFit(const Text& text, double width) {
    if (text->width() > width) text->setScale(width / text->width());
}

}  // namespace accountStyle

Group display_9Slice::newImage(const Group& parent, std::string_view file, Size size, double cornerShare) {
    const auto picture = display::Frame::ofFile(file);
    // A 60 by 45 picture with a share of 0.3 gives 13.5, rounded down to 13.
    const double corner = std::floor(std::min(picture.size.width, picture.size.height) * cornerShare);
    // The corner is the same length in source and target, which keeps it unstretched. With 13, a
    // length of 60 is cut at 0, 13, 47, 60 and one of 200 at 0, 13, 187, 200. A length needs at
    // least two corners to keep the cuts in order.
    const auto cuts = [corner](double length) { return std::array{0.0, corner, length - corner, length}; };
    const auto sourceX = cuts(picture.size.width);
    const auto sourceY = cuts(picture.size.height);
    const auto targetX = cuts(size.width);
    const auto targetY = cuts(size.height);

    const auto box = display::newGroup(parent);
    const Point middle{size.width / 2, size.height / 2};
    for (std::size_t row = 0; row < 3; ++row) {
        for (std::size_t column = 0; column < 3; ++column) {
            const Bounds source{sourceX[column], sourceY[row], sourceX[column + 1], sourceY[row + 1]};
            const Bounds target{targetX[column], targetY[row], targetX[column + 1], targetY[row + 1]};
            // Slices are placed relative to the middle, so the box's origin is its centre and
            // setPosition centres it.
            const auto slice = display::newImage(box, picture.cut(source), target.center() - middle);
            slice->setSize({target.width(), target.height()});
        }
    }
    return box;
}
