/*
 * isCurrent() compares the name of the current scene with the home map's, findBuilding() gives an
 * empty Group for any argument, and the functions that call notBuilt() pass their own names.
 */
#include "base/fault.h"
#include "game/city/screens/homeMapScene.h"
#include "game/city/screens/homemapDynamicMod.h"
#include "game/city/screens/weatherMod.h"
#include "platform/scene.h"

bool homeMapScene::isCurrent() {
    return scenes::currentName() == name;
}
void homeMapScene::resumeHomeMap() {
    notBuilt("homeMapScene.resumeHomeMap");
}
void homeMapScene::showCollectAllEffect() {
    notBuilt("homeMapScene.showCollectAllEffect");
}
Group homeMapScene::findBuilding(int) {
    return {};
}
void weatherMod::close() {}
void homemapDynamicMod::createHomeDynameic(WalkerKind) {
    notBuilt("homemapDynamicMod.createHomeDynameic");
}
