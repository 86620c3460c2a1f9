/*
 * Turns a run's options into build settings and device state, then opens the update scene and
 * hands it `startGame` to go on with. `start` keeps a fixed order: settings, device, scene.
 * `startGame` wires the hooks, sets the runtime flags, starts the two standing tasks and loads the
 * local config before it chooses between the login scene and the table download. The side masks
 * stand apart from this path and redraw themselves on a resize.
 */
#include "app/app.h"

#include "app/dev/downConfigUtils.h"
#include "app/wiring.h"
#include "base/random.h"
#include "core/buildSettings.h"
#include "core/common/dates.h"
#include "core/globals.h"
#include "core/groupUpdateTask.h"
#include "core/runtime/runtime.h"
#include "core/storage/gLocalConfig.h"
#include "game/account/model/sdkFunc.h"
#include "game/login/model/systemEventMod.h"
#include "game/login/sceneNames.h"
#include "platform/audio.h"
#include "platform/clock.h"
#include "platform/device.h"
#include "platform/engine.h"
#include "platform/folders.h"
#include "platform/scene.h"

namespace app {
namespace {

// An empty text counts as not given, so an option can replace a setting but cannot blank it.
void takeIfGiven(std::string& setting, const std::string& value) {
    if (!value.empty()) setting = value;
}

void applyToSettings(const Options& options) {
    auto& settings = buildSettings();
    // The shared address is spread first and the single addresses follow, so a single one wins:
    // with services S and account server A, accounts go to A and payments to S/pay.
    if (!options.services.empty()) {
        settings.updateServer = settings.testUpdateServer = options.services + "/update/";
        settings.accountServer = options.services + "/account";
        settings.trackServer = options.services + "/track/";
        settings.activationServer = options.services;
        settings.paymentServer = options.services + "/pay";
        settings.agreementUrl = options.services + "/agreement";
        settings.tableServer = options.services + "/frontend";
    }
    takeIfGiven(settings.updateServer, options.updateServer);
    takeIfGiven(settings.testUpdateServer, options.updateServer);
    takeIfGiven(settings.accountServer, options.accountServer);
    takeIfGiven(settings.trackServer, options.trackServer);
    takeIfGiven(settings.activationServer, options.activationServer);
    takeIfGiven(settings.paymentServer, options.paymentServer);
    takeIfGiven(settings.tableServer, options.tableServer);
    takeIfGiven(settings.retailId, options.retailId);
    // These flags work one way only: left false, they keep whatever the settings already hold.
    if (options.isDevelopment) settings.BUILDVER = false;
    if (options.simulatesChannel) settings.simulatesChannel = true;
    if (options.downloadsTables) settings.DOWNCONFIG = true;
}

void prepareDevice(const Options& options) {
    auto info = device::info();
    takeIfGiven(info.platformName, options.platformName);
    // Unlike the platform name, this is overwritten even when the option was not given.
    info.isSimulator = options.isSimulator;
    device::setInfo(std::move(info));
    if (!options.documents.empty()) folders::setDocuments(options.documents);

    device::setStatusBar(device::StatusBar::hidden);
    device::setIdleTimer(false);
    rng::seed(options.seed.value_or(deviceClock::now()));
    rng::fraction();  // Starts a second apart would begin alike on a weaker generator, so the first draw is never used.
    scenes::setRecycleOnSceneChange(true);
}

/// Covers the bands to the left and right of the design screen.
void drawSideMasks(const Group& masks) {
    constexpr double leastWidth = 130;
    // Cleared before the width is checked, so that a resize to a window without bands leaves no
    // old masks behind.
    masks->removeChildren();
    if (engine::bandWidth() <= 0) return;
    // A narrow band still gets a mask of 130, and the surplus lies outside: for a band of 40 the
    // left mask is centred on -65 and spans -130 to 0.
    const double width = std::max(engine::bandWidth(), leastWidth);
    for (const bool isRight : {false, true}) {
        const Point center{isRight ? SCREEN_W + width / 2 : -width / 2, HALF_H};
        const auto mask = display::newImageRect(masks, "assets/unpack/bg/mask_bg.jpg", {width, SCREEN_H}, center);
        mask->xScale = isRight ? -1 : 1;
        mask->swallowInput();
    }
}

void keepSideMasks() {
    const auto masks = display::newGroup(display::bandLayer());
    drawSideMasks(masks);
    input::onAppEvent(masks, [masks](AppEvent event) {
        if (event == AppEvent::resize) drawSideMasks(masks);
    });
}

/// Nothing that a patch may replace is read before this. The hooks come first, as the tools come first of the
/// registries: nothing that the update scene does passes through them.
void startGame() {
    wireHooks();
    runtime::SysTime = common::secToDate(deviceClock::now());
    runtime::isDebug = runtime::isLocalDataPlaintext = device::info().isSimulator;
    groupUpdateTask::start();
    systemEventMod::start();
    // When this fails, the start ends here and neither login nor download follows.
    if (!gLocalConfig::init()) return;

    const bool downloadsTables = buildSettings().DOWNCONFIG;
    if (!downloadsTables) sdkFunc::init();
    audio::setMasterVolume(gLocalConfig::data.volume);
    // The download needs both flags. With `DOWNCONFIG` alone the SDK is skipped, yet the login
    // scene still opens.
    if (downloadsTables && runtime::isDebug) {
        downConfigUtils::run();
    } else {
        loginScenes::channel.go();
    }
}

}  // namespace

void start(const Options& options) {
    applyToSettings(options);
    prepareDevice(options);
    globalGroup();
    loginScenes::update.go({startGame});
    keepSideMasks();
}

}  // namespace app
