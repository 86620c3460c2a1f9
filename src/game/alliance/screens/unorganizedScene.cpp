/*
 * Shows two scenes built around the alliance list: one for a player who may apply to an alliance
 * or found one, and one for looking at the others. In the first, two buttons depend on the main
 * hall's level and open a sliding join panel or a creation form over the scene. Both scenes clear
 * their lists and input fields in willHide, so the handles made earlier are kept as members until
 * then.
 */
#include <fmt/format.h>

#include "core/tables/getSettingMod.h"
#include "game/alliance/model/allianceMod.h"
#include "game/alliance/sceneNames.h"
#include "game/alliance/screens/allianceListDialog.h"
#include "game/alliance/screens/createAllianceDialog.h"
#include "game/common/smallWidgets.h"
#include "game/rules/buildingMod.h"
#include "platform/scene.h"
#include "platform/tween.h"
#include "ui/media/imageMod.h"
#include "ui/widgets/board.h"
#include "ui/widgets/buttons.h"
#include "ui/widgets/labels.h"

namespace {

constexpr int mainHallType = 1;
constexpr Millis slideTime = 300ms;

/// The join panel: a board of its own over the overlay, holding the list.
class JoinPanel : public display::GroupObject {
public:
    void build() {
        // Starts one screen height below, so that the tween at the end of build() has a way to
        // travel.
        y = SCREEN_H;
        swallowInput();
        gameUiMod::createBoardBg({.parent = this, .closeListener = [this] { close(); }});
        imageMod::create(this, "text", 1, "text_title_apply_join", {HALF_W, 28});
        list_ = allianceListDialog::create(this);
        tween::to(this, {.time = slideTime, .y = 0});
    }

    /// Its rows and its search field go at once; the panel slides down with the rest.
    void clear() {
        allianceListDialog::cleanAllianceListGroup(list_);
        allianceListDialog::removeInputField(list_);
    }

    // Clears first and slides after. The panel is not removed until the 300 ms are over, so if the
    // scene hides meanwhile, willHide calls clear() a second time on the same list.
    void close() {
        clear();
        tween::to(this, {.time = slideTime, .y = SCREEN_H, .onComplete = [this] { removeSelf(); }});
    }

private:
    AllianceList list_;
};

class UnorganizedScene : public scenes::SceneWith<allianceMod::UnorganizedParams> {
    void create() override {
        gameUiMod::createBoardBg({.parent = this});
        imageMod::create(this, "text", 1, "text_alliance_title", {HALF_W, 28});
        // Read once, when the scene is created; the doors do not change while it stands.
        const int hallLevel = buildingMod::getBuildingMaxLevel(mainHallType).level;
        addDoor("申请加盟", getSettingMod::getEnvCfg("AllianceApplyMainBuildingLv", 6), 470, hallLevel,
                [this] { joinPanel_ = display::make<JoinPanel>(this); });
        addDoor("创建联盟", getSettingMod::getEnvCfg("AllianceCreateMainBuildingLv", 10), 650, hallLevel,
                [this] { form_ = createAllianceDialog::create(this); });
    }

    // The handles stay set after a panel or form has removed itself, so each is tested both for
    // having been opened and for still being there. One that is already gone has nothing left to
    // clear.
    void willHide() override {
        gameUiMod::mainUiGroupEffect(false);
        if (joinPanel_ && !joinPanel_->isRemoved()) joinPanel_->clear();
        if (form_ && !form_->isRemoved()) createAllianceDialog::removeInputField(form_);
    }

    // Adds one button with its condition beneath. With a needed level of 6, a hall at 5 gives a
    // grey button and text in color 8, while a hall at 6 gives a live button and color 10.
    void addDoor(const char* label, int neededLevel, double doorY, int hallLevel, std::function<void()> open) {
        const bool isOpen = hallLevel >= neededLevel;
        myWidget::textButton({.parent = this,
                              .x = HALF_W,
                              .y = doorY,
                              .text = label,
                              .size = 30,
                              .isRed = true,
                              .scaleNum = 5,
                              .isGray = !isOpen,
                              .onRelease = std::move(open)});
        // A needed level of 1 or less sets no real condition, so no line is written for it.
        if (neededLevel > 1) {
            uiMod::plainText({.parent = this,
                              .x = HALF_W,
                              .y = doorY + 62,
                              .str = fmt::format("正殿{}级开启", neededLevel),
                              .size = 22,
                              .color = isOpen ? 10 : 8,
                              .align = Align::center});
        }
    }

    Shared<JoinPanel> joinPanel_;
    Group form_;
};

const scenes::Entry<UnorganizedScene> entry{allianceMod::unorganizedScene};

/// The intelligence office of the headquarters map: the other alliances, to look at.
class InstituteScene : public scenes::SceneWith<scenes::NoParams> {
    void create() override {
        gameUiMod::createBoardBg({.parent = this});
        imageMod::create(this, "text", 1, "text_title_alliance_institute", {HALF_W, 28});
        list_ = allianceListDialog::create(this, true);
    }

    // No test is needed here, unlike in the scene above, since create() makes the list at once.
    void willHide() override {
        allianceListDialog::cleanAllianceListGroup(list_);
        allianceListDialog::removeInputField(list_);
    }

    AllianceList list_;
};

const scenes::Entry<InstituteScene> instituteEntry{allianceScenes::institute};

}  // namespace
