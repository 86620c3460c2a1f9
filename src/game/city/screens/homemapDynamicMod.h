#pragma once

#include "platform/display.h"

namespace homeMapScene {
class CityBuildings;
}

/// The life of the home map: water, reeds, flags, strollers, smoke, and the foreground that the strollers pass behind.
namespace homemapDynamicMod {

enum class WalkerKind { fieldStroller = 1, fish = 2, townStroller = 3, spyEagle = 4 };

/// Builds the layer on top of the buildings, in their group.
Group createDynamicEffect(const Shared<homeMapScene::CityBuildings>& buildings);
void dynamicClean();

/// Adds one walker in front of all; nothing while the home city is not the current scene.
void createHomeDynameic(WalkerKind kind);

}  // namespace homemapDynamicMod
