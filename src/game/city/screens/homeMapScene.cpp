#include "base/fault.h"
#include "platform/scene.h"

namespace {

class HomeMapScene : public scenes::Scene {
public:
    void create() override { notBuilt("homeMapScene.create"); }
};

const scenes::Entry<HomeMapScene> entry{"scene.homeMap.homeMapScene"};

}  // namespace
