// The overlay from which the player follows and strikes one world boss: the fight panel over the three tabs of ranks
// and formation.
#include "game/dungeon/sceneNames.h"
#include "game/dungeon/screens/worldBossPanel.h"
#include "game/dungeon/screens/worldBossTabs.h"
#include "ui/media/imageMod.h"
#include "ui/media/musicMod.h"
#include "ui/widgets/buttons.h"
#include "ui/widgets/labels.h"
#include "ui/widgets/maskLayer.h"
#include "ui/widgets/popups.h"
#include "ui/widgets/smallTabPanel.h"

namespace {

using worldBossPanel::BossPanel;
using worldBossPanel::closeOverlay;

// The numbers are typed into the texts, so a line put in the middle means renumbering those after
// it.
const std::vector<std::string> helpLines{
    "1、每次进攻魔王消耗3点体力，每个城主只能有一支攻打魔王队列",
    "2、攻打魔王不损失侍卫，根据部队战力计算伤害，战力越高伤害越高",
    "3、通过普通攻击和技能攻击对魔王造成伤害，技能攻击有暴击加成",
    "4、在攻打魔王时，可挑战其他盟的城主，挑战者损失的侍卫20%进入医馆，被挑战者损失的侍卫返回主城",
    "5、魔王进入狂暴状态时，使用技能攻击会触发多倍暴击伤害",
    "6、造成最后一击的城主，可获得最后一击奖励",
};

// Ties the fight panel and the rank tabs to the overlay's life: both are made in create, and
// willHide shuts them down, however the overlay came to be hidden.
class WorldBossScene : public scenes::Scene {
    void create() override {
        // Lies beneath the overlay's own widgets and is nearly transparent.
        uiMod::createTouchBlocker(this)->alpha = 0.01;
        display::newImageRect(this, "assets/unpack/bg/world_boss_bg.jpg", SCREEN_SIZE, SCREEN_CENTER);
        imageMod::create(this, "box", 1, "dungeon_top_bg", {HALF_W, 62});
        const auto back = display::newGroup(this, {SCREEN_W - 60, 56});
        imageMod::create(back, "button", 1, "btn_dungeon_back");
        gameUiMod2::btnClick(back, closeOverlay);
        const auto help = display::newGroup(this, {50, 56});
        imageMod::create(help, "button", 1, "btn_info");
        gameUiMod2::btnClick(help, [] {
            const auto popup = gameUiMod::showBubblePopup({.height = 560, .title = "说明"});
            // Lines wrap at a width of 480, so their heights differ and each one starts 14 below
            // the measured bottom of the one before. A text that ends at 346 puts the next at 360.
            double y = HALF_H - 180;
            for (const auto& line : helpLines) {
                const auto text = uiMod::plainText({.parent = popup->content(),
                                                    .x = 80,
                                                    .y = y,
                                                    .str = line,
                                                    .size = 21,
                                                    .color = 10,
                                                    .anchor = Anchor::topLeft,
                                                    .width = 480});
                y = text->boundsInParent().yMax + 14;
            }
        });
        panel_ = display::make<BossPanel>(this);
        // The tabs begin at 800, below the panel's lowest button at 730. The numbers given to
        // addCreateFunc count from 1 in the order of tabCfg.
        tabs_ = smallTabPanel::createSmallTabGroup(
            {.parent = this, .tabCfg = {{"个人排行"}, {"联盟排行"}, {"部队详情"}}, .topPadding = 800});
        tabs_->addCreateFunc(1,
                             [](const Group& parent) { return worldBossRankDialog::create(parent, RankKind::role); });
        tabs_->addCreateFunc(
            2, [](const Group& parent) { return worldBossRankDialog::create(parent, RankKind::alliance); });
        tabs_->addCreateFunc(3, [](const Group& parent) { return worldBossFormationDialog::create(parent); });
        // Comes after the create functions are registered, since the first tab's content is made
        // by one of them.
        tabs_->showTabContent(1);
    }

    void willShow() override { musicMod::play(sounds::worldBossMusic); }

    // The panel stops its timers, listeners and tweens here; otherwise they would go on working on
    // a panel that is no longer shown.
    void willHide() override {
        panel_->clean();
        tabs_->removeAllTabContents();
        musicMod::stop(true);
    }

    Shared<BossPanel> panel_;
    SmallTabGroup tabs_;
};

}  // namespace

const scenes::Entry<WorldBossScene> entry{dungeonScenes::worldBoss};
