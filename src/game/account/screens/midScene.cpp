/*
 * Switches to a scene with nothing but the login background and, once it has been shown, runs the
 * callback that travelled in the scene's parameters.
 */
#include "game/account/screens/midScene.h"

#include "game/common/loginBackground.h"
#include "platform/scene.h"
#include "platform/timer.h"
#include "ui/media/spineMod.h"

namespace midScene {
namespace {

struct Params {
    std::function<void()> loginCallback;
};

constexpr scenes::Door<Params> scene{"sdks.accountSys.midScene"};

class MidScene : public scenes::SceneWith<Params> {
public:
    void create() override {
        spineMod::clean();
        createLoginBackground(this);
    }

    void didShow() override {
        // The callback may be empty, and then the scene just stays. Otherwise it runs 10 ms later,
        // outside `didShow` itself.
        if (params.loginCallback) timer::exempt(timer::after(this, 10ms, params.loginCallback));
    }
};

const scenes::Entry<MidScene> entry{scene};

}  // namespace

void passThrough(std::function<void()> loginCallback) {
    scene.go({std::move(loginCallback)});
}

}  // namespace midScene
