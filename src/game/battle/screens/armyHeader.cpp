/*
 * Lays out the text block above the troop slots by the kind of battle, and refreshes its figures
 * when the line-up changes. build draws either the quick-attack switch or the leadership row
 * followed by the rows of that battle. Rows stack downwards through the shared rowCount_, so the
 * order of the calls is the order on the screen. The power and the load start empty: update fills
 * them in, and skips whichever of them this battle does not have.
 */
#include "game/battle/screens/armyHeader.h"

#include <fmt/format.h>

#include "core/tables/getSettingMod.h"
#include "game/alliance/model/allnMysteryMod.h"
#include "game/battle/model/preparationRules.h"
#include "game/battle/screens/guardCard.h"
#include "game/common/armyFormation.h"
#include "game/contest/model/pvpMod.h"
#include "game/dungeon/model/dungeonMod.h"
#include "game/dungeon/model/worldBossRecords.h"
#include "game/role/model/fightPowerMod.h"
#include "game/role/model/queueLimits.h"
#include "game/trials/model/trialsTables.h"
#include "game/world/model/formationRules.h"
#include "ui/media/imageMod.h"
#include "ui/media/musicMod.h"
#include "ui/widgets/buttons.h"
#include "ui/widgets/ninePatch.h"
#include "ui/widgets/popups.h"

using enum enums::battleType;

namespace setArmiesDialog {
namespace {

constexpr Point firstRow{48, 192};
constexpr double rowPitch = 30;
constexpr double textSize = 21;
constexpr int labelColor = uiMod::palette::body;
constexpr int valueColor = uiMod::palette::darkGreen;
constexpr int weakColor = uiMod::palette::deepRed;

std::string placeText(const std::string& name, int x, int y) {
    return fmt::format("{}(X:{} Y:{})", name, x, y);
}

std::string placeText(const MapPoint& target) {
    return placeText(target.name, target.x, target.y);
}

// The alliance's short name goes in front in brackets, and is left out with its brackets when
// empty.
std::string towerText(const MapPoint& tower) {
    const std::string alliance = tower.shortName.empty() ? "" : fmt::format("({})", tower.shortName);
    return placeText(alliance + tower.name + "的哨塔", tower.x, tower.y);
}

// Gathering, tower attacks and the defence of a friend get no caption. For the world boss, power
// is said to raise the damage; for the other kinds, the chance of moving first.
std::string captionOf(const BattlePreparation& battle) {
    const auto kind = battle.battleType;
    if (preparation::isGathering(battle) || kind == WORLD_TOWER_ATK || kind == SELF_DEFEND_FRIEND) return {};
    return kind == WORLD_BOSS_BATTLE ? "部队战力越大，造成伤害越高" : "部队战力越大，先手概率越高";
}

std::string contestNote() {
    return pvpMod::getPvpType() == ContestKind::expedition
               ? "荣耀远征的设置阵容，不会占用及影响玩家的真实侍卫，远征开始后不可再更改。"
               : "龙门争霸的设置阵容，不会占用及影响玩家的真实侍卫，争霸开始后不可再更改。";
}

void showEnemy(const Formation& enemy, const std::vector<int>& starRank) {
    constexpr double scale = 0.9;
    const auto popup = gameUiMod::showBubblePopup({.height = 650, .title = "部队信息"});
    // The shift keeps the scaled view centred: its middle at HALF_W lands on 0.1 * HALF_W + 0.9 *
    // HALF_W = HALF_W.
    gameUiMod::ArmyFormationOptions view{
        .parent = popup->content(), .x = HALF_W * (1 - scale), .y = HALF_H - 255, .formation = enemy, .txtType = 2};
    // Jobs count from 1 here, both as keys of the view and as positions for nth.
    for (int job = 1; job <= std::ssize(starRank); ++job) view.starRank[job] = nth(starRank, job);
    gameUiMod::createArmyFormation(view)->setScale(scale);
}

}  // namespace

void ArmyHeaderObject::build(const BattlePreparation& battle) {
    uiMod::createRegularNinePatchImage({.parent = this, .x = HALF_W, .y = 237, .width = 620, .height = 170});
    // Leaves before any row is made, so power_ and carry_ stay empty and update changes nothing.
    if (battle.battleType == HEGEMONY_BATTLE_EMBATTLE) return addQuickActSwitch();

    const auto leadership = preparation::isInDungeon(battle) ? dungeonMod::getDungeonLeadership()
                                                             : logicMod::getBaseArmyNum() + logicMod::getExtraArmyNum();
    // Takes row 0, so whatever addRows adds begins at row 1.
    addRow("统率 : ", std::to_string(leadership));
    uiMod::plainText({.parent = this,
                      .x = SCREEN_W - firstRow.x,
                      .y = firstRow.y,
                      .str = captionOf(battle),
                      .size = 18,
                      .color = 15,
                      .anchor = Anchor::right});
    addRows(battle);
}

// A kind that is not listed keeps just the leadership row. The two kinds that only save a line-up
// get a note and no power row, so update has nothing to write for them.
void ArmyHeaderObject::addRows(const BattlePreparation& battle) {
    const auto kind = battle.battleType;
    const MapPoint& target = battle.positionData;
    if (kind == WM_RESOURCE_BATTLE || kind == WM_BASE_BATTLE || kind == WM_MONSTER_BATTLE) {
        addMapRows(battle);
    } else if (kind == WORLD_TOWER_ATK) {
        addPowerRow();
        addTargetRow(towerText(target));
    } else if (kind == SELF_DEFEND_FRIEND) {
        addPowerRow();
        addRow("驻防目标 : ", placeText(target));
    } else if (kind == ALLN_MYSTERY_ATK) {
        const auto chapter = allnMysteryMod::getMysteryCfg(battle.chapterInfo.ChapterId);
        addPowerRow();
        // An unknown chapter still gets its row, with an empty name.
        addTargetRow(chapter ? chapter->Name : "");
    } else if (kind == SAVE_EXPRESS_FORMATION) {
        addNote("龙门押镖设置的阵容,不会占用及影响玩家的真实侍卫,押镖开始后不可更改。");
    } else if (kind == SAVE_HEGEMONY_BATTLE) {
        addNote(contestNote());
    } else if (kind == HEGEMONY_BATTLE) {
        const auto& [name, owners, starRank] = battle.hegemonyInfo;
        addPowerRow();
        if (name) addTargetRow(*name);
        // The button needs both the owners and their ranks; with one of them missing it is left
        // out.
        if (owners && starRank) addInformationButton(*owners, *starRank);
    } else if (kind == WORLD_BOSS_BATTLE) {
        addRow("消耗 : ", fmt::format("{}点体力", getSettingMod::getEnvCfg("WorldBossCostPower", 5)));
        addPowerRow();
        if (battle.boss) addTargetRow(placeText(battle.boss->BossName, battle.boss->X, battle.boss->Y));
    } else if (kind == TRIALS_ATK) {
        addTrialRows(battle);
    } else if (kind == DUNGEON_BATTLE) {
        addPowerRow();
        addTargetRow(placeText(target));
    }
}

// Whichever branch is taken, row 1 is used up. So the power stands in row 2 at y = 192 + 2 * 30 =
// 252, and the target in row 3 at 282.
void ArmyHeaderObject::addMapRows(const BattlePreparation& battle) {
    if (preparation::costsStamina(battle.positionData)) {
        addRow("消耗 : ", "1点体力");
    } else if (const auto resource = preparation::gatheredResource(battle)) {
        addCarryRow(*resource);
    } else {
        // The power and the target keep their rows under an empty first one.
        ++rowCount_;
    }
    addPowerRow();
    addTargetRow(placeText(battle.positionData));
}

// Without trial data, a default section fills the rows. enemyPower_ is set in this method alone,
// and makes update compare the two powers.
void ArmyHeaderObject::addTrialRows(const BattlePreparation& battle) {
    const TrainSectionRow section = battle.trialInfo ? *battle.trialInfo : TrainSectionRow{};
    enemyPower_ = section.FightPowerRecommend;
    addRow("敌方战力 : ", std::to_string(section.FightPowerRecommend));
    addPowerRow();
    addTargetRow(section.TrainName);
    addInformationButton(logicMod::generateFormation(section.DiscipleType, section.DiscipleNum), section.Rank);
}

// Draws the label first, because the value starts where the label's measured width ends. Each call
// moves rowCount_ on by one, even if the value is empty.
Text ArmyHeaderObject::addRow(const std::string& label, const std::string& value) {
    const double rowY = firstRow.y + rowPitch * rowCount_++;
    const auto addText = [&](double left, const std::string& text, int color) {
        return uiMod::plainText({.parent = this,
                                 .x = left,
                                 .y = rowY,
                                 .str = text,
                                 .size = textSize,
                                 .color = color,
                                 .anchor = Anchor::left});
    };
    return addText(firstRow.x + addText(firstRow.x, label, labelColor)->width(), value, valueColor);
}

void ArmyHeaderObject::addPowerRow() {
    power_ = addRow("部队战力 : ");
}

void ArmyHeaderObject::addTargetRow(const std::string& target) {
    addRow("出战目标 : ", target);
}

void ArmyHeaderObject::addCarryRow(int resource) {
    // Kept for update, which needs the resource to turn the load into units.
    resource_ = resource;
    carry_ = addRow("可采集 : ");
    putResourceIconBefore(carry_, resource);
}

void ArmyHeaderObject::addNote(const std::string& note) {
    const Text text = addRow("说明 : ", note);
    // Moves the anchor from the middle to the top without shifting the first line: a text 24 high
    // at y = 222 gets its top at 210. The height must be read before setWidth, since wrapping
    // makes the text taller; the further lines then grow downwards.
    text->y -= text->height() / 2;
    text->anchorY = 0;
    text->setWidth(450);
}

void ArmyHeaderObject::addInformationButton(const Formation& enemy, const std::vector<int>& starRank) {
    myWidget::createButton(
        {.parent = this, .x = SCREEN_W - 72, .y = 255, .defaultFile = "btn_army_info", .onRelease = [=] {
             showEnemy(enemy, starRank);
         }});
}

void ArmyHeaderObject::addQuickActSwitch() {
    // Set only on this path, so an empty value tells the owner that there is no switch, as opposed
    // to one that is off.
    isQuickAct = pvpMod::getIfQuickAct();
    const Point place{70, 237};
    imageMod::create(this, "other", 1, "quick_act_box", place);
    const Image tick = imageMod::create(this, "other", 1, "quick_act_tick", place);
    tick->isVisible = *isQuickAct;
    display::newTouchArea(this, place, {80, 80})->onTap([this, tick] {
        musicMod::play(sounds::commonClick);
        // The tick's visibility is the state itself; isQuickAct follows it at each tap, for the
        // owner to read.
        isQuickAct = tick->isVisible = !tick->isVisible;
    });
    uiMod::plainText({.parent = this,
                      .x = place.x + 42,
                      .y = place.y,
                      .str = "快捷进攻（开启后，无需布阵即可直接使用默认阵容进行攻击）",
                      .size = 23,
                      .color = labelColor,
                      .anchor = Anchor::left,
                      .width = 480});
    uiMod::strokeText({.parent = this, .x = HALF_W, .y = 375, .str = "默认阵容", .size = 30, .color1 = 13});
    uiMod::plainText({.parent = this, .x = HALF_W, .y = 972, .str = "拖动侍卫可移动其站位", .size = 22, .color = 14});
}

void ArmyHeaderObject::update(const Formation& embattle) {
    if (carry_) carry_->setText(std::to_string(preparation::carriedBy(embattle, resource_)));
    if (!power_) return;
    const auto power = fightPowerMod::getBattleArrayFightPower(embattle);
    power_->setText(std::to_string(power));
    // Red when weaker than the enemy: 900 against 1000 is red, 1000 against 1000 green. Without an
    // enemy power the comparison with the empty optional is false, so the figure stays green.
    uiMod::setNewFontColorId(power_, power < enemyPower_ ? weakColor : valueColor);
}

}  // namespace setArmiesDialog
