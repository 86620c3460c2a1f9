#include "base/fault.h"
#include "game/hud/mainUiMod.h"
#include "platform/scene.h"

namespace {

class HomeMapScene : public scenes::Scene {
public:
    void create() override { notBuilt("homeMapScene.create"); }
    void willShow() override { mainUiMod::createMainUi({.parent = this}); }
};

const scenes::Entry<HomeMapScene> entry{"scene.homeMap.homeMapScene"};

}  // namespace
