#pragma once

#include <functional>
#include <optional>
#include <string>

#include "game/common/headMod.h"
#include "game/rules/goodsRecords.h"
#include "ui/widgets/colors.h"
#include "ui/widgets/placement.h"

namespace goodsMod {

/// The goods' picture in the frame of its level, with a count badge unless the count is 0.
FramedIcon getGoodsIcon(const Group& parent, const Award& goods, double width = 110, double height = 110);

/// What an icon's badge says of the goods' count.
enum class CountBadge {
    none,
    /// Even 0; a count also chooses the frame of a stack of resources.
    always,
    unlessZero,
};

/// An award's icon with its name beneath it or beside it.
struct AwardCellOptions {
    Group parent;
    /// The icon's centre.
    double x = 0;
    double y = 0;
    Award goods;
    double size = 110;
    CountBadge count = CountBadge::always;
    /// Draws what lies over the icon and under its name, such as a glow.
    std::function<void(const FramedIcon& icon)> between;
    /// In place of the goods' own name.
    std::optional<std::string> name;
    /// The name's place, from the icon's centre.
    Point nameAt{0, 70};
    /// `addTxtSize` is added.
    double nameSize = 18;
    uiMod::Paint nameColor = Color::white();
    /// Outlines the name in this colour.
    std::optional<uiMod::Paint> outline;
    Anchor nameAnchor;
    Align nameAlign = Align::left;
    bool isBold = false;
    /// Above 0, a name of more than `wrapsBeyond` characters wraps within it.
    double wrapWidth = 0;
    int wrapsBeyond = 0;
};

struct AwardCell {
    FramedIcon icon;
    Text name;
};

AwardCell addAwardCell(const AwardCellOptions& options);

/// "道具详情": the goods' icon with its name beside it, "数量 : " and the count under the name, and the
/// description below both.
struct ItemDetailOptions {
    Award goods;
    /// In place of the goods' own name.
    std::optional<std::string> name;
    double height = 360;
    /// The icon's centre, on the screen.
    Point iconAt{150, HALF_H - 40};
    /// The name's left end, from the icon's centre; the count stands `countGap` under it.
    Point nameAt{80, -30};
    double countGap = 40;
    bool isBold = false;
    uiMod::Paint nameColor = 11;
    uiMod::Paint textColor = 10;
    /// The description's top left corner, from the icon's centre.
    Point descAt{-50, 80};
    double descWidth = 440;
};

void showItemDetail(const ItemDetailOptions& options);

}  // namespace goodsMod
