/*
 * Keeps a table of functions by name, filled by constructing Opener objects; open looks there
 * first and turns to the scenes only when nothing matches.
 */
#include "tools/drive/openers.h"

#include <map>
#include <stdexcept>

#include "platform/scene.h"

namespace drive {
namespace {

// Built on first use, so static Opener objects in other source files can register whatever the
// order of initialisation.
auto& openers() {
    static std::map<std::string, std::function<void(const Value&)>> byName;
    return byName;
}

}  // namespace

Opener::Opener(std::string name, std::function<void(const Value&)> open) {
    openers()[std::move(name)] = std::move(open);
}

void open(const std::string& name, const Value& params, bool asScene) {
    if (const auto found = openers().find(name); found != openers().end()) return found->second(params);
    if (!scenes::isDefined(name)) throw std::runtime_error("no scene or opener has this name");

    scenes::Change change;
    if (!params.isAbsent()) change.params = params;
    (asScene || scenes::currentName().empty() ? scenes::gotoScene : scenes::showOverlay)(name, change);
}

}  // namespace drive
