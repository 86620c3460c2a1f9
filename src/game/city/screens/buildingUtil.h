#pragma once

#include <optional>

#include "core/tables/clientSetting.h"
#include "game/city/screens/buildingBars.h"
#include "game/city/screens/harvestBadge.h"
#include "game/city/screens/helpAllyBadge.h"

namespace buildingUtil {
class BuildingObject;
}

using MapBuilding = Shared<buildingUtil::BuildingObject>;

namespace buildingUtil {

/// Asks for the building's screen, at the tab that the action ring chose.
using ClickListener = std::function<void(const MapBuilding& building, std::optional<int> tabId)>;

struct BuildingOptions {
    /// A group directly inside the map's scroll view.
    Group parent;
    Point point;
    /// 0 for an empty plot; for a special object, its position.
    int buildingType = 0;
    int position = 0;
    std::optional<int> lv;
    ClickListener clickListener;
};

/// What a tap on a locked building tells.
enum class LockPrompt { openingLevel = 0, nameOnly = 1 };

/// A place of the home map that can be tapped: a home building, a resource plot or a special object. Its name plate,
/// bars, harvest badge and ring are its siblings, so that they lie above every building.
class BuildingObject : public display::GroupObject {
public:
    /// The building's position, which is a number and not a point.
    int place = 0;
    int buildingType = 0;
    /// From the opening of its ring until that has shrunk away.
    bool isOpenBtn = false;
    /// A part of it that is drawn in front of the strollers, and lights up with it.
    Object maskImg;
    Shared<HelpAllyBadge> helpGroup;
    display::Callback<void(const MapBuilding&, std::optional<int>)> clickListener{this};

    void build(const BuildingOptions& options);

    const BuildingLook& look() const { return clientSetting->lookOf(lookType_); }
    bool isPlot() const;
    bool isSpecial() const;
    /// Where a ring's backing lies, from the object's point.
    Point ringCenter() const;

    /// Starts or stops the highlight.
    void tapEffect(bool isOn = false);
    /// Builds the name plate, hidden; without a name, that of the type.
    void setName(std::optional<std::string> name = {});
    /// Empty until there is a plate.
    const Group& nameGroup() const { return nameGroup_; }
    void setNamePlate(const std::string& name, Point center);
    /// A plate that is shown comes to the front.
    void showName(bool isShown);
    /// With a type, the object first takes on that type's look.
    void setLevel(int level = 0, std::optional<int> type = {});
    void setIsLock(bool isLocked, LockPrompt prompt = LockPrompt::openingLevel);
    /// A plot that is built needs the type.
    void setUnbuilt(bool isUnbuilt, std::optional<int> type = {});
    void showBuildMarker(bool isShown);
    /// A plot hides its level while it is being moved.
    void startMove();
    void endMove();

    /// The bar shows the next level when its time is up.
    void setUpgrade(const Row<Building>& building);
    void cancelUpgrade();
    void setProduce(const buildingJobs::Job& job);
    void cancelProduce();
    void setTopSprite(std::string_view name = "hospital_cure");
    void cancelTopSprite();

    void setHarvest();
    void cancelHarvest();
    /// Shows the harvest badge if the building is worth harvesting, and removes it if not.
    void checkHarvest();
    void shakeHarvest();
    /// Plays the badge's harvest without asking the server.
    void getSelfHarvest();

private:
    void addImage(const BuildingLook& look);
    Object addTapArea();
    std::string typeName(std::string_view fallback = {}) const;

    void handleTap();
    /// Whether a bar or a badge takes the tap.
    bool tapBarsAndBadges();
    void promptLocked() const;
    void scrollToCenter() const;

    int lookType_ = 0;
    int musicType_ = 1;
    int lv_ = 0;
    bool isLock_ = false;
    LockPrompt lockPrompt_{};
    Image imgBuilding_;
    Group nameGroup_;
    Group lvGroup_;
    Object imgToBuild_;
    Object topSprite_;
    Shared<UpgradeBar> upgradeGroup_;
    Shared<ProduceBar> produceGroup_;
    Shared<HarvestBadge> harvestGroup_;
    timer::Handle colorTimer_;
};

MapBuilding create(const BuildingOptions& options);

}  // namespace buildingUtil
