#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/sprite.h"
#include "ui/widgets/labels.h"

namespace uiMod {

struct DigitsOptions {
    Group parent;
    /// Where the first character stands, unless `groupAnchorX` is given.
    double x = 0;
    double y = 0;
    Caption value;
    /// Frames of the "num" sheet are named after it: "white_7", "white_dot", and "white_l" for the slash.
    std::string set = "white";
    /// Of each character.
    double anchorX = 0;
    double step = 18;
    double scale = 1;
    double yStep = 0;
    /// Of the number as a whole: 0.5 centres it on `x`.
    std::optional<double> groupAnchorX;
};

class DigitsObject : public display::GroupObject {
public:
    void build(const DigitsOptions& options);
    void setValue(const Caption& value);

private:
    DigitsOptions style_;
};

}  // namespace uiMod

using Digits = Shared<uiMod::DigitsObject>;

namespace uiMod {

/// A number drawn with digit pictures.
Digits numberUsingImage(const DigitsOptions& options);
/// The same on one level, and never anchored as a whole.
Digits numberUsingPackImage(DigitsOptions options);

}  // namespace uiMod

namespace gameUiMod2 {

/// A whole number from a sprite whose frames are the digits. The units stand at the origin.
class SpriteNumObject : public display::GroupObject {
public:
    void build(std::string spriteName, std::int64_t number);
    /// A negative number shows nothing.
    void setNum(std::int64_t number = 0);

private:
    std::string spriteName_;
    std::vector<Sprite> digits_;
};

Shared<SpriteNumObject> createSpriteNum(const Group& parent, std::string spriteName, std::int64_t number = 0);

}  // namespace gameUiMod2
