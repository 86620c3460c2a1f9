/*
 * Reads colours from text, blends them and writes them as CSS. Parsing tries an opacity suffix
 * first, then "none", a hex value and the palette. The blending methods return changed copies and
 * leave the original alone. On top of these, material() turns a name or a colon-separated list
 * into gradient stops.
 */
#include "colour.h"

#include "text.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>

namespace art {
namespace {

// The transparent comparator lets find() take a string_view without building a string.
const std::map<std::string, Colour, std::less<>> palette{
    {"white", white},
    {"black", black},
    {"ink", ink},
    {"gold", gold},
    {"cream", cream},
    {"red", vermilion},
    {"wood", timber},
    {"silver", Colour(0xc3ccd3)},
    {"bronze", Colour(0xa8763a)},
    {"iron", Colour(0x6f7880)},
    {"lacquer", Colour(0x35200f)},
    {"paper", Colour(0xe6d4ac)},
    {"tan", Colour(0xb9915f)},
    {"brown", Colour(0x4d301d)},
    {"stone", Colour(0xa39c88)},
    {"grey", Colour(0x7d7d7a)},
    {"slate", Colour(0x56657a)},
    {"night", Colour(0x1c2638)},
    {"crimson", Colour(0x7a1a14)},
    {"scarlet", Colour(0xec4012)},
    {"orange", Colour(0xe8861e)},
    {"amber", Colour(0xffc14a)},
    {"yellow", Colour(0xffdc3c)},
    {"lime", Colour(0x6fd24a)},
    {"green", Colour(0x3c9a44)},
    {"grass", Colour(0x8fae5f)},
    {"jade", Colour(0x2f8a62)},
    {"pine", Colour(0x2a5a40)},
    {"teal", Colour(0x3a8188)},
    {"cyan", Colour(0x62d8f0)},
    {"sky", Colour(0xa9d3dc)},
    {"blue", Colour(0x2d82c3)},
    {"navy", Colour(0x27406e)},
    {"purple", Colour(0x8e3cb4)},
    {"violet", Colour(0xb98af0)},
    {"plum", Colour(0x4a2c5c)},
    {"pink", Colour(0xee9ab0)},
    {"rose", Colour(0xc9466e)},
};

// Each entry is a list in the form that material() reads, from light to dark.
const std::map<std::string, std::string, std::less<>> metals{
    {"gold", "#fff6cc:#f2cf74:#c8923a:#8f5c1c"},
    {"silver", "#ffffff:#dbe3e9:#a3afb9:#6d7985"},
    {"bronze", "#e9c48a:#b98646:#8a5a28:#5c3816"},
};

}  // namespace

Colour Colour::parse(std::string_view text) {
    if (const auto slash = text.find('/'); slash != std::string_view::npos) {
        // The part before the slash is parsed as a colour of its own, and the factor multiplies
        // its opacity. "none/1" therefore stays invisible.
        return parse(text.substr(0, slash)).alpha(toNumber(text.substr(slash + 1)));
    }
    if (text == "none") {
        return black.alpha(0);
    }
    // The digits are checked first, so stoul gets exactly six hex digits and cannot throw.
    if (text.size() == 7 && text[0] == '#' && text.find_first_not_of("0123456789abcdefABCDEF", 1) == text.npos) {
        return Colour(static_cast<std::uint32_t>(std::stoul(std::string(text.substr(1)), nullptr, 16)));
    }
    if (const auto found = palette.find(text); found != palette.end()) {
        return found->second;
    }
    throw std::runtime_error(fmt::format("there is no colour \"{}\"", text));
}

std::vector<std::string> Colour::names() {
    std::vector<std::string> all;
    for (const auto& entry : palette) {
        all.push_back(entry.first);
    }
    return all;
}

// Moves each channel by a share of the distance, 0 keeping this colour and 1 reaching the other.
// The opacity stays this colour's own; the other's is ignored.
Colour Colour::mix(Colour other, double share) const {
    Colour mixed = *this;
    mixed.red += (other.red - red) * share;
    mixed.green += (other.green - green) * share;
    mixed.blue += (other.blue - blue) * share;
    return mixed;
}

Colour Colour::lighter(double share) const {
    Colour lit = *this;
    // Brightening before whitening keeps dark colours from turning grey.
    for (double* channel : {&lit.red, &lit.green, &lit.blue}) {
        *channel = std::min(255.0, *channel * (1 + share));
    }
    // The square keeps the whitening small for slight shares: 0.25 brightens by a quarter but
    // mixes in only 0.0625 of the warm white.
    return lit.mix(Colour(0xfffbea), share * share);
}

Colour Colour::darker(double share) const {
    return mix(Colour(0x0e0710), share);
}

// Multiplies instead of setting, so calls add up: 0.5 applied twice leaves 0.25.
Colour Colour::alpha(double factor) const {
    Colour faded = *this;
    faded.opacity = std::clamp(opacity * factor, 0.0, 1.0);
    return faded;
}

std::string Colour::css() const {
    // Channels are cut to whole numbers and the opacity to three decimals, so 0.1239 is written as
    // 0.123.
    return fmt::format("rgba({},{},{},{})", static_cast<int>(red), static_cast<int>(green), static_cast<int>(blue),
                       static_cast<int>(opacity * 1000) / 1000.0);
}

std::vector<Colour> material(std::string_view text) {
    if (const auto metal = metals.find(text); metal != metals.end()) {
        // Goes one level deep, since the list contains colons and so matches no metal. A metal
        // with an opacity, such as "gold/0.5", is not found here and is shaded as a single colour
        // below.
        return material(metal->second);
    }
    std::vector<Colour> stops;
    for (const auto& name : split(text, ':')) {
        stops.push_back(Colour::parse(name));
    }
    if (stops.size() > 1) {
        // A clear stop takes its neighbour's hue, or the blend would pass through grey.
        for (std::size_t index = 0; index < stops.size(); ++index) {
            if (!stops[index].visible()) {
                // Goes from left to right, so a run of clear stops passes the hue along: in
                // "red:none:none" both end as clear red. The first stop has no left neighbour and
                // looks to the second.
                stops[index] = stops[index > 0 ? index - 1 : 1].alpha(0);
            }
        }
        return stops;
    }
    if (text == "paper") {
        return {Colour(0xefe1bf), Colour(0xe6d4ac), Colour(0xd8c094)};
    }
    // A single colour gets three stops. Mixing keeps the opacity, so a half clear colour stays
    // half clear in all of them.
    return {stops[0].lighter(0.25), stops[0], stops[0].darker(0.32)};
}

}  // namespace art
