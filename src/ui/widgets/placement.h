#pragma once

#include "platform/display.h"

/// The point of an object that lies at its position.
struct Anchor {
    double x = 0.5;
    double y = 0.5;

    static const Anchor center, left, right, top, bottom, topLeft, topRight, bottomLeft, bottomRight;
};

inline constexpr Anchor Anchor::center{0.5, 0.5};
inline constexpr Anchor Anchor::left{0, 0.5};
inline constexpr Anchor Anchor::right{1, 0.5};
inline constexpr Anchor Anchor::top{0.5, 0};
inline constexpr Anchor Anchor::bottom{0.5, 1};
inline constexpr Anchor Anchor::topLeft{0, 0};
inline constexpr Anchor Anchor::topRight{1, 0};
inline constexpr Anchor Anchor::bottomLeft{0, 1};
inline constexpr Anchor Anchor::bottomRight{1, 1};

namespace uiMod {

void setXY(const Object& object, double x = 0, double y = 0);

/// A group is from then on anchored by its children as a whole. An empty handle is ignored.
void setAnchor(const Object& object, Anchor anchor = Anchor::topLeft);

/// Anchors an object and hands it back: `anchored(imageMod::create(...), Anchor::left)`.
template <class Kind>
Shared<Kind> anchored(Shared<Kind> object, Anchor anchor) {
    setAnchor(object, anchor);
    return object;
}

/// Removes a tree. At level 0 a group is only emptied. An empty handle is ignored.
void cleanGroups(const Object& object, int level = 1);

}  // namespace uiMod
