#include "game/common/battleDoors.h"

#include "game/battle/model/preparationRules.h"
#include "game/battle/screens/setArmiesDialog.h"
#include "game/common/costDialog.h"
#include "game/common/refreshRedPointMod.h"
#include "game/pets/sceneNames.h"
#include "game/role/model/fightPowerMod.h"
#include "platform/scene.h"
#include "platform/timer.h"
#include "platform/tween.h"
#include "ui/widgets/maskLayer.h"
#include "ui/widgets/tabPanel.h"
#include "ui/widgets/toast.h"

namespace battlePrepareDialog {
namespace {

constexpr Millis slideTime = 300ms;
/// How often the dialog looks whether the screen it was opened on is still shown.
constexpr Millis sceneCheck = 250ms;

std::string titleOf(std::optional<enums::battleType> kind) {
    using enum enums::battleType;
    if (kind == SELF_DEFEND_FRIEND) return "text_title_set_defend";
    if (kind == SAVE_EXPRESS_FORMATION) return "text_title_charge_dart_lineup";
    if (kind == HEGEMONY_BATTLE_EMBATTLE) return "text_hegemony_embattle";
    return "text_title_march";
}

class PrepareDialog : public display::GroupObject {
public:
    void build(const BattlePreparation& options) {
        closeListener_ = options.closeListener;
        swallowInput();
        uiMod::createTouchBlocker(this)->fill = Color::black(0.01);
        const auto panel = tabPanel::createTabPanel({.parent = this,
                                                     .tabCfg = {{"出战侍卫"}, {"灵兽阵法"}},
                                                     .titleImg = titleOf(options.battleType),
                                                     .isNotTopBg = true,
                                                     .closeListener = [this] { close(); }});
        panel->addCreateFunc(1, [options](const Group& parent) { return setArmiesDialog::create(parent, options); });
        panel->addCreateFunc(2, petSetFormationDialog::create);
        panel->showTabContent(1);
        tween::from(this, {.time = slideTime, .y = SCREEN_H});
        // An army is set out from the screen that opened the dialog: once another screen has taken its place (the
        // prologue's dungeon gives way to the city when its time runs out), there is no battle to prepare.
        timer::every(this, sceneCheck, [this, scene = scenes::currentName()] {
            if (!isClosing_ && scenes::currentName() != scene) removeSelf();
        });
    }

private:
    void close() {
        if (std::exchange(isClosing_, true)) return;
        refreshRedPointMod::reflashAllRedBall();
        fightPowerMod::updateTxtFightPower();
        closeListener_();
        // A second tap on the confirm button must not send a second army.
        uiMod::createTouchBlocker(this);
        tween::cancel(this);
        tween::to(this, {.time = slideTime, .y = SCREEN_H, .onComplete = [this] { removeSelf(); }});
    }

    display::Callback<void()> closeListener_{this};
    bool isClosing_ = false;
};

}  // namespace

Group create(const BattlePreparation& options) {
    if (const auto reason = preparation::refusal(options)) {
        gameUiMod::showMsgPopup(*reason);
        return {};
    }
    if (preparation::lacksStamina(options)) {
        gameUiMod::showIfNoPower();
        return {};
    }
    return display::make<PrepareDialog>(globalGroup(), options);
}

}  // namespace battlePrepareDialog
