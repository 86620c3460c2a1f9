/*
 * Builds a two-tab page: the first tab's board is kept in board_, the second comes from
 * newCompetePage. Both builders are registered before showTabContent opens the tab named in the
 * parameters, which needs its builder in place. Hiding stops the scene's and the pages' timers,
 * and release then drops the handles.
 */
#include "game/common/shineEffects.h"
#include "game/contest/sceneNames.h"
#include "game/contest/screens/swordfightBoard.h"
#include "platform/scene.h"
#include "ui/media/sceneEffects.h"
#include "ui/widgets/tabPanel.h"

namespace {

/// The events hub: the big events, and the time-limited competitions of the activities.
class JianghuzhiScene : public scenes::SceneWith<contestScenes::JianghuzhiParams> {
    void create() override {
        panel_ = tabPanel::createTabPanel({.parent = this,
                                           .tabCfg = {{"江湖论剑"}, {"限时赛事"}},
                                           .titleImg = "text_title_jianghuzhi",
                                           .textPackIndex = 3,
                                           .bgImgPath = "assets/unpack/bg/scene_bg_4.jpg",
                                           .isNotTopBg = true,
                                           .closeListener = [this] {
                                               // Closing has to work from either tab, and board_ is
                                               // set only once the first tab has been built.
                                               if (board_) board_->removeTab();
                                               scenes::hideOverlay(scenes::Effect::slideDown, 300ms);
                                           }});
        panel_->addCreateFunc(1, [this](const Group& parent) -> Group {
            board_ = swordfightDialog::create(parent, panel_);
            return board_;
        });
        panel_->addCreateFunc(2, [](const Group& parent) -> Group { return contestScenes::newCompetePage(parent); });
        panel_->showTabContent(params.showTabId);
        gameUiMod::createDialogLight(this, SCREEN_H - 40);
        motes_ = timer::every(this, 1000ms, [this] { animations::createItemLight(this); });
    }

    void willHide() override {
        // The motes timer calls back into this scene, so it stops as hiding starts, before
        // release.
        timer::cancel(motes_);
        if (board_) board_->cancelTimer();
        contestScenes::cancelCompeteTimers();
    }

    void release() override {
        SceneWith::release();
        board_ = nullptr;
        panel_ = nullptr;
    }

    TabPanel panel_;
    // Null until the first tab's builder runs and again after release, so users test it first.
    Shared<swordfightDialog::BoardObject> board_;
    timer::Handle motes_;
};

const scenes::Entry<JianghuzhiScene> entry{contestScenes::jianghuzhi};

}  // namespace
