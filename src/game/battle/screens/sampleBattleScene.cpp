// A fixed fight, for looking at the battle screen. No button leads here.
#include "game/battle/screens/battleDialog.h"
#include "game/common/mapScenes.h"
#include "platform/scene.h"
#include "platform/timer.h"

namespace {

battleDialog::BattleParams sampleBattle() {
    BattleResult result;
    result.winner = "B";
    return {.setup = {.A = {.armys = {{3, 10, 1}, {3, 10, 2}, {3, 10, 3}, {3, 10, 4}, {2, 10, 5}, {2, 10, 6}}},
                      .B = {.armys = {{1, 10, 1}, {1, 10, 2}, {21, 20, 3}}},
                      .RandomSeed = 100,
                      .StartSide = "B"},
            .battleType = enums::battleType::EQUIP_RESEARCH,
            .result = result};
}

class SampleBattleScene : public scenes::Scene {
    void create() override {
        const auto screen = display::make<battleDialog::BattleScreenObject>(this, sampleBattle());
        timer::after(screen, 1s, [screen] { screen->start(); });
        // The fight removes itself once its result has been seen; the empty screen must not stay over the city,
        // taking every touch.
        screen->onRemove([this] { leave(); });
    }

    void leave() {
        if (isRemoved()) return;
        if (scenes::overlay().get() == this) return scenes::hideOverlay();
        if (scenes::current().get() == this) mapScenes::homeScene.go();
    }
};

const scenes::Entry<SampleBattleScene> entry{"scene.battle.showBattleDialog"};

}  // namespace
