#include "game/tasks/model/guideMod.h"

#include "base/fault.h"
#include "base/json.h"
#include "core/runtime/runtime.h"
#include "game/account/model/sdkConfClass.h"
#include "game/common/model/show.h"
#include "game/tasks/model/actions.h"
#include "game/tasks/model/guideView.h"
#include "platform/timer.h"

namespace guideMod {

Status status = Status::idle;

namespace {

using guideSteps::lastForcedStep;

constexpr auto tapToNextStep = 100ms;

std::optional<int> currentStep;
timer::Handle nextStepTimer;

Value storedProgress() {
    const auto& stored = runtime::data::Role.NewbieGuide;
    auto decoded = stored.empty() || stored == "None" ? std::nullopt : json::decode(stored);
    if (!decoded || !decoded->isMap()) return Value{{"ver", sdkConfClass::getVersion()}};
    return *decoded;
}

void showStep(int number) {
    const auto* step = guideSteps::forcedStep(number);
    const auto tapped = [number, isTapStep = step->Type == guideSteps::Kind::tap] {
        if (!isTapStep) return;
        timer::cancel(nextStepTimer);
        nextStepTimer = timer::after(noOwner, tapToNextStep, [number] {
            if (currentStep == number) stepComplete();
        });
    };
    status = Status::showing;
    if (!step->Rect) return guideView::speak(step->Dialog, {}, true);
    guideView::speak(
        step->Dialog, [step = *step, tapped] { guideView::point(step, tapped); }, true);
}

}  // namespace

void clean() {
    timer::cancel(nextStepTimer);
    currentStep.reset();
    status = Status::idle;
    guideView::remove();
}

bool forceGuide(int step) {
    if (!currentStep && step == lastForcedStep) return true;
    if (!guideSteps::forcedStep(step)) {
        clean();
        return false;
    }
    currentStep = step;
    if (step < lastForcedStep) {
        showStep(step);
        return false;
    }
    status = Status::idle;
    guideView::speak(
        guideSteps::forcedStep(step)->Dialog, [] { uploadData(lastForcedStep, clean); }, false);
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

void buildingGudie(const std::string&, int) {
    notBuilt("guideMod.buildingGudie");
}

void lvGuide(std::vector<int>&) {
    notBuilt("guideMod.lvGuide");
}

void buildingLvGuide(int, int) {
    notBuilt("guideMod.buildingLvGuide");
}

void orderGudie() {
    notBuilt("guideMod.orderGudie");
}

}  // namespace guideMod
