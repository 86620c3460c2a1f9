// The hospital's list of the wounded, slid up over the trials.
#include "core/globals.h"
#include "game/common/mapScenes.h"
#include "game/common/model/show.h"
#include "game/services/sceneNames.h"
#include "game/trials/screens/trialsMainUi.h"
#include "platform/scene.h"
#include "platform/tween.h"
#include "ui/widgets/maskLayer.h"

namespace trialsHospitalDialog {

// The group starts one screen height down and slides to 0; close runs the same way back and
// removes the group when the slide ends.
Group create() {
    auto group = display::newGroup(globalGroup());
    group->swallowInput();
    uiMod::createMaskLayer({.parent = group, .alpha = 0.01});
    const auto close = [group] {
        tween::to(group, {.time = 300ms, .y = SCREEN_H, .onComplete = [group] {
                              // The scene is asked for when the slide ends, so the city is
                              // refreshed if it is the one current then.
                              if (scenes::currentName() == mapScenes::home) show::refreshCity();
                              group->removeSelf();
                          }});
    };
    hospitalListDialog::create(group, owned(group, close));
    group->y = SCREEN_H;
    tween::to(group, {.time = 300ms, .y = 0});
    return group;
}

}  // namespace trialsHospitalDialog
