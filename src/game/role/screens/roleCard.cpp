/*
 * Fills the card of the lord's own details: name, level, sect picture, portrait, leadership,
 * experience and stamina. `build` creates the parts once and keeps those that can change as
 * members; the `update` methods then redraw them from `Role`. Dialogs opened from the card receive
 * these methods as callbacks bound with `owned`, since they may finish after the card has gone.
 * Title events switch the red dot, and a timer drives the stamina gauge while it refills.
 */
#include "game/role/screens/roleCard.h"

#include <fmt/format.h>

#include "core/runtime/runtime.h"
#include "core/tables/controlSetting.h"
#include "game/account/model/sdkConfClass.h"
#include "game/common/celebrationParts.h"
#include "game/common/costDialog.h"
#include "game/common/dialogParts.h"
#include "game/common/headCards.h"
#include "game/common/mainUiMod.h"
#include "game/common/renameBox.h"
#include "game/common/sectChange.h"
#include "game/role/model/events.h"
#include "game/role/model/queueLimits.h"
#include "game/role/model/titleMod.h"
#include "game/role/screens/individuationDialog.h"
#include "game/rules/numberText.h"
#include "game/rules/rounding.h"
#include "game/rules/tableLookups.h"
#include "platform/device.h"
#include "platform/shapes.h"
#include "platform/timer.h"
#include "ui/media/imageMod.h"
#include "ui/media/musicMod.h"
#include "ui/media/objectEffects.h"
#include "ui/widgets/buttons.h"
#include "ui/widgets/toast.h"

namespace roleDetailDialog {
namespace {

using namespace roleParts;
using runtime::data::Role;

constexpr double leftEdge = 36;
constexpr double gaugeX = 112;
constexpr int gaugeType = 1;
constexpr int linkColor = uiMod::palette::gold;
constexpr Point headPlace{104, 336};

void copyId() {
    musicMod::play(sounds::commonClick);
    // On this platform the tap only makes its sound; neither the message nor the copy follows.
    if (device::platformName() == "Win") return;
    gameUiMod::showMsgPopup("复制编号成功！");
    device::setPasteboard(Role.ServiceId);
}

}  // namespace

// The order matters. The background comes first so that it lies under the rest, and each text or
// group is created before the `update` method that writes to it.
void RoleCard::build() {
    background_ = display::newGroup(this, {HALF_W, 395});
    updateRoleImage();
    addServerLine();

    name_ = addOutlined(this, {leftEdge, 200}, "", 30, 20);
    level_ = addOutlined(this, {0, 202}, fmt::format("LV.{}", Role.RoleLevel), 24, 21);
    updateNickName();
    addIconLink({leftEdge, 248}, "role_rename_icon", "更改名字",
                [this] { gameUiMod2::roleRenameBox(owned(this, [this] { updateNickName(); })); });
    addIconLink({196, 248}, "role_sect_icon", "更换门派", [this] {
        gameUiMod2::changeRoleImage({.roleInfoPanel = {.updateRoleHead = owned(this, [this] { updateRoleHead(); }),
                                                       .updateRoleImage = owned(this, [this] { updateRoleImage(); })}});
    });
    addPortrait();

    leadership_ = addOutlined(this, {leftEdge, 474}, "");
    updateLeadership();
    addExperience();
    addStamina();
}

// Shows the total with its two parts: 500 and 120 give 620(500+120).
void RoleCard::updateLeadership() {
    const int base = logicMod::getBaseArmyNum();
    const int extra = logicMod::getExtraArmyNum();
    leadership_->setText(fmt::format("统率: {}({}+{})", base + extra, base, extra));
}

void RoleCard::updateNickName() {
    name_->setText(Role.NickName);
    // The level stands 10 to the right of the name's measured end, so it has to be placed again
    // whenever the name changes.
    level_->x = name_->boundsInParent().xMax + 10;
}

// Replaces the picture inside `background_` and keeps the group itself, so the new picture stays
// beneath the other parts.
void RoleCard::updateRoleImage() {
    background_->removeChildren();
    display::newImage(background_, fmt::format("assets/unpack/other/role_info_bg_{}.jpg", celebration::lordSect()));
}

void RoleCard::updateRoleHead() {
    drawHead(Role.MasterId);
}

void RoleCard::addServerLine() {
    constexpr double y = 156;
    display::newRect(this, {HALF_W, y}, {SCREEN_W, 44}, Color::black())->alpha = 0.7;
    const auto id = addLink(this, {}, Role.ServiceId, linkColor);
    // The four pieces are created at the origin and then set side by side. The number is a piece
    // of its own because only it can be tapped.
    dialogParts::lineUp({addOutlined(this, {}, "服务器 : " + sdkConfClass::getServerInfo().name + "  ", 22),
                         addOutlined(this, {}, "(编号 : ", 22), id, addOutlined(this, {}, ")", 22)},
                        {leftEdge, y});
    gameUiMod2::btnClick(id, copyId);
}

void RoleCard::addIconLink(Point left, const char* icon, const std::string& text, std::function<void()> open) {
    // The group's origin lies inside the link, 66 right of its left edge: for a left edge of 36,
    // the icon is centred at 54 and the text placed at 122.
    const Group link = display::newGroup(this, left + Point{66, 0});
    imageMod::create(link, "other", 1, icon, {-48, 0});
    addLink(link, {20, 0}, text, lightColor);
    const auto act = owned(this, [open] {
        musicMod::play(sounds::commonClick);
        open();
    });
    // The action is handed to the button effect instead of being called here, and is bound to the
    // card in case that has gone by then.
    link->onTap([link, act] { animations::imgBtnEffect(link, act); });
}

void RoleCard::addPortrait() {
    head_ = display::newGroup(this, headPlace);
    // Ids up to and including `maxRegionId` are drawn by the region's picture: with a limit of 10,
    // id 10 uses `RegionId` and 11 uses itself.
    drawHead(Role.MasterId <= controlSetting->maxRegionId ? Role.RegionId : Role.MasterId);

    const Image roleRedBall = imageMod::create(this, "other", 1, "num_red_point", headPlace + Point{42, -56});
    const auto showNewTitles = [roleRedBall] { roleRedBall->isVisible = titleMod::getNewTitleNum() > 0; };
    showNewTitles();
    eventManager::addEventListener(events::titleAchieve, this, showNewTitles);
    eventManager::addEventListener(events::titleNewToOld, this, showNewTitles);

    // Without this setting the portrait and its red dot are still shown, but nothing opens the
    // panel.
    if (!controlSetting->changeHead) return;
    const auto personalise = [this] {
        individuationDialog::create({.finishListener = owned(this, [this] { updateRoleHead(); })});
    };
    // The portrait and the caption open the same panel. The tap belongs to the `head_` group,
    // which `drawHead` empties but does not replace, so it survives a change of portrait.
    for (const Group& button : {head_, addLink(this, headPlace + Point{-6, 92}, "个性化", lightColor)}) {
        gameUiMod2::btnClick({.target = button, .finishListener = personalise, .musicType = sounds::commonClick.index});
    }
}

void RoleCard::drawHead(int masterId) {
    // The main screen shows the portrait as well, if it is up, so both are refreshed together.
    if (const auto hud = mainUiMod::currentMainUi()) hud->updateHeadImg();
    head_->removeChildren();
    headMod::newRoleHead({.parent = head_, .masterId = masterId})->setScale(1.1);
}

void RoleCard::addExperience() {
    constexpr double y = 512;
    addOutlined(this, {leftEdge, y}, "经验:");
    const auto gauge = display::make<Gauge>(this, Point{gaugeX, y}, gaugeType, "bar_blue");
    // Widened to 64 bits before the 1 is added, so the sum itself cannot overflow an int.
    const auto next = logicMod::getRoleUpgradeCfg(logicMod::toInt(std::int64_t{Role.RoleLevel} + 1));
    // No row for the next level means the highest has been reached, and there is no needed amount
    // to divide by.
    if (!next) return gauge->showFull("已满级");
    gauge->show(Role.RoleCurrentExp, next->NeedExp,
                logicMod::transNum(Role.RoleCurrentExp) + "/" + logicMod::transNum(next->NeedExp));
}

void RoleCard::addStamina() {
    constexpr double y = 550;
    addOutlined(this, {leftEdge, y}, "体力:");
    stamina_ = display::make<Gauge>(this, Point{gaugeX, y}, gaugeType, "bar_green");
    myWidget::textButton({.parent = this, .x = 530, .y = y - 4, .text = "增加体力", .scaleNum = 2, .onRelease = [this] {
                              offerStamina();
                          }});
    // The first refresh fills the gauge. The timer is started only if a countdown is running and
    // ends with it, so full stamina costs no ticks.
    if (refreshStamina()) timer::repeatWhile(this, 1s, [this] { return refreshStamina(); });
}

// Returns whether a countdown is still running, which the timer takes as its reason to go on.
// Without one the gauge is drawn full, with the amount alone as its text.
bool RoleCard::refreshStamina() {
    const auto countdown = regeneration_.tick();
    const std::string amount = fmt::format("{}/{}", Role.CurrentPower, stamina::maximum());
    if (countdown) {
        stamina_->show(Role.CurrentPower, stamina::maximum(),
                       fmt::format("{}({})", amount, logicMod::transSecond(*countdown)));
    } else {
        stamina_->showFull(amount);
    }
    return countdown.has_value();
}

// No price means that today's purchases are used up, so only a message appears. Otherwise the
// price is shown first, and the purchase starts when the lord agrees.
void RoleCard::offerStamina() {
    const auto price = stamina::nextPurchasePrice();
    if (!price) return gameUiMod::showMsgPopup("今日购买体力次数已达上限");
    // Bound to the card, as the dialog and the purchase may both outlast it.
    const auto refresh = owned(this, [this] { refreshStamina(); });
    gameUiMod::showCostGameGoldDialog(
        {.costNum = *price, .title = "购买体力", .desc = "是否购买5点体力?", .okListener = [refresh] {
             gameUiMod::showBuyPower(refresh);
         }});
}

}  // namespace roleDetailDialog
