#pragma once

#include <array>
#include <map>
#include <optional>

#include "ui/media/imageRef.h"
#include "ui/widgets/labels.h"
#include "ui/widgets/progressBars.h"

/// The labels and marks that the map's elements share. Changing one creates no display object after its first use.
namespace elementParts {

/// Whose an element is, which decides the colour of its name.
enum class Relation { self, alliance, other, dungeonEnemy };

int colorOf(Relation relation);

/// How a plate is drawn: at its picture's size, scaled, unless its width follows the name.
struct PlateLook {
    double fontSize = 22;
    bool isBold = false;
    Size scale{1, 1};
    /// The plate is this much wider than its widest line.
    std::optional<double> fitMargin;
};

/// A name on a plate, with an optional line above that adds a line's height, and an alliance's flag at its left end.
class NamePlate : public display::GroupObject {
public:
    void build(Point place, const ImageRef& backing, const PlateLook& look = {});
    void setName(const std::string& name, uiMod::Paint color, const std::string& upperLine = {});
    void setFlag(std::optional<int> flagId);
    double leftEnd() const { return -backing_->width() / 2; }
    /// In the parent's coordinates.
    double lowerEdge() const { return y + backing_->y + backing_->height() / 2; }
    /// Of one line, before any line above is added.
    double plateHeight() const;

private:
    PlateLook look_;
    Image backing_;
    StrokeText name_;
    StrokeText upperLine_;
    Group flagPole_;
    std::map<int, Object> flags_;
};

/// A level in yellow digits on a badge.
class LevelBadge : public display::GroupObject {
public:
    void build(Point place, const ImageRef& backing);
    /// Hidden without a level.
    void setLevel(std::optional<int> level);

private:
    std::array<Image, 3> digits_;
};

/// Made when it is first given a fraction, and hidden without one.
class LifeBar : public display::GroupObject {
public:
    void build(Point place) { setPosition(place); }
    void setFraction(std::optional<double> fraction);

private:
    ProgressBar bar_;
};

/// A looping animation, made when it is first switched on.
class LoopingMark : public display::GroupObject {
public:
    void build(std::string spriteName, Point place, double scale = 1);
    void setOn(bool isOn);

private:
    std::string spriteName_;
};

}  // namespace elementParts
