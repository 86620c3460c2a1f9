#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace art {

struct Colour {
    double red = 0;
    double green = 0;
    double blue = 0;
    double opacity = 1;

    constexpr Colour() = default;
    constexpr explicit Colour(std::uint32_t rgb)
        : red((rgb >> 16) & 0xFF), green((rgb >> 8) & 0xFF), blue(rgb & 0xFF) {}

    /// A palette name, "#rrggbb" or "none", optionally followed by "/OPACITY".
    static Colour parse(std::string_view text);
    static std::vector<std::string> names();

    Colour mix(Colour other, double share) const;
    /// Towards warm light and cool shadow, which looks painted where plain white and black look dull.
    Colour lighter(double share) const;
    Colour darker(double share) const;
    Colour alpha(double factor) const;
    bool visible() const { return opacity > 0; }
    std::string css() const;
};

/// The stops of a surface lit from above: a metal's bands, any other colour from light to dark, or "a:b:c" as given.
std::vector<Colour> material(std::string_view text);

constexpr Colour white(0xffffff);
constexpr Colour black(0x000000);
constexpr Colour ink(0x1a1209);
constexpr Colour gold(0xd9ab4e);
constexpr Colour cream(0xf4ead2);
constexpr Colour vermilion(0xb5321f);
constexpr Colour timber(0x6b4226);

}  // namespace art
