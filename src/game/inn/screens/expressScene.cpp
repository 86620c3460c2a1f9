/*
 * Builds the escort overlay and shows the panel that fits the player's current charge status. A
 * timer ticks once a second for the top bar and for the get and send panels, and a change of stage
 * goes through showDialog, which redraws the chosen panel's cart before it tells the panels
 * whether they are shown. When the overlay hides, the model data is dropped, the timer is
 * cancelled and the parts are then cleaned.
 */
#include "game/inn/screens/expressScene.h"

#include "game/inn/model/expressMod.h"
#include "game/inn/sceneNames.h"
#include "platform/timer.h"

Shared<ExpressSceneObject> ExpressSceneObject::current() {
    const auto shown = expressMod::getExpressScene();
    return shown ? shown.as<ExpressSceneObject>() : nullptr;
}

void ExpressSceneObject::create() {
    expressMod::initNoticePush();
    getPanel_ = expressParts::createGetPanel(this);
    sendPanel_ = expressParts::createSendPanel(this);
    awardPanel_ = expressParts::createAwardPanel(this);
    // Being told so at once pauses the send panel's rolling roads until showDialog() picks a
    // panel.
    for (const auto& hidden : {sendPanel_, awardPanel_}) {
        hidden->isVisible = false;
        hidden->shownChanged(false);
    }
    topBar_ = expressParts::createTopBar(this);
    switch (expressMod::getChargeStatus()) {
        case EscortStatus::noCart:
            showDialog(EscortPanel::get);
            break;
        case EscortStatus::onTheRoad:
            showDialog(EscortPanel::send);
            break;
        case EscortStatus::arrived:
            showDialog(EscortPanel::award);
            break;
    }
    timer_ = timer::every(this, 1000ms, [this] {
        topBar_->update();
        getPanel_->update();
        sendPanel_->update();
    });
}

void ExpressSceneObject::showDialog(EscortPanel kind) {
    const EscortPart shown = kind == EscortPanel::get    ? getPanel_
                             : kind == EscortPanel::send ? sendPanel_
                                                         : awardPanel_;
    shown->updateDartCar();
    for (const auto& panel : {getPanel_, sendPanel_, awardPanel_}) {
        panel->isVisible = panel == shown;
        panel->shownChanged(panel->isVisible);
    }
    topBar_.as<expressParts::TopBarObject>()->showTopType(kind);
}

void ExpressSceneObject::updateSceneDartCar() {
    for (const auto& panel : {getPanel_, sendPanel_, awardPanel_}) panel->updateDartCar();
}

// The timer goes before the parts are cleaned: a later tick would reach SendPanel::update(), which
// starts the road sound again while that panel is visible.
void ExpressSceneObject::willHide() {
    expressMod::cleanNoticePush();
    expressMod::cleanData();
    timer::cancel(timer_);
    for (const auto& part : {getPanel_, sendPanel_, awardPanel_, topBar_}) part->clean();
}

namespace {
const scenes::Entry<ExpressSceneObject> entry{innScenes::express};
}  // namespace
