/*
 * Draws a monster on the map and fetches its details when it is tapped. build creates the parts
 * once for a look, and must run before the other methods, which only change those parts. show can
 * then be called for one point after another. The figure, plates and badge hang in one inner
 * group, so that a fight can hide them together, while the life bar and the battle mark lie
 * outside it.
 */
#include "game/common/map/monsterElement.h"

#include "base/random.h"
#include "core/tables/clientSetting.h"
#include "game/common/map/mapArt.h"
#include "game/world/model/pointDetails.h"
#include "game/world/model/worldLookups.h"
#include "game/world/sceneNames.h"
#include "ui/media/musicMod.h"
#include "ui/media/sprNewMod.h"

namespace {

constexpr Point platePlace{0, 44};

// The order is the type number less one: type 1 is "bandit", type 15 "luocha". A new type needs a
// name here and a higher typeCount.
constexpr std::array<const char*, MonsterElement::typeCount> spriteNames{
    "bandit",  "robber", "small_paladin", "western_warrior", "warrior", "kuilei", "louluo", "sanren",
    "shashou", "hufa",   "wunv",          "nanwu",           "meiying", "jishi",  "luocha"};

bool isDynamic(const MapPoint& point) {
    return point.type == enums::worldPointType::DYN_MONSTER;
}

void copyDetails(const worldActions::MonsterReply& reply, MapPoint& point) {
    point.restArmyNum = reply.RestArmyNum;
    point.initArmyNum = reply.InitArmyNum;
    point.awardList = reply.AwardList;
    // The fields below are filled for dynamic monsters only; other points keep what they had.
    if (!isDynamic(point)) return;
    point.taskType = reply.TaskType;
    point.taskIntro = reply.TaskIntro;
    point.taskDesc = reply.TaskDesc;
    point.monsterType = point.elmType;
}

}  // namespace

void MonsterElement::build(int look) {
    using namespace elementParts;
    isMonster = true;
    look_ = look;
    const auto& offsets = clientSetting->world.monsterYOffset;
    body_ = display::newGroup(this);
    // The look must lie within 1 to typeCount, as lookOf ensures, or at() throws. A look without
    // an entry in the offsets stands at height 0.
    figure_ =
        sprNewMod::playSprite(body_, spriteNames.at(look - 1), {0, offsets.contains(look) ? offsets.at(look) : 0});
    // The plates are 60 points wider than the name, with the level's badge at their left end.
    const PlateLook plateLook{.fontSize = 18, .fitMargin = 60};
    plate_ = display::make<NamePlate>(body_, platePlace, mapArt::monsterPlate, plateLook);
    taskPlate_ = display::make<NamePlate>(body_, platePlace, mapArt::namePlate, plateLook);
    badge_ = display::make<LevelBadge>(body_, platePlace, mapArt::monsterBadge);
    life_ = display::make<LifeBar>(this, Point{});
    battle_ = display::make<LoopingMark>(this, "world_battle", Point{0, -20});
}

void MonsterElement::faceAtRandom() {
    // Only the figure is mirrored. Flipping the whole group would turn the writing on the plates
    // round as well.
    figure_->xScale = rng::between(0, 1) == 0 ? -1 : 1;
}

void MonsterElement::show(const Row<MapPoint>& point) {
    posData = point;
    // A monster of somebody's task shows its name over its owner's on a plate of two lines.
    const auto& names = point->showCfg;
    const bool isTasked = names && names->OwnerName && names->Name;
    if (isTasked) {
        taskPlate_->setName("(" + *names->OwnerName + ")", 13, *names->Name);
    } else {
        const auto kind = worldMapLogicMod::getMonsterTypeCfg(look_);
        plate_->setName(kind ? kind->Name : "", 13);
    }
    plate_->isVisible = !isTasked;
    taskPlate_->isVisible = isTasked;
    const auto& shownPlate = isTasked ? taskPlate_ : plate_;
    badge_->setLevel(point->lv);
    // Must come after setName, because a plate's width follows its name, and the badge sits at the
    // left end of the plate that is shown.
    badge_->x = shownPlate->leftEnd() + 6;
    life_->y = shownPlate->lowerEdge() + 10;
    setMonsterLife(point->armyPercent / 100);
}

void MonsterElement::setBattle(bool isOn) {
    // Each call with true plays the sound, even if the fight is already shown.
    if (isOn) musicMod::play(sounds::fightStarts);
    body_->isVisible = !isOn;
    battle_->setOn(isOn);
}

ElementMenu MonsterElement::clickListener() {
    musicMod::play(sounds::mapPointClick);
    const auto openDialog = [this, point = posData](const worldActions::MonsterReply& reply) {
        copyDetails(reply, *point);
        // The element may show another point by the time the reply comes. The details still go
        // into the point that was tapped, and its dialog opens, but the life bar is left alone.
        if (posData == point) setMonsterLife(reply.lifeFraction());
        monsterInfoDialog::create(point);
    };
    pointDetails::askMonster(posData->id, isDynamic(*posData), owned(this, openDialog));
    // No holder is returned, since the monster's dialog does not hang over the tile as a menu
    // does.
    return {};
}
