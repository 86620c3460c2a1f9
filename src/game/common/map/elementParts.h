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

/// A name on a plate that fits it, with an optional line above and an alliance's flag at its left end.
class NamePlate : public display::GroupObject {
public:
    void build(Point place, const ImageRef& backing, double fontSize = 22, bool isBold = false);
    void setName(const std::string& name, uiMod::Paint color, const std::string& upperLine = {});
    void setFlag(std::optional<int> flagId);
    double leftEnd() const { return -backing_->width() / 2; }
    /// In the parent's coordinates.
    double lowerEdge() const { return y + backing_->y + backing_->height() / 2; }

private:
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
