/*
 * Shows the popup that offers to rebuild a ruined main city, either in place for ingots or at a
 * random new place. RestoreBox draws the fixed parts once in build(), while update() redraws the
 * price line and the left button whenever the balance may have changed. Both ways of rebuilding
 * end in rebuild(), whose listener removes the popup first and the box after it.
 * createRestoreBox() keeps the box single, and the static object at the end puts that function
 * into the show::offerRestore hook.
 */
#include "game/services/sceneNames.h"

#include <fmt/format.h>

#include "core/common/dates.h"
#include "core/globals.h"
#include "core/hooks.h"
#include "core/runtime/runtime.h"
#include "core/runtime/serverClock.h"
#include "core/tables/clientSetting.h"
#include "core/tables/getSettingMod.h"
#include "game/common/costDialog.h"
#include "game/common/dialogParts.h"
#include "game/common/model/show.h"
#include "game/rules/buildingMod.h"
#include "game/rules/numberText.h"
#include "game/services/model/gateData.h"
#include "game/services/model/gateMod.h"
#include "game/services/model/gateRecords.h"
#include "game/shop/sceneNames.h"
#include "platform/scene.h"
#include "platform/timer.h"
#include "ui/media/imageMod.h"
#include "ui/widgets/buttons.h"
#include "ui/widgets/popups.h"
#include "ui/widgets/toast.h"

namespace ruinsDialog {
namespace {

using namespace dialogParts;
using getSettingMod::getEnvCfg;
using runtime::data::Role;

// The two columns lie evenly about x = 320; their pictures, captions and buttons all take their x
// from here.
constexpr double inPlaceX = 184;
constexpr double exileX = 456;
constexpr double buttonY = 806;

// Works back from the end of the waiting time. With a period of 86400 and an end at second
// 1000000, the ruin began at second 913600. If the setting or the end time is missing or 0, the
// present moment stands in, so the elapsed time starts from 0.
std::int64_t ruinedSince() {
    const int period = getEnvCfg("RuinsWaitTime", 0);
    const auto end = common::dateToSec(gateMod::getMainCityStatus().time);
    return period > 0 && end > 0 ? end - period : serverClock::now();
}

class RestoreBox : public display::GroupObject {
public:
    void build() {
        price_ = gateMod::rebuildInPlacePrice().amount;
        popup_ = gameUiMod::showBubblePopup(
            {.parent = this, .height = 720, .title = "重   建", .titlePadding = 40, .notClose = true});
        const auto& content = popup_->content();
        addCaption(content, {HALF_W, 280}, "你当前的主城处于废墟状态");
        const auto time = addCaption(content, {HALF_W, 320}, "", 24, shortColor);
        // ruinedSince() runs once, as the lambda is made. Its fallback is the present moment, so
        // asking again on each tick would hold the counter at 0.
        const auto showTime = [time, since = ruinedSince()] {
            time->setText("累计时长 : " + logicMod::transSecond(serverClock::now() - since));
        };
        showTime();
        timer::every(time, 1s, showTime);

        addHeading(content, 376, "● 请选择主城重建方式", false);
        addChoice(inPlaceX, "原地重建", fmt::format("消耗{}元宝", price_));
        addChoice(exileX, "流放重建", "将随机迁移至新地点");
        myWidget::textButton(
            {.parent = content, .x = exileX, .y = buttonY, .text = "重   建", .isRed = true, .onRelease = [this] {
                 rebuild(gateData::Place::elsewhere);
             }});
        // This group must exist before update(), which empties it and fills it again.
        purchase_ = display::newGroup(content);
        update();
    }

private:
    void addChoice(double centerX, const char* name, const std::string& note) {
        const auto& content = popup_->content();
        imageMod::create(content, "box", 3, "building_bg", {centerX, 524})->alpha = 0.6;
        addCityPicture(content, {centerX, 514})->setScale(0.74);
        addCaption(content, {centerX, 660}, name, 28, headingColor);
        addCaption(content, {centerX, 700}, note, 22);
    }

    // Runs at the end of build() and again when the recharge screen goes away. With a price of 500
    // and a balance of 320 the line reads "500/320" in shortColor and the button leads to
    // recharging; with 500 or more it leads to the confirmation.
    void update() {
        const bool isShort = !logicMod::canPay(gateMod::rebuildInPlacePrice());
        isVisible = true;
        purchase_->removeChildren();
        const auto balance = fmt::format("{}/{}", price_, Role.GameGold);
        lineUp({addLabel(purchase_, {}, "当前拥有 : ", 20), addIngot(purchase_),
                addLabel(purchase_, {}, balance, 20, isShort ? shortColor : enoughColor)},
               {inPlaceX, 740}, 0.5, 0);
        myWidget::textButton({.parent = purchase_,
                              .x = inPlaceX,
                              .y = buttonY,
                              .text = isShort ? "充   值" : "重   建",
                              .onRelease = [this, isShort] { isShort ? recharge() : confirmInPlace(); }});
    }

    void recharge() {
        shopScenes::recharge.show({.effect = scenes::Effect::slideUp, .time = 300ms});
        // The box hides only if the recharge screen really became the overlay. Otherwise the
        // removal listener below would hang on another overlay, or on none, and nothing would make
        // the box visible again.
        if (scenes::overlayName() != shopScenes::recharge.name) return;
        isVisible = false;
        scenes::overlay()->onRemove(owned(this, [this] { update(); }));
    }

    // Nothing is rebuilt until the cost dialog is confirmed; the exile button, in contrast, calls
    // rebuild() directly.
    void confirmInPlace() {
        gameUiMod::showCostGameGoldDialog(
            {.costNum = price_, .title = "原地重建", .desc = "是否确认重建？", .okListener = owned(this, [this] {
                                                                                   rebuild(gateData::Place::same);
                                                                               })});
    }

    void rebuild(gateData::Place place) {
        const auto close = [this] {
            gameUiMod::showMsgPopup("重建成功！");
            // The popup is a child of this box, so the box removes itself only from the popup's
            // own removal callback.
            popup_->removeGroup(owned(this, [this] { removeSelf(); }));
        };
        gateData::rebuildRuins(place, owned(this, close));
    }

    BubblePopup popup_;
    Group purchase_;
    int price_ = 0;
};

}  // namespace

// Looks for a living RestoreBox among the children of the global group, so a second call while one
// is up does nothing. The box must therefore stay a direct child of that group.
void createRestoreBox() {
    const auto isRestoreBox = [](const Object& object) { return !!object.as<RestoreBox>(); };
    if (std::ranges::none_of(globalGroup()->children(), isRestoreBox)) display::make<RestoreBox>(globalGroup());
}

// The level of the main building selects the picture through the client settings: a look of 3
// gives the frame "main_building_3".
Image addCityPicture(const Group& parent, Point center) {
    const int look = clientSetting->world.cityImage(buildingMod::getMainBuildingLevel());
    return imageMod::create(parent, "building", 1, fmt::format("main_building_{}", look), center);
}

}  // namespace ruinsDialog

const hookWiring::Answer answer{[] { show::offerRestore = ruinsDialog::createRestoreBox; }};
