/*
 * Builds a queue row and works out its look for a march or an upgrade. A march's status is looked
 * up in a table that gives icon, text, button and action; a status without an entry gets the
 * outbound look. The resulting QueueRowLook carries its own callbacks, so QueueRow draws it
 * without knowing the kind of job. Times arrive separately through resetTime and can change
 * without a rebuild.
 */
#include "game/hud/screens/queueRow.h"

#include <fmt/format.h>

#include <cmath>
#include <source_location>

#include "game/common/convertMod.h"
#include "game/common/speedUpCallBackDialog.h"
#include "game/dungeon/model/worldBossMod.h"
#include "game/hud/model/ownMarches.h"
#include "game/rules/buildingMod.h"
#include "game/rules/numberText.h"
#include "game/world/model/marchArithmetic.h"
#include "game/world/model/worldMapLogicMod.h"
#include "game/world/sceneNames.h"
#include "platform/shapes.h"
#include "ui/media/imageMod.h"
#include "ui/widgets/buttons.h"
#include "ui/widgets/popups.h"

namespace hud {
namespace {

using enum enums::fightStatus;
using MarchAction = void (*)(const Row<FightRecord>&);

constexpr double barX = 58;

// As a default argument, current() names the place that called confirm and not this function. The
// listener copies action and march, because the dialog answers after the parameters are gone.
void confirm(std::string title, std::string question, MarchAction action, const Row<FightRecord>& march,
             std::source_location askedAt = std::source_location::current()) {
    gameUiMod::showConfirmDialog({.title = std::move(title),
                                  .content = std::move(question),
                                  .okListener = [=] { action(march); },
                                  .openedAt = askedAt});
}

void recallGarrison(const Row<FightRecord>& march) {
    confirm("召 回 部 队", "是否将驻守部队召回？", ownMarches::withdraw, march);
}

void recallFromBoss(const Row<FightRecord>& march) {
    // A lambda without captures converts to the plain function pointer that MarchAction asks for.
    const MarchAction recall = [](const Row<FightRecord>& army) { worldBossMod::callBossFightBack(army); };
    confirm("召 回 部 队", "是否将进攻魔王的部队召回？", recall, march);
}

void speedUp(const Row<FightRecord>& march) {
    speedUpCallBackDialog::newBuySpeedUpDialog(march->Id);
}

struct MarchLook {
    std::vector<enums::fightStatus> statuses;
    const char* icon;
    /// Empty for the target's tile.
    std::string_view text = "";
    // An empty label means no button; action may then stay null, as nothing calls it.
    const char* button = "";
    MarchAction action = nullptr;
};

// Has no statuses of its own, because lookOf falls back to it. MARCH, for instance, stands in no
// entry below, so it shows the target's tile and the speed-up button.
const MarchLook outbound{{}, "world_fight_walking", "", "加速", speedUp};
const MarchLook marchLooks[] = {
    {{COLLECT}, "world_fight_collect", "采集中…", "返回", positionInfoDialog::recallGatherers},
    {{RETURN, SPY_RETURN, CALL_BACK, SPY_CALL_BACK}, "world_fight_return", "正在返回", "加速", speedUp},
    {{ATK_ROLE_RETURN, DEFEND_FRIEND_RETURN, WORLD_BOSS_RETURN, WORLD_BOSS_CALL_BACK},
     "world_fight_return",
     "正在返回"},
    {{ATK_ROLE}, "battle_conquer"},
    {{DEFEND_FRIEND}, "battle_intercept"},
    {{DOING_DEFEND_FRIEND}, "battle_intercept", "防守中…"},
    {{VISITING}, "world_fight_walking", "寻访中…", "返回", speedUp},
    {{STAND_BY, DEFEND}, "battle_intercept", "驻守中…", "返回", recallGarrison},
    {{WORLD_BOSS_ATTACKING}, "battle_conquer", "魔王战", "返回", recallFromBoss},
    {{WORLD_BOSS_MARCH}, "world_fight_walking"},
};

// The first entry that lists the status wins. The returned reference stays valid because the table
// and outbound live as long as the program.
const MarchLook& lookOf(enums::fightStatus status) {
    for (const auto& look : marchLooks) {
        if (std::ranges::count(look.statuses, status)) return look;
    }
    return outbound;
}

}  // namespace

void QueueRow::build(const QueueRowLook& look) {
    // Local y 0 is the middle of the row and x 0 its left edge.
    display::newTouchArea(this, {queueWidth / 2, 0}, {queueWidth, queueRowHeight})->onTap(look.onTap);
    imageMod::create(this, "icon", 1, look.icon, {32, 0});

    const bool hasButton = !look.buttonText.empty();
    bar_ = gameUiMod::createCutProgressBar(
        {.parent = this, .x = barX, .y = 14, .barType = hasButton ? 3 : 8, .barName = "bar_green"});
    bar_->yScale = 0.7;
    uiMod::strokeText({.parent = this,
                       .x = barX + 2,
                       .y = -10,
                       .str = look.text,
                       .size = 17,
                       .color1 = 1,
                       .color2 = 12,
                       .anchor = Anchor::left});
    // Read from the finished bar, whose type depends on the button. The time ends 2 before this
    // edge, and the button stands near the middle of the space that remains: an edge at 200 in a
    // row 300 wide gives 250 - 3 = 247.
    const double barEnd = bar_->boundsInParent().xMax;
    time_ = uiMod::strokeText(
        {.parent = this, .x = barEnd - 2, .y = -10, .size = 16, .color1 = 19, .color2 = 12, .anchor = Anchor::right});
    // look.onButton must stay unused here, since for a march without an action it holds a null
    // pointer.
    if (!hasButton) return;

    const auto button = myWidget::textButton({.parent = this,
                                              .x = (barEnd + queueWidth) / 2 - 3,
                                              .text = look.buttonText,
                                              .size = 29,
                                              .scaleNum = 1.1,
                                              .onRelease = look.onButton});
    button->setScale(0.7);
}

// Touches only the text and the bar, so QueueList can call it on each update of a timed job.
void QueueRow::resetTime(std::int64_t remaining, std::int64_t total) {
    time_->setText(logicMod::transSecond(remaining, false));
    bar_->setBarScale(ownMarches::Progress{remaining, total}.share());
}

QueueRowLook marchRowLook(const Row<FightRecord>& march) {
    const auto& look = lookOf(march->Status);
    // The place is worked out at the tap and not when the row is built. floor also suits negative
    // points: -0.5 belongs to tile -1, where a bare cast would give 0.
    const auto showOnMap = [march] {
        const Point tile = ownMarches::placeOf(*march);
        // The map shows the tile that the army's point lies on.
        worldMapLogicMod::gotoPosition(static_cast<int>(std::floor(tile.x)), static_cast<int>(std::floor(tile.y)));
    };
    return {
        .icon = look.icon,
        .text = look.text.empty() ? fmt::format("到({},{})", march->TargetX, march->TargetY) : std::string(look.text),
        .buttonText = look.button,
        .onButton = [march, action = look.action] { action(march); },
        .onTap = showOnMap};
}

QueueRowLook buildRowLook(const Building& building) {
    const auto design = buildingMod::getBuildingCfg(building.BuildingType);
    // Position and type are copied, because the building is only a reference here and the callback
    // runs later.
    const auto visit = [position = building.Position, type = building.BuildingType] {
        convertMod::goto_({.position = position, .buildingType = type});
    };
    // A building type without a design leaves the name empty. The same callback serves the button
    // and the row.
    return {"build_queue_hammer", design ? design->Name : "", "前往", visit, visit};
}

}  // namespace hud
