#pragma once

#include "mapView.h"

#include <functional>

namespace art {

enum class Enclosure { palisade, gardenWall, rampart };

struct Compound {
    Point half;
    Enclosure enclosure = Enclosure::gardenWall;
    Colour floor{0xcfc3a4};
    Colour walls{0xeee6d2};
    /// Of the coping, the gate and the towers.
    Colour roofs{0x56667a};
    double grandeur = 1;
    bool hasTowers = false;
};

/// Collects what stands on a piece of ground, and draws it from the back to the front. The ground is drawn at once.
class Estate {
public:
    explicit Estate(Brush& brush) : b(brush) {}

    Brush& b;

    /// Paves a yard round the origin and encloses it, with a gate to the lower left.
    void compound(const Compound& compound);
    void path(Point centre, Point half, Colour colour = Colour(0xe4dcc4));
    /// A layer of the catalogue that lies flat, or stands with its foot on the place.
    void lay(const std::string& layer, Point place, Point size);
    void put(const std::string& layer, Point place, Point size, double floor = 0);
    void tree(const std::string& kind, Point place, double size = 56);
    void house(Point place, const mapView::House& house);
    void block(const mapView::Block& block);
    void add(double depth, std::function<void()> draw);
    void draw();

private:
    void addWall(const Compound& compound, Point centre, Point half, double depth);
    void addGate(const Compound& compound);

    std::vector<std::pair<double, std::function<void()>>> standing_;
};

/// Defining one at namespace scope makes it a plan of the painter `estate`. It covers so many cells round the origin.
struct EstatePlan {
    EstatePlan(std::string_view name, int columns, int rows, void (*build)(Estate&));
};

}  // namespace art
