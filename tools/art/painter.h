#pragma once

#include "canvas.h"

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace art {

/// Repeatable chance: the same seed paints the same picture on every machine.
class Dice {
public:
    explicit Dice(std::uint64_t seed) : state_(seed) {}

    double between(double low, double high);
    /// Between -reach and reach.
    double around(double reach) { return between(-reach, reach); }
    bool chance(double probability) { return between(0, 1) < probability; }

    template <typename Item>
    Item pick(std::initializer_list<Item> items) {
        return items.begin()[static_cast<std::size_t>(between(0, static_cast<double>(items.size())))];
    }

private:
    std::uint64_t state_;
};

/// Where in its animation a picture stands.
struct Moment {
    int frame = 0;
    int frames = 1;
    std::uint64_t seed = 0;
};

/// The canvas of one layer, with the layer's options. The painter fills (0, 0) to (w, h).
class Brush : public Canvas {
public:
    /// `layer` is a painter's name and its options as written in the catalogue; `space` is what it is placed in.
    Brush(Document& document, const std::vector<std::string>& layer, Point space, Moment moment);

    double w = 0;
    double h = 0;
    /// The phase of a looping animation: 0 in the first frame, one step short of 1 in the last.
    double t = 0;
    Dice dice{0};

    Point centre() const { return {w / 2, h / 2}; }
    double shorter() const { return w < h ? w : h; }
    /// How far an animation that plays once has come: above 0 in the first frame, below 1 in the last.
    double progress() const { return t + 0.5 / moment_.frames; }

    const std::string& word(std::string_view option) const;
    bool is(std::string_view option, std::string_view value) const { return word(option) == value; }
    /// "a~b~c" runs through the values in the course of an animation; "50%" is a share of `whole`.
    double number(std::string_view option, double whole = 1) const;
    int count(std::string_view option) const { return static_cast<int>(number(option)); }
    bool flag(std::string_view option) const { return number(option) != 0; }
    Colour colour(std::string_view option) const { return Colour::parse(word(option)); }
    /// The option as a material, lit from above.
    Paint surface(std::string_view option) { return down(material(word(option))); }
    [[noreturn]] void reject(std::string_view option) const;

    /// Scales a drawing of the given size to fit, with its origin at the bottom centre.
    Scope stand(double width, double height);
    /// Scales a drawing of the given size to fit, with its origin at the centre.
    Scope fit(double width, double height);
    /// Runs other painters, written as in the catalogue, over this layer's space.
    void paint(std::string_view layer);
    /// The same in a box of its own, with chance of its own.
    void paint(std::string_view layer, Point centre, Point size);
    void wantWidth(double width);

    /// Applies the options that every layer takes, and calls the painter.
    void run();

private:
    double evaluate(const std::string& text, double whole) const;
    Scope toneFilter();
    Scope outlineMask();

    void (*painter_)(Brush&) = nullptr;
    std::map<std::string, std::string, std::less<>> options_;
    Point space_;
    Moment moment_;
};

/// Defining one at namespace scope registers it.
struct Painter {
    /// `options` lists them all as "name=default"; a bare word in the catalogue sets the first.
    Painter(std::string_view name, std::string_view options, std::string_view help, void (*paint)(Brush&));
};

/// The text of `art --painters`.
std::string describePainters();

}  // namespace art
