/*
 * Shows a badge with a sparkle while alliance members can be helped, and sends the help for all of
 * them on a tap. A registered refresh sets the visibility and canHelp_, which askHelp uses up.
 */
#include "game/city/screens/helpAllyBadge.h"

#include "core/groupUpdateTask.h"
#include "game/alliance/model/allianceAction.h"
#include "game/alliance/model/allianceMod.h"
#include "game/city/model/buildingState.h"
#include "game/rules/buildingRecords.h"
#include "platform/timer.h"
#include "ui/media/imageMod.h"
#include "ui/media/musicMod.h"
#include "ui/media/objectEffects.h"
#include "ui/media/sprNewMod.h"
#include "ui/widgets/toast.h"

namespace buildingUtil {
namespace {

void helpAll() {
    // Cleared before the request is sent, so the next refresh hides the badge without waiting for
    // the reply.
    runtime::data::TbAllianceHelp.CanHelpNum = 0;
    allianceAction::request_11104([](const Reply&) { gameUiMod::showMsgPopup("已全部帮助"); });
}

}  // namespace

void HelpAllyBadge::build() {
    sparkle_ = sprNewMod::playSprite(this, "freespeedup");
    badge_ = imageMod::create(this, "other", 1, "help_green", {0, 10});
    sparkle_->isVisible = badge_->isVisible = false;
    badge_->onTouch([] {});
    badge_->onTap([this] { askHelp(); });
    // Registered last, because the refresh uses both images.
    groupUpdateTask::registerNewUiElement({.ui = this, .updateElement = [this] { updateElement(); }});
}

void HelpAllyBadge::updateElement() {
    // Needs an alliance, someone to help and an idle alliance hall.
    canHelp_ = allianceMod::getAllianceInfo() && runtime::data::TbAllianceHelp.CanHelpNum > 0 &&
               buildingMod::getBuildingState(buildingPos::allianceHall) == buildingMod::BuildingState::idle;
    sparkle_->isVisible = badge_->isVisible = canHelp_;
}

void HelpAllyBadge::askHelp() {
    // Using up the flag makes a second tap do nothing until a refresh sets it again.
    if (!std::exchange(canHelp_, false)) return;
    musicMod::play(sounds::click);
    animations::rotate_animation(badge_, helpAll);
    animations::rotate_animation(sparkle_);
}

void HelpAllyBadge::closeUiElement() {
    groupUpdateTask::removeUiElement(Object(this));
}

Shared<HelpAllyBadge> newHelpAllyBtn(const Group& parent, Point position) {
    const auto badge = display::make<HelpAllyBadge>(parent);
    badge->setPosition(position);
    return badge;
}

}  // namespace buildingUtil
