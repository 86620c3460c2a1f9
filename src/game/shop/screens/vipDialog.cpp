/*
 * Shows the player's VIP standing above a pager of the levels, with buttons that open the item
 * panel for points or for activation. build() creates the pager and the top part before it calls
 * refresh(), which writes to both. refresh() runs again whenever an item panel closes, and so
 * brings the screen up to date with what was used there. The introduction is a separate popup that
 * works out its texts each time it opens.
 */
#include "game/shop/screens/vipDialog.h"

#include <fmt/format.h>

#include "core/common/text.h"
#include "core/runtime/runtime.h"
#include "core/tables/designTable.h"
#include "core/tables/getSettingMod.h"
#include "game/common/celebrationParts.h"
#include "game/common/dialogParts.h"
#include "game/shop/model/vipMod.h"
#include "game/shop/sceneNames.h"
#include "game/shop/screens/vipItemDialog.h"
#include "game/shop/screens/vipPager.h"
#include "game/shop/screens/vipParts.h"
#include "platform/scene.h"
#include "ui/media/imageMod.h"
#include "ui/widgets/board.h"
#include "ui/widgets/buttons.h"
#include "ui/widgets/popups.h"

namespace vipDialog {
namespace {

using runtime::data::Role;
using vipItemDialog::Kind;

constexpr double pagerTop = 392;

std::vector<std::string> introductionTexts() {
    constexpr int lastPointDay = 7;
    const int tomorrow = std::min(Role.SequentLoginDay, lastPointDay) + 1;
    // A semicolon cuts a text into pieces for showIntroduction(), which colours the second piece,
    // so the value to stand out goes between the first two semicolons. The upgrade award is set in
    // seconds and shown in hours: 7200 reads as 2.
    return {"每天登录都可获得VIP点数，连续登录可获更多的点数",
            "VIP特权必须通过激活才能使用，激活VIP特权需消耗道具，激活的特权时间可累加",
            fmt::format("当前已连续登录;{};天", Role.SequentLoginDay),
            fmt::format("明天登录可得VIP点数;{}点", vipMod::getVipLoginPoint(tomorrow, Role.VipLv)),
            fmt::format("VIP升级可获;{};小时激活特权时间", getSettingMod::getEnvCfg("VipUpgradeAwardTime", 0) / 3600)};
}

void showIntroduction() {
    using namespace dialogParts;
    constexpr double textX = 135;
    const Group content = gameUiMod::showBubblePopup({.height = 550, .title = "V i p介绍"})->content();
    double top = 350;
    int number = 0;
    for (const auto& text : introductionTexts()) {
        uiMod::setAnchor(addLabel(content, {textX - 35, top}, fmt::format("{}.", ++number)));
        const auto pieces = common::split(text, ";");
        Point pen{textX, top};
        double height = 0;
        for (std::size_t i = 0; i < pieces.size(); ++i) {
            // A text without semicolons is a single piece and wraps at a width of 400. Pieces of a
            // cut text get no fixed width, because the pen moves on by the measured width of each,
            // plus 4, to place the next on the same line.
            const auto piece = uiMod::plainText({.parent = content,
                                                 .x = pen.x,
                                                 .y = pen.y,
                                                 .str = pieces[i],
                                                 .size = 24,
                                                 .color = i == 1 ? shortColor : bodyColor,
                                                 .anchor = Anchor::topLeft,
                                                 .width = pieces.size() == 1 ? 400.0 : 0.0});
            pen.x += piece->width() + 4;
            height = piece->height();
        }
        // The height is that of the last piece drawn, which for a wrapped text covers all its
        // lines. One that is 60 high puts the next text 88 lower.
        top += height + 28;
    }
}

class VipScreen : public display::GroupObject {
public:
    void build() {
        const auto board = gameUiMod::createBoardBg({.parent = this,
                                                     .bgImgPath = "assets/unpack/bg/scene_bg_0.jpg",
                                                     .titleBgPath = "assets/unpack/bg/scene_tab_top_0.jpg"});
        imageMod::create(board->topBgGroup, "text", 1, "text_title_vip", {HALF_W, 27});
        // Made before the top part, so the figure and the buttons are drawn over it wherever they
        // meet.
        pager_ = display::make<Pager>(this, pagerTop);
        addTopPart();
        refresh();
    }

private:
    void addTopPart() {
        constexpr double columnX = 440;
        constexpr double buttonY = 342;
        display::newImage(this, "assets/unpack/bg/vip_bg.jpg", {HALF_W, 180});
        const Group figure = display::newGroup(this, {140, 298});
        figure->setScale(0.62);
        // The bounds end at the group's own origin, so whatever part of the figure hangs below y
        // 298 is cut off, as is anything more than 225 to either side.
        figure->clip = Bounds{.xMin = -225, .yMin = -385, .xMax = 225, .yMax = 0};
        celebration::addLordFigure(figure, {});
        standing_ = display::make<vipParts::Standing>(
            this, vipParts::Standing::Layout{{columnX, 108}, Point{columnX, 166}, Point{columnX, 220}});

        myWidget::textButton({.parent = this, .x = HALF_W - 140, .y = buttonY, .text = "增加点数", .onRelease = [this] {
                                  openItems(Kind::points, "text_title_vip_dianshu");
                              }});
        // Kept in a member, unlike the other buttons, because refresh() changes its text.
        activateButton_ = myWidget::textButton(
            {.parent = this, .x = HALF_W + 140, .y = buttonY, .text = "激活VIP", .isRed = true, .onRelease = [this] {
                 openItems(Kind::activation, "text_title_vip_jihuo");
             }});
        myWidget::createButton(
            {.parent = this, .x = 596, .y = 102, .defaultFile = "btn_info", .onRelease = showIntroduction});
    }

    void openItems(Kind kind, const char* title) {
        // The item panel is put into the global group and not into this screen, so it can still be
        // open when the screen is gone; owned() ties the callback to the screen for that reason.
        vipItemDialog::new_view(
            {.titleName = title, .nVipType = kind, .onClosing = owned(this, [this] { refresh(); })});
    }

    void refresh() {
        standing_->refresh();
        // Also sets the first text, as build() ends with a refresh: the button offers more time
        // while VIP is active, and activation otherwise.
        activateButton_->setText(vipMod::checkVipIsActivate() ? "延长时间" : "激活VIP");
        // The zero duration brings the pager to the current level without a visible slide.
        pager_->updateScrollView(Role.VipLv, 0ms);
    }

    Shared<Pager> pager_;
    Shared<vipParts::Standing> standing_;
    ImageButton activateButton_;
};

class VipScene : public scenes::Scene {
    // The qualified name is needed: a plain create(this) would find this member, which takes no
    // argument, instead of the function below.
    void create() override { vipDialog::create(this); }
};

// Constructing this object is what ties the scene to its name; nothing else here refers to it.
const scenes::Entry<VipScene> entry{shopScenes::vip};

}  // namespace

Group create(const Group& parent) {
    return display::make<VipScreen>(parent);
}

}  // namespace vipDialog
