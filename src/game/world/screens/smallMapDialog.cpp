/*
 * Puts the chart of the world into a scrolling view and lays two legends, a sliding bar and side
 * buttons over it. Two flags, one for resources and one for bands, decide which overlay, legend
 * and crosses are visible; they start from the stored settings, and a switch flips one, saves it
 * and refreshes the display. A tap that the chart reports zooms in on that point, then moves the
 * world map there and removes the dialog. The chart, legends, bar and crosses must exist before
 * the first refresh, which touches them.
 */
#include "game/world/screens/smallMapDialog.h"

#include "core/storage/gLocalConfig.h"
#include "game/alliance/model/allianceMod.h"
#include "game/world/model/worldMapLogicMod.h"
#include "game/world/screens/smallMapChart.h"
#include "ui/media/imageMod.h"
#include "ui/media/musicMod.h"
#include "ui/media/objectEffects.h"
#include "ui/widgets/mapScrollView.h"
#include "ui/widgets/maskLayer.h"

namespace smallMapDialog {
namespace {

constexpr double sideButtonX = SCREEN_W - 70;
constexpr double barY = SCREEN_H - 65;
// The bar's two resting places. switchBar tells them apart by comparing the bar's x with the
// first.
constexpr double barShownX = 370;
constexpr double barHiddenX = 1076;
// A position for the view, not a point of the picture, hence negative: the picture's point (1778,
// 66) comes to the screen's top left corner, unless moveView has to clamp it.
constexpr Point bandLabelsView{-1778, -66};
constexpr double legendY = 46;

/// Where a zoom takes the tapped point along one axis: to the screen's edge when the picture's own edge is near.
double focusOf(double tapped, double pictureLength, double screenLength) {
    // On a screen 800 long the margin is 200: a tap at 150 gives 0, a tap 150 short of the
    // picture's end gives 800, and one in between gives 400.
    const double margin = screenLength / 4;
    if (tapped < margin) return 0;
    return pictureLength - tapped < margin ? screenLength : screenLength / 2;
}

Image addCross(const Group& button, Point place) {
    return display::newImage(button, "assets/unpack/other/smallmap_close.png", place);
}

void addLabel(const Group& parent, Point place, const char* text) {
    uiMod::strokeText({.parent = parent,
                       .x = place.x,
                       .y = place.y,
                       .str = text,
                       .size = 18,
                       .color1 = 1,
                       .color2 = 12,
                       .anchor = Anchor::left});
}

void addLegendEntry(const Group& legend, const Image& icon, double entryX, const char* label) {
    constexpr double iconHeight = 38;
    icon->setPosition(entryX, legendY);
    // An icon without height keeps its scale, which avoids a division by zero. One that is 76 high
    // gets the scale 0.5.
    if (icon->height() > 0) icon->setScale(iconHeight / icon->height());
    addLabel(legend, {entryX + 21, legendY}, label);
}

class Dialog : public display::GroupObject {
public:
    void build(const WorldTileMap& worldMap) {
        swallowInput();
        view_ = myWidget::newScrollView({.parent = this,
                                         .mapSize = pictureSize,
                                         .maxLimitX = SCREEN_W - pictureSize.width,
                                         .maxLimitY = SCREEN_H - pictureSize.height});
        chart_ = display::make<Chart>(view_, worldMap);
        chart_->onPick = [this](MapTile tile, Point tapped) { jump(tile, tapped); };
        // The dialog opens without waiting for the sites. The callback uses chart_, so the chart
        // has to be made before this request.
        smallMapData::fetchAllianceSites(
            owned(this, [this](const smallMapData::AllianceSites& sites) { chart_->showAlliance(sites); }));
        addLegends();
        addBar();
        addButtons();
        showLayers();
        // An overlay that is on from the start finds the bar already aside, without a slide, just
        // as switchLayer moves it away when an overlay is turned on.
        if (hasResources_ || hasBands_) bar_->x = barHiddenX;
        // Brings the player's current position to the middle: with a screen centre of (320, 480),
        // the picture's point (1000, 900) needs the view at (-680, -420).
        moveView(SCREEN_CENTER - chart_->pointOf(worldMap->getCurPos()));
    }

private:
    Group newLegend() {
        const auto legend = display::newGroup(this);
        uiMod::anchored(display::newImage(legend, "assets/unpack/box/box_smallmap_top.png", {HALF_W, 10}), Anchor::top);
        return legend;
    }

    void addLegends() {
        allianceLegend_ = newLegend();
        double entryX = 130;
        for (const auto& [frame, label] :
             {std::pair{"self_location_1", "自己"}, {"sentinel_tower", "哨塔"}, {"alliance_zongbu", "总部"}}) {
            addLegendEntry(allianceLegend_, imageMod::create(allianceLegend_, "other", 1, frame), entryX, label);
            entryX += 150;
        }
        resourceLegend_ = newLegend();
        entryX = 130;
        for (const auto& [type, label] : {std::pair{3, "林场"}, {4, "农田"}, {2, "铁矿"}, {5, "秘银矿"}}) {
            addLegendEntry(resourceLegend_, display::newImage(resourceLegend_, resourceIconPath(type)), entryX, label);
            entryX += 110;
        }
    }

    void addBar() {
        const auto window = display::newGroup(this);
        // The mask belongs to the window and not to the bar, so it stays in place while slideBar
        // moves the bar within it.
        window->setMask("assets/unpack/other/small_map_other_bar_mask.png");
        window->maskX = HALF_W - 10;
        window->maskY = barY;
        bar_ = display::newGroup(window, {barShownX, barY});
        display::newImage(bar_, "assets/unpack/box/box_smallmap_bottom.png")->swallowInput();
        const auto citySwitch = display::newGroup(bar_, {-60, 0});
        imageMod::create(citySwitch, "button", 1, "btn_smallmap_city");
        const auto cross = addCross(citySwitch, {20, 20});
        cross->setScale(0.5);
        cross->isVisible = false;
        // The cross's own visibility is the state of this switch: a visible cross means hidden
        // manors. Unlike the two overlays, it is not written to the settings.
        citySwitch->onTap([this, cross] {
            musicMod::play(sounds::click);
            cross->isVisible = !cross->isVisible;
            chart_->showManors(!cross->isVisible);
        });
    }

    // The action is a method of this dialog, and it runs from the button effect's callback rather
    // than directly from the tap.
    Group addButton(const char* frame, Point place, void (Dialog::*action)()) {
        const auto button = display::newGroup(this, place);
        imageMod::create(button, "button", 1, frame);
        button->onTouch([] {});
        button->onTap([this, button, action] {
            musicMod::play(sounds::click);
            animations::imgBtnEffect(button, owned(this, [this, action] { (this->*action)(); }));
        });
        return button;
    }

    void addButtons() {
        constexpr Point corner{26, 26};
        resourceCross_ =
            addCross(addButton("btn_smallmap_res", {sideButtonX, SCREEN_H - 285}, &Dialog::switchResources), corner);
        bandCross_ = addCross(
            addButton("btn_smallmap_distribution", {sideButtonX, SCREEN_H - 175}, &Dialog::switchBands), corner);
        addButton("btn_smallmap_other", {sideButtonX, barY}, &Dialog::switchBar);
        const auto back = addButton("btn_dungeon_back", {0, barY}, &Dialog::close);
        // The button's width is known only once its image exists, so it is made at x 0 and then
        // moved right by half of its width.
        back->x = back->width() / 2;
    }

    // Derives all that depends on the two flags, so it must run after each change of them. The
    // alliance legend needs an alliance and both overlays off; with both on, the resource legend
    // is the one shown. A cross marks an overlay that is off.
    void showLayers() {
        chart_->showLayers(hasResources_, hasBands_);
        resourceLegend_->isVisible = hasResources_;
        allianceLegend_->isVisible = allianceMod::getAllianceInfo() && !hasResources_ && !hasBands_;
        resourceCross_->isVisible = !hasResources_;
        bandCross_->isVisible = !hasBands_;
    }

    // Both arguments are references, so the dialog's flag and the stored setting change together.
    // Turning an overlay on slides the bar aside; turning it off leaves the bar where it is.
    void switchLayer(bool& isOn, std::optional<bool>& setting) {
        isOn = !isOn;
        setting = isOn;
        gLocalConfig::save();
        showLayers();
        if (isOn) slideBar(barHiddenX);
    }

    void switchResources() { switchLayer(hasResources_, gLocalConfig::data.showRes); }

    void switchBands() {
        // Tested before the flip: the view moves to the band labels only when the bands are about
        // to appear, not when they go.
        if (!hasBands_) moveView(bandLabelsView);
        switchLayer(hasBands_, gLocalConfig::data.showAreaInfo);
    }

    // The extra 1 is a tolerance for the position that a slide ends on: at 370 the bar counts as
    // open and slides to 1076, and from there it comes back.
    void switchBar() { slideBar(bar_->x > barShownX + 1 ? barShownX : barHiddenX); }

    void slideBar(double toX) {
        // The blocker lasts as long as the slide and is removed by its completion. Without that
        // removal it would stay over the dialog.
        const auto blocker = uiMod::createTouchBlocker(this);
        tween::to(bar_, {.time = 300ms, .x = toX, .onComplete = [blocker] { blocker->removeSelf(); }});
    }

    void moveView(Point wanted) {
        // Stops a scroll that is still running, which would otherwise carry the view on from its
        // new place.
        view_->velocityX = view_->velocityY = 0;
        // Keeps the picture covering the screen: on a screen 640 wide, x stays between 640 - 3852
        // = -3212 and 0. The picture must be no smaller than the screen, since std::clamp needs
        // its lower limit not to exceed the upper.
        view_->setPosition(std::clamp(wanted.x, SCREEN_W - pictureSize.width, 0.0),
                           std::clamp(wanted.y, SCREEN_H - pictureSize.height, 0.0));
    }

    void jump(MapTile tile, Point tapped) {
        // This blocker is never removed by itself; it is made within the dialog, which goes when
        // the zoom ends.
        uiMod::createTouchBlocker(this);
        // Runs when the zoom has ended. removeSelf stands last, so nothing here touches the dialog
        // after its removal.
        const auto arrive = [this, tile] {
            worldMapLogicMod::gotoPosition(tile.x, tile.y);
            removeSelf();
        };
        view_->scrollAndScale({.xTarget = tapped.x,
                               .yTarget = tapped.y,
                               .x = focusOf(tapped.x, pictureSize.width, SCREEN_W),
                               .y = focusOf(tapped.y, pictureSize.height, SCREEN_H),
                               .scaleNum = 2,
                               .time = 600ms,
                               .listener = arrive});
    }

    void close() {
        // The timer moves the removal out of the callback of the back button, which is itself part
        // of the dialog being removed.
        timer::after(this, 1ms, [this] { removeSelf(); });
    }

    // A setting that was never stored counts as off. Both flags are initialised before build runs,
    // which relies on them.
    bool hasResources_ = gLocalConfig::data.showRes.value_or(false);
    bool hasBands_ = gLocalConfig::data.showAreaInfo.value_or(false);
    MapScrollView view_;
    Shared<Chart> chart_;
    Group allianceLegend_;
    Group resourceLegend_;
    Group bar_;
    Image resourceCross_;
    Image bandCross_;
};

}  // namespace

Group create(const WorldTileMap& mapGroup) {
    return display::make<Dialog>(globalGroup(), mapGroup);
}

}  // namespace smallMapDialog
