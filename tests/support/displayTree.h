#pragma once

#include <vector>

#include "core/globals.h"
#include "platform/display.h"
#include "platform/engine.h"
#include "ui/widgets/maskLayer.h"

/// The objects of kind `T` in the tree under `root`, `root` too, hidden ones as well, in drawing order.
template <class T>
std::vector<Shared<T>> objectsUnder(const Object& root) {
    std::vector<Shared<T>> found;
    if (const auto object = root.as<T>()) found.push_back(object);
    if (const auto group = root.as<display::GroupObject>()) {
        for (const Object& child : group->children()) {
            for (auto& inner : objectsUnder<T>(child)) found.push_back(std::move(inner));
        }
    }
    return found;
}

/// Steps the engine through `span`, a frame every 2 ms.
inline void pass(Millis span) {
    for (Millis passed{}; passed < span; passed += 2ms) engine::step(2ms);
}

/// The dialog laid last on the shared group, and the mask it lies on: its first child.
struct TopLayer {
    Group layer;
    Shared<uiMod::MaskObject> mask;
};

inline TopLayer topLayer() {
    const auto layer = globalGroup()->child(globalGroup()->numChildren() - 1).as<display::GroupObject>();
    return {layer, layer ? layer->child(0).as<uiMod::MaskObject>() : Shared<uiMod::MaskObject>()};
}
