#pragma once

#include <vector>

#include "game/common/weatherMod.h"

/// What the weathers are made of. Each stops when its group is removed.
namespace weatherMod {

/// Clouds and eagles over the map.
class Sky : public display::GroupObject {
public:
    void build(double mapWidth);
    /// May send clouds on their way: high ones, or failing that lower ones. Chances are in per cent.
    void driftClouds(double highChance, double lowChance);
    void gatherRainClouds();
    void flyEagle();

private:
    Image addCloud(const Group& parent, int minDrop, int maxDrop);
    void driftCloud(int minDrop, int maxDrop);

    double mapWidth_ = 0;
};

struct RainStyle;

/// The veil, the drops and the splashes of a rain, over the whole screen.
class Rain : public display::GroupObject {
public:
    void build(Kind kind);
    /// A second's worth of rain, and its clouds.
    void burst(Sky& sky);

private:
    void wave();
    Image takeDrop();
    Image addDrop();
    void splash();

    const RainStyle* style_ = nullptr;
    std::vector<Image> dropPool_;
};

Group createFires(const Group& parent);
void addCracks(const Group& crackGroup);

}  // namespace weatherMod
