#pragma once

#include <string_view>

#include "platform/scene.h"
#include "platform/timer.h"

/// What every part of the escort agency offers the overlay.
class EscortPartObject : public display::GroupObject {
public:
    /// Draws the cart of the current level.
    virtual void updateDartCar() {}
    /// Once a second, shown or not.
    virtual void update() {}
    /// The panel is shown or hidden: what moves only for the eye stops while hidden.
    virtual void shownChanged(bool /*isShown*/) {}
    /// Releases timers, tweens and listeners as the overlay hides.
    virtual void clean() {}
};

using EscortPart = Shared<EscortPartObject>;

enum class EscortPanel { get, send, award };

/// The escort agency: a panel for each stage of a run, under the top bar.
class ExpressSceneObject : public scenes::Scene {
public:
    /// The overlay while it is the one shown.
    static Shared<ExpressSceneObject> current();

    void showDialog(EscortPanel kind);
    /// After a cart has been changed.
    void updateSceneDartCar();

private:
    void create() override;
    void willHide() override;

    EscortPart getPanel_;
    EscortPart sendPanel_;
    EscortPart awardPanel_;
    EscortPart topBar_;
    timer::Handle timer_;
};

/// The parts, each in its own file.
namespace expressParts {

EscortPart createGetPanel(const Group& parent);
EscortPart createSendPanel(const Group& parent);
EscortPart createAwardPanel(const Group& parent);

/// The top bar shows the title and clock of the panel.
class TopBarObject : public EscortPartObject {
public:
    virtual void showTopType(EscortPanel kind) = 0;
};

Shared<TopBarObject> createTopBar(const Group& parent);

}  // namespace expressParts
