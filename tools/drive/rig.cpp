#include "tools/drive/rig.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>

#include "app/app.h"
#include "base/files.h"
#include "base/json.h"
#include "base/random.h"
#include "core/runtime/runtime.h"
#include "game/dungeon/model/localDungeonMod.h"
#include "platform/audio.h"
#include "platform/clock.h"
#include "platform/device.h"
#include "platform/engine.h"
#include "platform/folders.h"
#include "platform/input.h"
#include "platform/scene.h"
#include "platform/tweenWatch.h"
#include "standin/accounts.h"
#include "standin/save.h"
#include "tools/drive/screen.h"

namespace drive {
namespace {

constexpr const char* cityScene = "scene.homeMap.homeMapScene";
constexpr const char* ruinsScene = "scene.homeMap.gateBuilding.ruinsScene";
constexpr const char* channelScene = "scene.login.sdkScene";
constexpr const char* loginScene = "scene.login.loginScene";

/// Long enough for a tap's requests to be answered and its effects to start.
constexpr Millis reactionTime = 100ms;
/// The end of a wait that is played frame by frame.
constexpr Millis fineSpan = 2s;
// Bounds the coarse part of a wait: a step is a 600th of the span, unless a frame is longer.
constexpr int mostCoarseSteps = 600;
// A condition may thus be noticed up to two frames after it came true.
constexpr int framesBetweenLooks = 3;
constexpr int dragFrames = 12;
constexpr std::size_t rememberedSounds = 200;
constexpr std::size_t rememberedTweens = 4000;
/// Of the texts and pictures under a tweened group.
constexpr std::size_t namesOfTweened = 60;

/// A folder of links to the resources, but for the folder of design tables, which holds links to its files: a table
/// written in place of a link leaves the original as it was.
void mirrorResources(const std::filesystem::path& original, const std::filesystem::path& copy,
                     const std::filesystem::path& writable = "config/settings") {
    namespace fs = std::filesystem;
    fs::create_directories(copy);
    for (const auto& entry : fs::directory_iterator(original)) {
        // Follows `writable` down one part at a time: "config" matches at the top and leaves
        // "settings", which matches inside it and leaves ".". No entry has that name, so
        // everything in the innermost folder becomes a link.
        if (const auto name = entry.path().filename(); *writable.begin() == name) {
            mirrorResources(entry.path(), copy / name, writable.lexically_relative(name));
        } else {
            fs::create_symlink(entry.path(), copy / name);
        }
    }
}

}  // namespace

standin::Seconds launchTime(const Launch& launch) {
    return standin::dateSeconds(launch.date);
}

Rig::Rig(std::string folder) : folder_(folder.empty() ? files::createTemporaryFolder().value() : std::move(folder)) {
    files::createFolder(folder_ + "/documents");
    folders::setDocuments(folder_ + "/documents");
    standin::sourcePath({});  // The checkout is found before the resources may move.
    // The default date of a launch, so that time is virtual from the first; startServer sets the
    // clock again for its own launch.
    deviceClock::useVirtual(launchTime(launch_));
    rng::seed(1);
    // This hook and the next capture `this`, so they must be taken back before the rig is gone.
    device::setUrlOpener([this](const std::string& url) { openedUrls.push_back(url); });
    audio::setObserver([this](const std::string& path) {
        if (audio::masterVolume() <= 0) return;  // Played while the sound is off, so nobody hears it.
        // Keeps the latest 200 paths by dropping the oldest.
        if (sounds.size() == rememberedSounds) sounds.erase(sounds.begin());
        sounds.push_back(path);
    });
}

void Rig::recordTweens() {
    tween::setStartListener([this](const Object& object, const tween::Options& options, bool isFrom) {
        if (tweens.size() == rememberedTweens) tweens.pop_front();
        StartedTween started{inspect::namesUnder(object, namesOfTweened), isFrom, options};
        // Only the copy loses its callbacks, not the running tween. Kept for up to 4000 tweens,
        // they would hold on to whatever they captured.
        started.values.onStart = {};
        started.values.onUpdate = {};
        started.values.onRepeat = {};
        started.values.onComplete = {};
        tweens.push_back(std::move(started));
    });
}

Rig::~Rig() {
    reportFrames();
    // Comes while the hooks and the server still stand, since members are destroyed only after
    // this body; what the shutdown itself plays or calls still finds a whole rig.
    engine::shutDown();
    audio::setObserver({});
    tween::setStartListener({});
    device::setUrlOpener({});
    folders::setDocuments({});
    files::removeTree(folder_);
}

void Rig::logIn(const std::string& save, const Launch& launch) {
    startServer(standin::namedSave(save, launchTime(launch)), launch);
    rememberAccount();
    startClient();
    // The texts on screen go into the message, as they tell where the start got stuck.
    if (!reachGame()) throw std::runtime_error("the game was not reached\n" + describeScreen(false));
}

void Rig::startServer(Value save, const Launch& launch) {
    launch_ = launch;
    deviceClock::useVirtual(launchTime(launch));
    // The server gets the clock function itself, not a time, so it goes on reading the same
    // virtual clock as the client.
    server_ = std::make_unique<standin::Server>(std::move(save), deviceClock::now);
    traffic_.attach(*server_);
}

// Leaves the file of a device that has played before, so that the client signs in by itself.
void Rig::rememberAccount() {
    auto& accounts = server().game().services["Accounts"].editItems();
    // Without an account no file is written, and the client starts as on a new device.
    if (accounts.empty()) return;
    Value& account = accounts.front();
    const auto entry = Value::list({account["Account"], standin::issuePassword(account), account["Status"]});
    const auto path = folders::document("accountFile.json");
    // A file that is already there stays as it is, so a second start in the same folder does not
    // overwrite it.
    if (!files::exists(path)) files::write(path, json::encode({{"accounts", Value::list({entry})}}));
}

void Rig::startClient() {
    // Mirrored once only: making a link where one exists throws, so a restart must not run it
    // again.
    if (const auto copy = folder_ + "/resources"; launch_.downloadsTables && !files::exists(copy)) {
        mirrorResources(folders::resources(), copy);
        folders::setResources(copy);
    }
    app::start({.services = server().game().address,
                .documents = folders::documents(),
                .platformName = launch_.platform,
                .retailId = launch_.retail,
                .isDevelopment = launch_.isDevelopment,
                .isSimulator = launch_.downloadsTables,
                .simulatesChannel = true,
                .downloadsTables = launch_.downloadsTables,
                .seed = 1});
    isClientRunning_ = true;
    input::postAppEvent(AppEvent::start);
    step();
}

bool Rig::reachGame() {
    // A lord who has not played the prologue is led into it at every login, before the city.
    const auto isInGame = [] {
        if (!runtime::alreadyLogin) return false;
        // Needing the prologue is not enough; its dungeon must be running too, or the wait would
        // end before there is anything to play.
        if (localDungeonMod::needsPrologue() && localDungeonMod::checkDungeonIsDoing()) return true;
        return isShowing(cityScene) || isShowing(ruinsScene);
    };
    if (!waitUntil(isInGame, 30s)) return false;
    // Gives the place just reached a second of frames before the caller acts on it.
    wait(1s);
    return true;
}

bool Rig::signsInByItself() {
    const Value& accounts = server().game().services.get("Accounts");
    if (accounts.size() == 0) return false;
    // The same first account that rememberAccount writes to the file. With a ServerId but an empty
    // RoleId the answer is false.
    const Value& remembered = accounts.at(0);
    return !remembered["ServerId"].asText().empty() && !remembered["RoleId"].asText().empty();
}

// It must still stand there a moment later: a start that only passes through is no stop.
bool Rig::reachLoginScreens() {
    const auto isWaiting = [] { return !runtime::alreadyLogin && (isShowing(channelScene) || isShowing(loginScene)); };
    if (!waitUntil(isWaiting, 30s)) return false;
    wait(1s);
    return isWaiting();
}

void Rig::stopClient() {
    // Clears the flag as it reads it, so a second call, or one before any start, does nothing.
    if (!std::exchange(isClientRunning_, false)) return;
    reportFrames();
    input::postAppEvent(AppEvent::exit);
    // Hands over the exit event at once, without another frame.
    input::deliverPosted();
}

void Rig::reportFrames() {
    if (!std::getenv("DRIVE_FRAMES") || longestFrame_ == 0ms) return;
    fmt::print(stderr, "frames: the longest took {:.1f} ms, the process {:.2f} s so far\n", longestFrame_ / 1ms,
               deviceClock::processorTime() / 1s);
    // Starts the next run's measure afresh, and keeps the destructor from printing the same run
    // again after stopClient.
    longestFrame_ = 0ms;
}

standin::Server& Rig::server() {
    if (!server_) throw std::runtime_error("nothing was started");
    return *server_;
}

void Rig::step() {
    step(engine::frameTime);
}

void Rig::step(Millis elapsed) {
    // A client that has quit plays no more frames, but time still passes, so waits come to their
    // end.
    if (engine::isQuitting()) return deviceClock::skip(elapsed);
    // Before the frame, so that it can already work with the answers. Steps may also be taken
    // before there is a server.
    if (server_ && !engine::isSuspended()) traffic_.exchange();
    // Read after the exchange, so that the server's work does not count towards the frame.
    const Millis before = deviceClock::processorTime();
    engine::step(elapsed);
    longestFrame_ = std::max(longestFrame_, deviceClock::processorTime() - before);
}

void Rig::wait(Millis span) {
    // A suspended client draws nothing, so even hours away are one jump of the clock.
    if (engine::isSuspended()) return deviceClock::skip(span);
    const Millis coarse = std::max(engine::frameTime, span / mostCoarseSteps);
    for (Millis left = span; left > 0.001ms;) {
        // An hour gives coarse steps of 6 s, taken while at least 8 s are left: 598 of them bring
        // `left` from 3600 s to 12 s, one more to 6 s, and the rest goes frame by frame. At least
        // the last 2 s are always fine.
        const Millis elapsed = left >= fineSpan + coarse ? coarse : std::min(left, engine::frameTime);
        step(elapsed);
        left -= elapsed;
    }
}

bool Rig::waitUntil(const std::function<bool()>& condition, Millis limit) {
    // The condition is looked at before the limit, so it is tested once even with a limit of zero,
    // and once more when time is up.
    for (Millis waited{}; !condition(); waited += framesBetweenLooks * engine::frameTime) {
        if (waited >= limit) return false;
        for (int frame = 0; frame < framesBetweenLooks; ++frame) step();
    }
    return true;
}

void Rig::tap(Point point) {
    input::postTouch(TouchPhase::began, point);
    // Leaves frames between touch and lift, so that the client sees the finger down.
    wait(50ms);
    input::postTouch(TouchPhase::ended, point);
    wait(reactionTime);
}

// The finger rests before it lifts, so that nothing coasts on.
void Rig::drag(Point from, Point to) {
    input::postTouch(TouchPhase::began, from);
    for (int frame = 1; frame <= dragFrames; ++frame) {
        step();
        // From x 100 to 220 the moves land on 110, 120 and so on; the twelfth is exactly `to`. The
        // 1.0 keeps the fraction from being an integer division, which would give 0 until the last
        // frame.
        input::postTouch(TouchPhase::moved, from + (to - from) * (1.0 * frame / dragFrames));
    }
    wait(200ms);
    input::postTouch(TouchPhase::ended, to);
    wait(reactionTime);
}

void Rig::pinch(Point center, double factor) {
    input::postPinch(center, factor);
    wait(reactionTime);
}

void Rig::type(const std::string& text) {
    input::postText({.text = text});
    wait(reactionTime);
}

void Rig::pressKey(const std::string& name) {
    input::postKey({.name = name});
    input::postKey({.name = name, .isDown = false});
    wait(reactionTime);
}

void Rig::suspend() {
    input::postAppEvent(AppEvent::suspend);
    // Plays the event through without moving the clock.
    step(0ms);
}

void Rig::resume() {
    input::postAppEvent(AppEvent::resume);
    // Must come before the wait, which would merely skip the clock if the engine still counted as
    // suspended.
    step(0ms);
    wait(reactionTime);
}

}  // namespace drive
