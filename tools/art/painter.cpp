/*
 * Keeps the table of painters and runs one of them for each layer. Painter objects register a
 * function with its options and defaults; a Brush looks the painter up by the layer's first word,
 * overlays the given options on the defaults and works out size, phase and chance. Then run opens
 * the common effects as nested scopes and calls the function, which reads its options through the
 * Brush and may start further brushes on the same document.
 */
#include "painter.h"

#include "text.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace art {
namespace {

// Appended to each painter's own options. An empty default marks an option as not given, and the
// code then falls back on something else: without w, the width comes from size.
constexpr std::string_view layerOptions =
    "x=50% y=50% dx=0 dy=0 size=100% w= h= inset=0 rotate=0 scale=1 sx=1 sy=1 "
    "flip= alpha=1 blur=0 shadow=0 glow=none spread=4 tint=none grey=0 bright=1 "
    "clip= fade= seed= t= phase=0";

constexpr std::string_view layerHelp =
    "x y: the centre; dx dy: a shift; size (N, N% or WxH), w, h, inset: the box; flip: x, y or xy; shadow: its blur;\n"
    "    glow: a colour, reaching as far as spread; tint: a colour such as red/0.4; clip: a corner radius or circle;\n"
    "    fade: top, bottom, left, right, sides, ends or round; t: fixes the phase; phase: shifts it.";

struct Registration {
    std::string options;
    std::string help;
    void (*paint)(Brush&) = nullptr;
    // Kept in the order declared, since a bare word sets the first entry.
    std::vector<std::pair<std::string, std::string>> defaults;
};

// A local static exists from the first call on, so painters defined in other source files can
// register whatever the order of initialisation.
std::map<std::string, Registration, std::less<>>& registry() {
    static std::map<std::string, Registration, std::less<>> painters;
    return painters;
}

}  // namespace

double Dice::between(double low, double high) {
    // SplitMix64.
    std::uint64_t bits = state_ += 0x9e3779b97f4a7c15;
    bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ (bits >> 27)) * 0x94d049bb133111eb;
    bits ^= bits >> 31;
    // Keeps 53 bits, as many as a double holds exactly, for a share from 0 up to but not including
    // 1. That keeps the index in pick below the item count.
    return low + (high - low) * std::ldexp(static_cast<double>(bits >> 11), -53);
}

Painter::Painter(std::string_view name, std::string_view options, std::string_view help, void (*paint)(Brush&)) {
    Registration registration{std::string(options), std::string(help), paint, {}};
    for (const auto& option : words(fmt::format("{} {}", options, layerOptions))) {
        const auto equals = option.find('=');
        registration.defaults.emplace_back(option.substr(0, equals), option.substr(equals + 1));
    }
    if (!registry().emplace(name, std::move(registration)).second) {
        throw std::logic_error(fmt::format("two painters are called {}", name));
    }
}

std::string describePainters() {
    std::string text;
    for (const auto& [name, painter] : registry()) {
        text += fmt::format("{} {}\n    {}\n", name, painter.options, painter.help);
    }
    return text + fmt::format(
                      "\nEvery layer: {}\n    {}\n\nColours: {}\n    or #rrggbb, none, COLOUR/OPACITY; a fill "
                      "may be TOP:MIDDLE:BOTTOM.\n",
                      layerOptions, layerHelp, fmt::join(Colour::names(), " "));
}

Brush::Brush(Document& document, const std::vector<std::string>& layer, Point space, Moment moment)
    : Canvas(document), space_(space), moment_(moment) {
    const auto found = registry().find(layer.at(0));
    if (found == registry().end()) {
        throw std::runtime_error(fmt::format("there is no painter {} (see art --painters)", layer[0]));
    }
    const Registration& painter = found->second;
    painter_ = painter.paint;
    // Inserting keeps the first entry of a name, so a painter's own default wins over the common
    // one of the same name.
    options_.insert(painter.defaults.begin(), painter.defaults.end());
    for (auto given = layer.begin() + 1; given != layer.end(); ++given) {
        const auto equals = given->find('=');
        const bool bare = equals == std::string::npos;
        const auto option = options_.find(bare ? painter.defaults.front().first : given->substr(0, equals));
        if (option == options_.end()) {
            throw std::runtime_error(
                fmt::format("{} does not take {} (it takes {})", layer[0], *given, painter.options));
        }
        option->second = bare ? *given : given->substr(equals + 1);
    }

    // A single value is both front and back, and each is taken of its own side: in a space of 200
    // by 100, size=50% with inset=5 gives 90 by 40.
    const auto sides = split(word("size"), 'x');
    w = evaluate(is("w", "") ? sides.front() : word("w"), space.x) - 2 * number("inset");
    h = evaluate(is("h", "") ? sides.back() : word("h"), space.y) - 2 * number("inset");
    // Wraps round: frame 3 of 4 with phase=0.5 gives 0.25.
    t = is("t", "") ? fraction(static_cast<double>(moment.frame) / moment.frames + number("phase")) : number("t");
    // A seed of its own frees the layer's chance from the picture's seed and from its place among
    // the layers.
    dice = Dice(is("seed", "") ? moment.seed : stableHash(word("seed")));
}

const std::string& Brush::word(std::string_view option) const {
    const auto found = options_.find(option);
    if (found == options_.end()) {
        throw std::logic_error(fmt::format("the painter reads {}, which it does not declare", option));
    }
    return found->second;
}

// Gives the value for the current frame: "0~10~0" over 4 frames yields 0, 5, 10, 5, and a lone
// value stays constant. A percentage is a share of whole.
double Brush::evaluate(const std::string& text, double whole) const {
    std::vector<double> keys;
    for (const auto& key : split(text, '~')) {
        keys.push_back(key.ends_with('%') ? toNumber(key.substr(0, key.size() - 1)) * whole / 100 : toNumber(key));
    }
    // The last key stands one frame past the end, so that "0~360" loops without a halt.
    const double position = static_cast<double>(keys.size() - 1) * moment_.frame / moment_.frames;
    const auto index = static_cast<std::size_t>(position);
    return std::lerp(keys[index], keys[std::min(index + 1, keys.size() - 1)], fraction(position));
}

double Brush::number(std::string_view option, double whole) const {
    return evaluate(word(option), whole);
}

void Brush::reject(std::string_view option) const {
    throw std::runtime_error(fmt::format("{} cannot be \"{}\" (see art --painters)", option, word(option)));
}

Scope Brush::stand(double width, double height) {
    // The smaller ratio keeps the proportions and fits both sides: a 50 by 50 drawing in 200 by
    // 100 is scaled by 2.
    return move({w / 2, h}, std::min(w / width, h / height));
}

Scope Brush::fit(double width, double height) {
    return move(centre(), std::min(w / width, h / height));
}

void Brush::paint(std::string_view layer) {
    paint(layer, centre(), {w, h});
}

void Brush::paint(std::string_view layer, Point centre, Point size) {
    const auto placed = move(centre - size * 0.5);
    Moment moment = moment_;
    // Drawn from this brush's dice, so successive calls get different seeds yet repeat from run to
    // run.
    moment.seed = static_cast<std::uint64_t>(dice.between(0, 1e15));
    Brush(document(), words(layer), size, moment).run();
}

void Brush::wantWidth(double width) {
    document().wantedWidth = std::max(document().wantedWidth, width);
}

Scope Brush::toneFilter() {
    std::string primitives;
    // Greying precedes the tint, which would otherwise lose its colour too.
    if (flag("grey")) {
        primitives += fmt::format(R"(<feColorMatrix type="saturate" values="{}"/>)", 1 - number("grey"));
    }
    const Colour tint = colour("tint");
    if (tint.visible() || number("bright") != 1) {
        // The matrix's last column counts in shares of 1, not 255: at bright=1, pure red at
        // opacity 0.4 keeps 0.6 of each channel and adds 0.4 to red.
        const double added = tint.opacity / 255;
        primitives +=
            fmt::format(R"(<feColorMatrix values="{0} 0 0 0 {1} 0 {0} 0 0 {2} 0 0 {0} 0 {3} 0 0 0 1 0"/>)",
                        number("bright") * (1 - tint.opacity), tint.red * added, tint.green * added, tint.blue * added);
    }
    return filter(primitives);
}

Scope Brush::outlineMask() {
    const Colour clear = white.alpha(0);
    const std::vector<Colour> leading{clear, white, white, white};
    const std::vector<Colour> trailing{white, white, white, clear};
    const std::vector<Colour> both{clear, white, white, white, white, clear};
    const Path outline =
        is("clip", "circle") ? oval(centre(), w / 2, h / 2) : box(0, 0, w, h, is("clip", "") ? 0 : number("clip"));
    if (is("fade", "")) {
        return is("clip", "") ? filter("") : clip(outline);
    }
    if (is("fade", "round")) {
        return mask(outline, radial(trailing));
    }
    if (is("fade", "top") || is("fade", "bottom") || is("fade", "ends")) {
        return mask(outline, down(is("fade", "top") ? leading : is("fade", "bottom") ? trailing : both));
    }
    if (is("fade", "left") || is("fade", "right") || is("fade", "sides")) {
        return mask(outline, across(is("fade", "left") ? leading : is("fade", "right") ? trailing : both));
    }
    reject("fade");
}

void Brush::run() {
    const double scaleX = number("scale") * number("sx") * (word("flip").find('x') == std::string::npos ? 1 : -1);
    const double scaleY = number("scale") * number("sy") * (word("flip").find('y') == std::string::npos ? 1 : -1);
    // An inset may leave no area, and a scale of 0 nothing to see.
    if (w <= 0 || h <= 0 || scaleX == 0 || scaleY == 0) {
        return;
    }
    // The scopes must stay in named variables: a discarded one would end before the painter runs.
    // They close in reverse order.
    const auto faded = fade(number("alpha"));
    const auto shaded = shadow(number("shadow"), number("shadow") * 0.7);
    const auto haloed = glow(number("spread"), colour("glow"));
    const auto blurred = blur(number("blur"));
    const auto toned = toneFilter();
    const Point place{number("x", space_.x) + number("dx", space_.x), number("y", space_.y) + number("dy", space_.y)};
    const auto placed = move(place, 1, number("rotate"));
    const auto scaled = stretch(scaleX, scaleY);
    // Moves the origin from the centre to the top left corner, where painters start. Coming after
    // the turn and the flip, it leaves both centred on the layer.
    const auto cornered = move(centre() * -1);
    const auto masked = outlineMask();
    painter_(*this);
}

}  // namespace art
