#pragma once

#include <array>
#include <map>
#include <string>

#include "game/common/trialsLine.h"
#include "platform/sprite.h"
#include "platform/text.h"
#include "platform/timer.h"
#include "ui/media/sprNewMod.h"
#include "ui/widgets/mapScrollView.h"

/// A section's city on a chapter map, or the player's own.
class TrialsCityObject : public display::GroupObject {
public:
    void build(int imageId, bool isOwn);

    void setName(const std::string& text, int color = 14);
    /// "lock", "ruins" or "normal".
    void setPhase(std::string_view phase);
    void setStar(int stars);
    /// "play" or anything else.
    void setBattle(std::string_view type);
    void setFire(bool isBurning);
    void setSmoke();
    void setDecorateVisible(bool isVisible);
    void setBottomVisible(bool isVisible);
    /// A city on a hidden map holds its fire, its glowing base and its battle still; shown again, they go on.
    void setRunning(bool isRunning);

private:
    /// Plays a sprite that shows while the city runs; holds it otherwise.
    void follow(const SpriteAnimation& sprite) const;

    bool isRunning_ = true;
    SpriteAnimation bottom_;
    Group city_;
    Group decoration_;
    Text name_;
    SpriteAnimation attack_;
    Image ruins_;
    SpriteAnimation fire_;
    Group stars_;
    std::array<Image, 3> litStars_;
};
using TrialsCity = Shared<TrialsCityObject>;

/// One chapter: its cities, the running march, the guide arrow, its ambience and its star box.
class ChapterMapObject : public display::GroupObject {
public:
    int chapterId = 0;
    MapScrollView mapGroup;

    void build(int chapter);

    /// Shows or hides the map; a hidden map's ambience and burning cities wait until it shows again.
    void setShown(bool isShown);
    void updateTotalStar();
    /// Stops the march line, the ambience and the pending win effects.
    void clean();

    void checkLine();
    void checkArrow();
    void slideToArrow(Millis time = 500ms);
    void setCityBattle(int section, std::string_view type);
    void setCityStar(int section, int stars);
    void setCityPhase(int section, std::string_view phase);
    void setCityFire(int section, bool isBurning);
    void setCitySmoke(int section);
    void selectCityBottomFire(int section);
    void cancelAllBottomFire();
    /// A city won without a star burns for a while and falls to ruins.
    void playWinEffect(int section);

private:
    void addCities();
    void addOwnCity();
    void tapCity(int section);
    Point arrowPlace(int section) const;
    void centreOn(Point place, Millis time);

    Group cityLayer_;
    Group upperLayer_;
    Group ambience_;
    TrialsLine line_;
    Group starBox_;
    std::map<int, TrialsCity> cities_;
    std::map<int, timer::Handle> winTimers_;
    double width_ = 0;
};
using ChapterMap = Shared<ChapterMapObject>;
