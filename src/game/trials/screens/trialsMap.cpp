// A chapter of the trials: its cities on a map to drag, the march on its way and the arrow to the next section.
#include "game/trials/screens/trialsMap.h"

#include <fmt/format.h>

#include "core/runtime/runtime.h"
#include "core/tables/clientSetting.h"
#include "game/common/trialsLine.h"
#include "game/rules/buildingMod.h"
#include "game/trials/model/trialsMod.h"
#include "game/trials/screens/trialsDynEffect.h"
#include "game/trials/screens/trialsPopups.h"
#include "game/trials/screens/trialsUi.h"
#include "ui/media/imageMod.h"
#include "ui/media/musicMod.h"
#include "ui/widgets/colors.h"
#include "ui/widgets/labels.h"

namespace {

constexpr int backgrounds = 9;
constexpr double cityScale = 0.65;
constexpr double topOffset = 50;
constexpr double bottomOffset = -100;
// Indexed by background, not by chapter: the y that a map starts from.
constexpr std::array<double, backgrounds> firstOffsetY{50, -100, -100, 50, -100, 50, -100, 50, 50};
constexpr Point arrowOffset{-12, -70};
constexpr Millis winBurnTime = 4000ms;
constexpr int ownNameColor = 16;
constexpr double starPitch = 30;

// True for chapters 9 and 18, whose number nine divides.
bool hasGlowingBases(int chapter) {
    return chapter % backgrounds == 0;
}

}  // namespace

// The building, its name and the attack effect sit in city_, so that a ruin can hide them in one
// go. The ruins, fire and stars are outside it and keep their own visibility.
void TrialsCityObject::build(int imageId, bool isOwn) {
    bottom_ = sprNewMod::createSprite(this, "trials_9_bottom", {0, 40});
    bottom_->isVisible = false;
    city_ = display::newGroup(this);
    auto building = imageMod::create(city_, "building", 1, fmt::format("main_building_{}", imageId));
    building->setScale(cityScale, cityScale);
    decoration_ = display::newGroup(city_);
    imageMod::create(decoration_, "other", 1, "trilas_map_army", {-70, 40});
    imageMod::create(decoration_, "other", 1, "trilas_map_flag", {60, -50});
    decoration_->isVisible = isOwn;
    imageMod::create(city_, "other", 1, "world_map_element_name_bg", {0, 78});
    name_ = uiMod::plainText({.parent = city_, .y = 78, .size = 18, .color = 14});
    attack_ = sprNewMod::createSprite(city_, "world_atk_effect", {0, -10});
    attack_->isVisible = false;
    ruins_ = imageMod::create(this, "building", 1, "main_building_ruins_1");
    ruins_->setScale(cityScale, cityScale);
    ruins_->isVisible = false;
    fire_ = sprNewMod::createSprite(this, "city_fire", {0, -10}, {.loopCount = 0, .removeAtEnd = false});
    fire_->setScale(0.8, 0.8);
    fire_->alpha = 0.7;
    fire_->isVisible = false;
    stars_ = display::newGroup(this, {0, 106});
    for (int star = 0; star < 3; ++star) {
        const Point place{starPitch * (star - 1), 0};
        imageMod::create(stars_, "other", 1, "trials_star_bg", place);
        litStars_[star] = imageMod::create(stars_, "other", 1, "trials_star", place);
    }
    stars_->isVisible = false;
}

void TrialsCityObject::setName(const std::string& text, int color) {
    name_->setText(text);
    uiMod::setNewFontColorId(name_, color);
}

// The fill goes first, so a city that is no longer locked gets its colours back. A word other than
// lock and ruins means the normal look. lock leaves the choice between city and ruins as it was.
void TrialsCityObject::setPhase(std::string_view phase) {
    uiMod::cancelFillColor(this);
    if (phase == "lock") {
        setStar(0);
        uiMod::setFillColor(this);
    } else if (phase == "ruins") {
        setStar(0);
        ruins_->isVisible = true;
        city_->isVisible = false;
    } else {
        city_->isVisible = true;
        ruins_->isVisible = false;
    }
}

// Two stars light the first and the second. A count above 0 also sets the city burning; 0 or less
// hides the row and leaves the fire alone.
void TrialsCityObject::setStar(int stars) {
    stars_->isVisible = stars > 0;
    if (stars <= 0) return;
    for (int star = 0; star < 3; ++star) litStars_[star]->isVisible = star < stars;
    setFire(true);
}

void TrialsCityObject::setBattle(std::string_view type) {
    const bool isFighting = type == "play";
    attack_->isVisible = isFighting;
    if (isFighting) {
        musicMod::play(sounds::fightStarts);
    }
    follow(attack_);
}

void TrialsCityObject::setFire(bool isBurning) {
    fire_->isVisible = isBurning;
    follow(fire_);
}

void TrialsCityObject::setSmoke() {
    sprNewMod::playSprite(this, "city_smoke", {0, -20}, {.loopCount = 1})->setScale(0.8, 0.8);
}

void TrialsCityObject::setDecorateVisible(bool isVisible) {
    decoration_->isVisible = isVisible;
}

void TrialsCityObject::setBottomVisible(bool isVisible) {
    bottom_->isVisible = isVisible;
    follow(bottom_);
}

void TrialsCityObject::setRunning(bool isRunning) {
    isRunning_ = isRunning;
    for (const auto* sprite : {&bottom_, &attack_, &fire_}) follow(*sprite);
}

// A sprite plays when the map runs and the sprite is visible. The setters call this after changing
// visibility, and setRunning calls it for all three, so a fire lit on a hidden map starts when the
// map is shown.
void TrialsCityObject::follow(const SpriteAnimation& sprite) const {
    isRunning_ && sprite->isVisible ? sprite->play() : sprite->pause();
}

// The map starts hidden, until setShown. The order counts: checkLine and checkArrow put things
// into upperLayer_, and the glow under the target needs the cities made by addCities.
void ChapterMapObject::build(int chapter) {
    chapterId = chapter;
    isVisible = false;
    // Chapters repeat the nine pictures: 9 gives 9, 10 gives 1, 18 gives 9.
    const int background = (chapter - 1) % backgrounds + 1;
    mapGroup = myWidget::newScrollView({.parent = this});
    auto picture = display::newImage(mapGroup, fmt::format("assets/unpack/bg/trials_map_bg{}.jpg", background));
    picture->setAnchor(0, 0);
    width_ = picture->width();
    // The limits are positions of the map, so min is the larger number: y may go from 50 down to
    // -100, and at the lowest x the picture's right edge meets the screen's.
    mapGroup->minLimitX = 0;
    mapGroup->maxLimitX = SCREEN_W - width_;
    mapGroup->minLimitY = topOffset;
    mapGroup->maxLimitY = bottomOffset;
    mapGroup->setPosition(0, firstOffsetY[background - 1]);
    cityLayer_ = display::newGroup(mapGroup);
    upperLayer_ = display::newGroup(mapGroup);
    addCities();
    addOwnCity();
    checkLine();
    checkArrow();
    if (const auto target = trialsUi::getDownArrowChapterSection(); target && target->chapter == chapterId) {
        centreOn(trialsMod::getSectionPos(chapterId, target->section), {});
    }
    if (const auto effect = trialsDynEffect::getEffectFunc(chapter)) ambience_ = effect(mapGroup);
    // A child of this object, not of mapGroup, so dragging the map leaves it in place.
    starBox_ = display::make<trialsPopups::StarBoxObject>(this, chapter);
}

void ChapterMapObject::addCities() {
    for (const auto& row : trialsMod::getChapterAllSection(chapterId)) {
        const int section = row->SectionId;
        auto city = display::make<TrialsCityObject>(cityLayer_, row->ImageId, false);
        city->setPosition(trialsMod::getSectionPos(chapterId, section));
        city->setName(fmt::format("{}.{}", section, row->TrainName));
        const auto stars = trialsMod::getTrialsStar(chapterId, section);
        city->setStar(stars.value_or(0));
        // No record counts as normal and a stored 0 as ruins, since an empty optional does not
        // equal 0. The lock is tested first, so it wins over both.
        city->setPhase(!trialsMod::checkSectionUnlock(chapterId, section) ? "lock" : stars == 0 ? "ruins" : "normal");
        city->onTap([this, section] { tapCity(section); });
        cities_[section] = city;
    }
}

// This city is not put in cities_, so it takes no section's effects, and it has no tap.
void ChapterMapObject::addOwnCity() {
    const auto& look = clientSetting->world;
    auto city = display::make<TrialsCityObject>(cityLayer_, look.cityImage(buildingMod::getMainBuildingLevel()), true);
    city->setPosition(trialsMod::getChapterPlayerPos(chapterId));
    city->setName(runtime::data::Role.NickName, ownNameColor);
}

// Nothing happens during a march, on a ruin or on a locked city. Three stars lead to the sweep;
// fewer, or no record yet, to the attack, whose callback brings the march line up to date.
void ChapterMapObject::tapCity(int section) {
    const auto stars = trialsMod::getTrialsStar(chapterId, section);
    if (trialsMod::getTrialsFight() || stars == 0 || !trialsMod::checkSectionUnlock(chapterId, section)) return;
    musicMod::play(sounds::mapPointClick);
    const auto row = trialsMod::getTrialsSectionCfg(chapterId, section);
    if (!row) return;
    if (stars == 3) return trialsPopups::showSweep(row);
    trialsPopups::showAttack(row, [this] { checkLine(); });
}

void ChapterMapObject::setShown(bool isShown) {
    isVisible = isShown;
    if (ambience_) trialsDynEffect::setRunning(ambience_, isShown);
    for (const auto& [section, city] : cities_) city->setRunning(isShown);
}

void ChapterMapObject::updateTotalStar() {
    if (auto box = starBox_.as<trialsPopups::StarBoxObject>()) box->refresh();
}

void ChapterMapObject::clean() {
    if (line_) line_->clean();
    if (ambience_) trialsDynEffect::clean(ambience_);
    // The callbacks of these timers use this map, so none may be left waiting.
    for (const auto& [section, handle] : winTimers_) timer::cancel(handle);
    winTimers_.clear();
    mapGroup->clean();
}

// May be called again at will: it makes the line when a march is in this chapter and none is
// drawn, leaves a drawn one alone, and takes it away when the march is over or in another chapter.
// Cleaning comes before removal, and the null lets a later march make a new line.
void ChapterMapObject::checkLine() {
    const auto march = trialsMod::getTrialsFight();
    if (march && march->ChapterId == chapterId) {
        if (line_) return;
        line_ = trialsUi::createTrialsLine(upperLayer_, {march->StartX, march->StartY}, {march->EndX, march->EndY});
        line_->setMovePhase(march->StartTime, march->EndTime);
    } else if (line_) {
        line_->clean();
        line_->removeSelf();
        line_ = nullptr;
    }
}

// A section at (300, 400) puts the arrow at (288, 330), above the city.
Point ChapterMapObject::arrowPlace(int section) const {
    const Point place = trialsMod::getSectionPos(chapterId, section);
    return {place.x + arrowOffset.x, place.y + arrowOffset.y};
}

// The arrow is handed out by trialsUi and put into the map that has the target. With the target
// elsewhere this map leaves the arrow alone and just puts out its glow.
void ChapterMapObject::checkArrow() {
    const auto target = trialsUi::getDownArrowChapterSection();
    if (target && target->chapter == chapterId) {
        auto arrow = trialsUi::getDownArrow();
        upperLayer_->insert(arrow);
        arrow->setPosition(arrowPlace(target->section));
        if (hasGlowingBases(chapterId)) selectCityBottomFire(target->section);
    } else if (hasGlowingBases(chapterId)) {
        cancelAllBottomFire();
    }
}

void ChapterMapObject::centreOn(Point place, Millis time) {
    mapGroup->scrollToPosition({.x = HALF_W - place.x, .y = HALF_H - place.y, .time = time});
}

void ChapterMapObject::slideToArrow(Millis time) {
    const auto target = trialsUi::getDownArrowChapterSection();
    if (target && target->chapter == chapterId) centreOn(trialsMod::getSectionPos(chapterId, target->section), time);
}

// This and the setters below ignore a section that the chapter does not have.
void ChapterMapObject::setCityBattle(int section, std::string_view type) {
    if (const auto city = cities_.find(section); city != cities_.end()) city->second->setBattle(type);
}

void ChapterMapObject::setCityStar(int section, int stars) {
    if (const auto city = cities_.find(section); city != cities_.end()) city->second->setStar(stars);
}

void ChapterMapObject::setCityPhase(int section, std::string_view phase) {
    if (const auto city = cities_.find(section); city != cities_.end()) city->second->setPhase(phase);
}

void ChapterMapObject::setCityFire(int section, bool isBurning) {
    if (const auto city = cities_.find(section); city != cities_.end()) city->second->setFire(isBurning);
}

void ChapterMapObject::setCitySmoke(int section) {
    if (const auto city = cities_.find(section); city != cities_.end()) city->second->setSmoke();
}

void ChapterMapObject::selectCityBottomFire(int section) {
    for (const auto& [number, city] : cities_) city->setBottomVisible(number == section);
}

void ChapterMapObject::cancelAllBottomFire() {
    for (const auto& [number, city] : cities_) city->setBottomVisible(false);
}

// Burns for 4 s, then smokes, and falls to ruins if the stars are 0 by then. The entry in
// winTimers_ marks a burning city, so a second call during the fire is ignored; erasing it lets a
// later win play again.
void ChapterMapObject::playWinEffect(int section) {
    if (winTimers_.contains(section) || !cities_.contains(section)) return;
    setCityFire(section, true);
    winTimers_[section] = timer::after(this, winBurnTime, [this, section] {
        setCityFire(section, false);
        setCitySmoke(section);
        winTimers_.erase(section);
        if (trialsMod::getTrialsStar(chapterId, section) == 0) setCityPhase(section, "ruins");
    });
}
