#pragma once

#include <vector>

#include "geometry.h"

/// The ground plan of the home map. The terraces and clearings lie under the points of config/client/city.lua, and the
/// roads and the river under the lines that the strollers and the fish follow.
namespace art::plan {

constexpr Point size{3072, 2048};
constexpr Point waterfall{262, 405};
constexpr Point bridge{1708, 1147};

struct Terrace {
    /// The middle of its top.
    Point centre;
    double a = 68;
    double b = 68;
    double height = 10;
};

/// From back to front.
inline const std::vector<Terrace> terraces{{{870, 420}, 60, 60, 26},
                                           {{1190, 440}},
                                           {{465, 470}, 110, 168, 32},
                                           {{1530, 480}},
                                           {{1025, 570}},
                                           {{1850, 575}, 92, 86},
                                           {{130, 600}, 52, 52, 12},
                                           {{1345, 605}},
                                           {{585, 712}, 64, 64, 6},
                                           {{1610, 720}, 52, 52, 16},
                                           {{290, 790}, 72, 72, 6},
                                           {{1215, 812}, 88, 88, 6},
                                           {{800, 850}, 70, 78},
                                           {{1680, 890}, 78, 58, 6},
                                           {{560, 965}, 70, 74, 8},
                                           {{1015, 1058}, 68, 66, 8},
                                           {{2000, 1120}, 56, 52, 5},
                                           {{770, 1195}, 70, 70, 4},
                                           {{1690, 1290}, 42, 26, 3}};

/// The middles of the seven groups of five plots.
inline const std::vector<Point> plotGroups{{1850, 1475}, {2300, 1265}, {1420, 1716}, {2190, 1735},
                                           {2690, 1530}, {2395, 990},  {2775, 1075}};

struct Road {
    double width = 0;
    std::vector<Point> line;
};

inline const std::vector<Road> roads{
    {24, {{900, 735}, {1470, 406}}},
    {20, {{1080, 602}, {1130, 632}}},
    {20, {{1240, 470}, {1300, 504}}},
    {20, {{700, 600}, {805, 470}}},
    {20, {{1345, 478}, {1440, 533}, {1470, 516}}},
    {20, {{850, 880}, {920, 936}}},
    {20, {{610, 995}, {690, 1058}, {800, 1121}, {850, 1150}, {960, 1088}}},
    {20, {{585, 712}, {430, 800}, {400, 855}, {500, 925}}},
    {20, {{430, 800}, {340, 815}}},
    {24, {{1530, 1044}, {1860, 854}, {1985, 782}, {1900, 640}}},
    {20, {{1860, 854}, {1800, 770}, {1660, 745}}},
    {24, {{2225, 1445}, {2520, 1275}, {2900, 1250}, {3100, 1180}}},
    {24, {{1725, 1765}, {1500, 1895}, {1330, 2070}}},
    {44, {{1260, 888}, {1358, 945}, {2225, 1445}, {1725, 1765}, {1955, 2035}, {1990, 2080}}},
    {40,
     {{570, 545},
      {629, 587},
      {683, 593},
      {776, 683},
      {1009, 778},
      {1034, 785},
      {1028, 843},
      {952, 920},
      {535, 1145},
      {464, 1185},
      {399, 1260},
      {230, 1367},
      {170, 1488},
      {25, 1581},
      {-30, 1615}}}};

inline const std::vector<Point> river{{-160, 1985}, {290, 1925}, {620, 1830}, {850, 1675}, {1170, 1435}, {1400, 1302},
                                      {1700, 1140}, {1950, 995}, {2150, 862}, {2400, 752}, {2750, 735},  {3220, 715}};
inline const std::vector<double> riverHalfWidths{175, 140, 112, 78, 68, 62, 60, 62, 84, 80, 96, 110};

/// Where the land ends in the mist.
inline const std::vector<Point> skyline{{-40, 350},  {300, 330},  {640, 300},  {960, 370},  {1250, 335}, {1560, 365},
                                        {1850, 420}, {2080, 530}, {2330, 615}, {2700, 610}, {3110, 590}};

/// The foot of the city wall, from the west through its south corner to its east end.
inline const std::vector<Point> wall{{-30, 878}, {764, 1336}, {1530, 894}};

struct Hill {
    Point centre;
    double half = 0;
};

/// Terraced for rice.
inline const std::vector<Hill> hills{{{2760, 1900}, 330}, {{1120, 1930}, 230}, {{150, 1190}, 170}, {{640, 1540}, 150}};

inline const std::vector<Point> cottages{{430, 1365},  {350, 1425},  {470, 1440},
                                         {2930, 1370}, {2420, 1490}, {2330, 1960}};

}  // namespace art::plan
