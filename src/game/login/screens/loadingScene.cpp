/*
 * Covers the wait between the login screen and the first playable scene. The session request and
 * the picture loading run side by side: as the scene shows, it starts the session, which leads on
 * to a login or to the creation of a role, while a timer works through the picture list and moves
 * the bar. When the list is done, the scene polls a shared flag for the player's data and then
 * picks the prologue, the ruins or the city. A failure of either request leads back to the login
 * screen.
 */
#include "base/random.h"
#include "core/runtime/runtime.h"
#include "core/tables/clientContent.h"
#include "core/tables/getSettingMod.h"
#include "game/account/model/sdkConfClass.h"
#include "game/common/loginBackground.h"
#include "game/common/mapScenes.h"
#include "game/dungeon/model/localDungeonMod.h"
#include "game/login/model/loginMod.h"
#include "game/login/sceneNames.h"
#include "game/services/model/gateRecords.h"
#include "game/services/sceneNames.h"
#include "platform/scene.h"
#include "platform/shapes.h"
#include "platform/timer.h"
#include "ui/widgets/labels.h"
#include "ui/widgets/progressBars.h"

namespace {

struct Preload {
    const char* path;
    /// Decoded at its tick, as the city shows it as soon as it opens. The others are held from their tick on too, but
    /// decoded when a screen first shows them: the world's and the battle's sheets, the city's ground out of view and
    /// other screens' backgrounds would otherwise double the time before the city.
    bool isShownByTheCity = false;
};

constexpr Preload preloadList[] = {
    {"assets/unpack/bg/homemap1.jpg", true},
    {"assets/unpack/bg/homemap2.jpg", true},
    {"assets/unpack/bg/homemap3.jpg"},
    {"assets/unpack/bg/homemap4.jpg", true},
    {"assets/unpack/bg/homemap5.jpg", true},
    {"assets/unpack/bg/homemap6.jpg"},
    {"assets/unpack/bg/scene_bg_1.jpg"},
    {"assets/unpack/bg/scene_bg_2.jpg"},
    {"assets/unpack/bg/shade_bg_1.png"},
    {"assets/unpack/box/sign_in_bg.png"},
    {"assets/pack/button.png", true},
    {"assets/pack/box.png", true},
    {"assets/pack/box2.png"},
    {"assets/pack/box3.png"},
    {"assets/pack/other.png", true},
    {"assets/pack/building.png"},
    {"assets/pack/battle.png"},
    {"assets/pack/num.png", true},
    {"assets/pack/text.png", true},
    {"assets/pack/sprite.png"},
    {"assets/pack/sprite2.png", true},
    {"assets/pack/uncompressed.png", true},
    {"assets/pack/wm_building.png"},
    {"assets/pack/wm_decorate.png"},
    {"assets/pack/wm_terrain1.png"},
    {"assets/pack/wm_terrain2.png"},
    {"assets/pack/flag.png"},
    {"assets/pack/tile.png"},
    {"assets/pack/icon.png", true},
};
constexpr int preloadCount = std::size(preloadList);
// The three extra steps keep the bar short of its end while the login data is awaited: 29 pictures
// of 32 steps stop it at about 91%, and awaitLoginData fills the rest.
constexpr int progressSteps = preloadCount + 3;

/// Held for the rest of the run, so that the engine does not free them.
std::vector<Shared<display::Texture>> textureData;

// A picture that is not found is skipped without an error, and the bar still advances, since the
// caller sets the progress by tick number and not by what was loaded.
void preload(const Preload& picture) {
    if (const auto texture = display::Texture::find(picture.path)) {
        if (picture.isShownByTheCity) texture->preload();
        textureData.push_back(texture);
    }
}

// The flag makes the login scene's didShow return at once, so neither the notice nor the automatic
// entry runs again. The remaining fields keep their defaults.
void returnToLoginScreen() {
    const LoginSceneParams params{.uid = sdkConfClass::getUID(), .isAfterRefusal = true};
    loginScenes::login.go(params);
}

// The order of the tests matters: a role that still needs the prologue gets it even if its city is
// in exile.
void enterCity() {
    // A role that has not begun the tutorial plays the prologue first; its end leads home.
    if (localDungeonMod::needsPrologue()) return localDungeonMod::enterLocalDungeon(1);
    if (gateMod::getMainCityStatus().status == CityStatus::exile) {
        serviceScenes::ruins.go();
    } else {
        mapScenes::homeScene.go({.isFromLogin = true});
    }
}

class LoadingScene : public scenes::Scene {
public:
    void create() override {
        loginMod::beginAttempt();
        createLoginBackground(this);
        addServerName();
        bar_ = gameUiMod::createMaskProgressBar({.parent = this, .y = SCREEN_H - 140});
        bar_->setBarScale(0.5);  // With the light well inside, the bounds are the bar's own.
        // Shifts the bar by the distance its measured centre is off the middle, so it does not
        // matter where the widget has its origin: a centre at 200 with a middle of 320 moves it by
        // 120.
        bar_->x += HALF_W - bar_->boundsInParent().center().x;
        bar_->setBarScale(0.1);
        addTip();
    }

    // The role check picks the second request before the session is made, and that request runs
    // only once the session has succeeded. Both steps share one failure callback.
    void didShow() override {
        getSettingMod::loadSetting();
        const auto onFailure = owned(this, returnToLoginScreen);
        const auto enter = loginMod::judgeHaveRole() ? loginMod::loginRequest : loginMod::createRoleRequest;
        loginMod::createSession([enter, onFailure] { enter(onFailure); }, onFailure);

        // The pictures stay held once loaded, so a later visit in the same run skips the list and
        // goes straight to waiting for the data.
        if (runtime::ui.hasLoadingImg) return awaitLoginData();
        // Loads one picture per tick, so the bar can be redrawn in between. Ticks count from 1,
        // hence the index number - 1, and the last tick, 29, hands over to the wait.
        timer::times(this, 10ms, preloadCount, [this](int number) {
            preload(preloadList[number - 1]);
            bar_->setProgress(number, progressSteps);
            if (number == preloadCount) awaitLoginData();
        });
    }

private:
    void addServerName() {
        const auto box = display::newGroup(this, {HALF_W, SCREEN_H - 226});
        display::newImage(box, "assets/unpack/box/box_enter_server_bg.png");
        const auto line = display::newGroup(box);
        const auto lead = uiMod::plainText({.parent = line, .str = "正在进入", .size = 26, .anchor = Anchor::left});
        uiMod::plainText({.parent = line,
                          .x = lead->width() + 12,
                          .str = sdkConfClass::getServerInfo().name,
                          .size = 26,
                          .anchor = Anchor::left});
        // Centred as a whole after both texts are in place, because the width of the server's name
        // is not known beforehand.
        uiMod::setAnchor(line, Anchor::center);
    }

    void addTip() {
        constexpr double stripHeight = 76;
        constexpr Point center{HALF_W, SCREEN_H - stripHeight / 2};
        const auto& tips = clientContent->tips;
        display::newRect(this, center, {SCREEN_W, stripHeight}, Color::black(0.5));
        tip_ = uiMod::strokeText({.parent = this,
                                  .x = center.x,
                                  .y = center.y,
                                  .str = tips.empty() ? "" : rng::pick(tips),
                                  .size = 22,
                                  .color1 = 1,
                                  .color2 = 12,
                                  .width = SCREEN_W - 30,
                                  .align = Align::center});
    }

    // Reached after the last picture, or directly on a later visit, so it sets the bar to the same
    // 29 of 32 steps in both cases. It then looks at the shared flag each 100 ms: returning true
    // keeps the timer going, and returning false ends it once the data is there. The 300 ms pause
    // leaves the full bar and the message readable before the scene changes.
    void awaitLoginData() {
        runtime::ui.hasLoadingImg = true;
        bar_->setProgress(preloadCount, progressSteps);
        timer::repeatWhile(this, 100ms, [this] {
            if (!runtime::ui.hasLoadPlayerData) return true;
            bar_->setBarScale(1);
            tip_->setText("加载完成~");
            timer::after(this, 300ms, enterCity);
            return false;
        });
    }

    ProgressBar bar_;
    StrokeText tip_;
};

const scenes::Entry<LoadingScene> entry{loginScenes::loading};

}  // namespace
