#include "game/tasks/model/guideMod.h"

#include "base/json.h"
#include "core/runtime/runtime.h"
#include "game/account/model/sdkConfClass.h"
#include "game/city/model/cityGuide.h"
#include "game/common/mapScenes.h"
#include "game/common/model/loginData.h"
#include "game/common/model/show.h"
#include "game/dungeon/model/localDungeonMod.h"
#include "game/tasks/model/actions.h"
#include "game/tasks/model/guideView.h"
#include "game/tasks/model/taskMod.h"
#include "platform/scene.h"
#include "platform/timer.h"

namespace guideMod {

Status status = Status::idle;

namespace {

using guideSteps::lastForcedStep;
using guideSteps::Step;
using guideSteps::Steps;

constexpr auto tapToNextStep = 100ms;
constexpr auto homeMapPoll = 1000ms;
constexpr auto overlaySlide = 300ms;

std::optional<int> currentStep;
timer::Handle nextStepTimer;
/// Which guide holds the layer: a guide's delayed steps and endings act only while it still does.
int guideRun = 0;
/// The lord's levels whose guides are still to play.
std::vector<int> pendingLevels;
timer::Handle homeMapWait;
/// A tutorial whose target went away, waiting for the home map.
timer::Handle resumeWait;

Value storedProgress() {
    const auto& stored = runtime::data::Role.NewbieGuide;
    auto decoded = stored.empty() || stored == "None" ? std::nullopt : json::decode(stored);
    if (!decoded || !decoded->isMap()) return Value{{"ver", sdkConfClass::getVersion()}};
    return *decoded;
}

}  // namespace

RECORD(StoredGuide, ver, id)

StoredGuide readStoredGuide() {
    return record::read<StoredGuide>(json::decode(runtime::data::Role.NewbieGuide).value_or(Value()));
}

namespace {

/// Speaks the step's lines and then, if it has a target, points at it; `tapped` runs on a tap inside the target.
void start(const Step& step, std::function<void()> tapped) {
    if (!step.Rect) return guideView::speak(step.Dialog, {}, true);
    guideView::speak(
        step.Dialog, [step, tapped = std::move(tapped)] { guideView::point(step, tapped); }, true);
}

/// Runs `next` a tenth of a second after a tap, unless another guide has taken the layer by then.
std::function<void()> afterTap(std::function<void()> next) {
    return [run = guideRun, next = std::move(next)] {
        timer::cancel(nextStepTimer);
        nextStepTimer = timer::after(noOwner, tapToNextStep, [run, next] {
            if (run == guideRun) next();
        });
    };
}

void showStep(int number) {
    const auto* step = guideSteps::forcedStep(number);
    std::function<void()> tapped;
    if (step->Type == guideSteps::Kind::tap) {
        tapped = afterTap([number] {
            if (currentStep == number) stepComplete();
        });
    }
    status = Status::showing;
    start(*step, tapped);
}

/// What a later guide does as its last step begins to speak, and after its last line.
struct Ending {
    std::function<void()> atLastStep;
    std::function<void()> done;
};

/// Points at each step but the last, which only speaks; each pointing step ends a tenth of a second after a tap.
void runSequence(const Steps* steps, std::size_t index, Ending ending) {
    if (index + 1 < steps->size()) {
        status = Status::showing;
        start((*steps)[index], afterTap([steps, index, ending] { runSequence(steps, index + 1, ending); }));
        return;
    }
    status = Status::idle;
    if (ending.atLastStep) ending.atLastStep();
    const auto done = [run = guideRun, done = ending.done] {
        if (run == guideRun && done) done();
    };
    guideView::speak(steps->back().Dialog, done, false);
}

/// A guide takes the layer: the steps and endings of the one before it no longer act.
void takeLayer() {
    ++guideRun;
    timer::cancel(nextStepTimer);
}

void playLevels() {
    while (!pendingLevels.empty() && !guideSteps::levelGuide(std::to_string(pendingLevels.front()))) {
        pendingLevels.erase(pendingLevels.begin());
    }
    if (pendingLevels.empty()) return clean();
    takeLayer();
    if (scenes::overlay()) scenes::hideOverlay(scenes::Effect::slideDown, overlaySlide);
    runSequence(guideSteps::levelGuide(std::to_string(pendingLevels.front())), 0, {.done = [] {
                    if (!pendingLevels.empty()) pendingLevels.erase(pendingLevels.begin());
                    playLevels();
                }});
}

/// The tutorial is over: level guides that its steps took the layer back from play on.
void finishTutorial() {
    clean();
    if (!pendingLevels.empty()) playLevels();
}

bool isHomeMapFree() {
    return !scenes::overlay() && scenes::currentName() == mapScenes::home;
}

/// The step stored with the server; the first when none is.
int storedStep() {
    return storedProgress().get("id").asInt(1);
}

const loginMod::ClearsAtLogout clearsGuides{[] {
    pendingLevels.clear();
    timer::cancel(homeMapWait);
    timer::cancel(resumeWait);
}};

}  // namespace

void clean() {
    takeLayer();
    currentStep.reset();
    status = Status::idle;
    guideView::remove();
}

void targetLost() {
    const bool wasTutorial = currentStep.has_value();
    // A tutorial step that a tap ends stays at its rectangle, where that tap still ends it.
    if (const auto* step = wasTutorial ? guideSteps::forcedStep(*currentStep) : nullptr; step && !step->Cmd) return;
    clean();
    if (!wasTutorial) return;
    timer::cancel(resumeWait);
    resumeWait = timer::every(noOwner, homeMapPoll, [] {
        if (!isHomeMapFree()) return;
        timer::cancel(resumeWait);
        if (!currentStep) forceGuide(storedStep());
    });
}

bool forceGuide(int step) {
    timer::cancel(resumeWait);
    if (!currentStep && step == lastForcedStep) return true;
    if (!guideSteps::forcedStep(step)) {
        clean();
        return false;
    }
    takeLayer();
    currentStep = step;
    if (step < lastForcedStep) {
        showStep(step);
        return false;
    }
    status = Status::idle;
    guideView::speak(
        guideSteps::forcedStep(step)->Dialog, [] { uploadData(lastForcedStep, finishTutorial); }, false);
    return false;
}

void stepComplete(std::optional<int> actionId, bool isAccepted) {
    if (status != Status::showing || !currentStep) return;
    const int next = *currentStep + 1;
    if (!actionId) {
        currentStep = next;
        forceGuide(next);
        return;
    }
    const auto* step = guideSteps::forcedStep(*currentStep);
    // A refused request leaves the step where it is, so that the player may try again.
    if (!step->Cmd || *step->Cmd != *actionId || !isAccepted) return;
    timer::cancel(nextStepTimer);
    currentStep = next;
    uploadData(next, [next] {
        if (currentStep == next) forceGuide(next);
    });
}

void uploadData(int step, std::function<void()> stored) {
    auto progress = storedProgress();
    progress["id"] = step;
    uploadData(progress, std::move(stored));
}

void uploadData(const Value& progress, std::function<void()> stored) {
    auto text = json::encode(progress);
    tasksActions::storeGuide.send({.NewbieGuide = text}, [text, stored = std::move(stored)](const Reply&) {
        runtime::data::Role.NewbieGuide = text;
        if (stored) stored();
    });
}

std::optional<int> forcedStep() {
    return currentStep;
}

void buildingGudie(const std::string& position, int button) {
    if (isShowing()) return;
    const auto sub = std::to_string(button);
    const auto* steps = guideSteps::buildingGuide(position, sub);
    if (!steps) return;
    auto progress = storedProgress();
    if (progress.get("bg").get(position).get(sub).asInt() == 1) return;
    takeLayer();
    auto marked = std::make_shared<Value>(std::move(progress));
    runSequence(steps, 0,
                {.atLastStep =
                     [marked, position, sub] {
                         auto& guides = (*marked)["bg"];
                         if (!guides.isMap()) guides = Value::map();
                         auto& building = guides[position];
                         if (!building.isMap()) building = Value::map();
                         building[sub] = 1;
                     },
                 .done = [marked] { uploadData(*marked, clean); }});
}

void lvGuide(std::vector<int>& levels) {
    pendingLevels.insert(pendingLevels.end(), levels.begin(), levels.end());
    levels.clear();
    // A level's guide takes the layer from whatever guide is on screen, a forced step too, and its final clean-up
    // removes that step: the home map resumes the tutorial at the stored step when it next shows.
    playLevels();
}

void buildingLvGuide(int position, int level) {
    const auto* steps = guideSteps::buildingLevelGuide(std::to_string(position), std::to_string(level));
    if (!steps) return;
    timer::cancel(homeMapWait);
    homeMapWait = timer::every(noOwner, homeMapPoll, [steps] {
        if (!isHomeMapFree()) return;
        timer::cancel(homeMapWait);
        takeLayer();
        runSequence(steps, 0, {});
    });
}

void orderGudie() {
    if (isShowing()) return;
    takeLayer();
    runSequence(&guideSteps::orderGuide(), 0, {.done = clean});
}

}  // namespace guideMod

namespace {

// The features whose screens or levels start a guide ask for it through the shared requests.
const hookWiring::Answer answer{[] {
    show::buildingGuide = guideMod::buildingGudie;
    show::levelGuides = guideMod::lvGuide;
    localDungeonMod::storeFirstGuideStep = [](std::function<void()> stored) {
        guideMod::uploadData(1, std::move(stored));
    };
    localDungeonMod::forceFirstGuideStep = [] { guideMod::forceGuide(1); };
}};

// The home map resumes the tutorial and points at waiting orders, and a building's new level may move the guide on.
const hookWiring::Answer cityAnswer{[] {
    cityGuide::resumeTutorial = [] {
        const auto& stored = runtime::data::Role.NewbieGuide;
        if (stored.empty() || stored == "None") {
            guideMod::forceGuide(1);
            return false;
        }
        const auto progress = guideMod::readStoredGuide();
        return !progress.ver || *progress.ver < sdkConfClass::getVersion() || guideMod::forceGuide(progress.id);
    };
    cityGuide::pointAtOrders = guideMod::orderGudie;
    cityGuide::buildingLevelled = guideMod::buildingLvGuide;
    cityGuide::recommendedPlot = taskMod::judgeResBuildingTask;
}};

}  // namespace
