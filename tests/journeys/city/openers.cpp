#include "tools/drive/openers.h"
#include "game/city/screens/homeMapScene.h"
#include "platform/scene.h"
#include "ui/widgets/sceneChange.h"

namespace {

/// Brings the building at `position`, or the map's point `x`, `y`, to the middle of the screen: 320 568.
const drive::Opener building{
    "building", [](const Value& params) {
        const auto found = homeMapScene::findBuilding(params["position"].asInt());
        const Point target = found ? found->position() : Point{params["x"].asNumber(), params["y"].asNumber()};
        const auto map = scenes::current().as<gameUiMod::MapScene>()->mapBgGroup;
        map->setPosition(SCREEN_CENTER - target * map->xScale);
    }};

const drive::Opener flight{"collectAllEffect", [](const Value&) { homeMapScene::showCollectAllEffect(); }};

}  // namespace
