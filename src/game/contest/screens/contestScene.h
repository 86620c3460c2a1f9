#pragma once

#include "game/common/mainUiMod.h"
#include "game/contest/sceneNames.h"
#include "game/contest/screens/contestMap.h"
#include "platform/scene.h"
#include "platform/timer.h"
#include "ui/widgets/sceneChange.h"

/// The full scene in which both kinds of contest are played: the map, the HUD, the kind's top bar and, by the status,
/// the sign-up screen or the match.
class ContestScene : public scenes::SceneWith<contestScenes::ContestParams>, public gameUiMod::MapScene {
public:
    /// Applies a contest reply: the sign-up screen, the match, or the bare map.
    void init(const ContestReply& reply);

    const ContestMap& map() const { return map_; }
    const ContestTaskList& tasks() const { return tasks_; }

private:
    void create() override;
    void willShow() override;
    void didShow() override;
    void willHide() override;
    void release() override;
    void listenToPushes();

    ContestTaskList tasks_;
    timer::Handle ticker_;
    ContestMap map_;
    Shared<ContestTopBarObject> topBar_;
    MainUi mainUiGroup_;
};

namespace pvpApplyDialog {

/// The sign-up screen for the facade's status and kind.
Group create(const Group& view, const ContestReply& reply, const ContestMap& map);
/// Removes the clouds.
void changeEffectClean();
/// Removes the sign-up screen.
void clean();
/// Saves a line-up without confirming it, unless it is the saved one; no control of the screen uses it.
void saveLineUp(const Formation& embattle, std::function<void()> close);

}  // namespace pvpApplyDialog
