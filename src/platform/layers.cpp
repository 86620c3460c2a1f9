/*
 * Keeps the groups at the root of the display tree, each made on first use and made again once it
 * no longer exists.
 */
#include "platform/layers.h"

namespace display {
namespace {

struct Roots {
    Group stage;
    Group bands;
    Group native;
    Group scenes;
};

Roots& roots() {
    static auto* instance = new Roots;
    return *instance;
}

Group ensure(Group& root) {
    if (!exists(root)) root = std::make_shared<GroupObject>();
    return root;
}

}  // namespace

Group stage() {
    return ensure(roots().stage);
}

Group nativeLayer() {
    return ensure(roots().native);
}

Group bandLayer() {
    return ensure(roots().bands);
}

std::vector<Group> layers::all() {
    return {stage(), bandLayer(), nativeLayer()};
}

Group layers::scenes() {
    // Put on the stage as soon as it is made, below whatever is there.
    if (!exists(roots().scenes)) stage()->insertAt(0, ensure(roots().scenes));
    return roots().scenes;
}

void layers::reset() {
    // The scenes group needs no call of its own, being a child of the stage.
    for (const auto& layer : all()) layer->removeSelf();
    roots() = {};
}

}  // namespace display
