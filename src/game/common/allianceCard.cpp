/*
 * Builds the popup that presents one alliance and lets the player write to its leader or apply to
 * join. Both factories end in the same `build`, which lays out the fixed labels once, creates
 * three buttons and then calls `updateBox`. That method asks the alliance model for the player's
 * standing and sets only places and visibility, so it can run again once an application has been
 * answered. The buttons must exist before it runs.
 */
#include "game/common/allianceCard.h"

#include <fmt/format.h>

#include "core/globals.h"
#include "core/runtime/runtime.h"
#include "core/runtime/serverClock.h"
#include "game/alliance/model/allianceAction.h"
#include "game/alliance/model/allianceMod.h"
#include "game/alliance/model/allianceReplies.h"
#include "game/common/dialogParts.h"
#include "game/common/flagMod.h"
#include "game/mail/sceneNames.h"
#include "game/rules/allianceRecords.h"
#include "game/rules/numberText.h"
#include "ui/widgets/buttons.h"
#include "ui/widgets/popups.h"

namespace gameUiMod {
namespace {

using namespace dialogParts;

// Half the distance between the two button places: they lie at `HALF_W - 130` and `HALF_W + 130`,
// 260 apart.
constexpr double buttonSpread = 130;

class AllianceCard : public display::GroupObject {
public:
    void build(const AllianceInfoOptions& options) {
        allianceId_ = options.allianceId;
        createPopupBoxBg(
            {.parent = this, .height = 580, .titleText = "联盟信息", .closeListener = options.closelistener});
        flagMod::create({.parent = this, .x = 135, .y = 400, .id = options.flagId, .ifMove = true, .sizeId = 3});
        addLabel(this, {235, 335}, fmt::format("({}) {}", options.shortName, options.allianceName), 28, headingColor);
        addLabel(this, {235, 385}, "盟主: " + options.leaderName);
        addLabel(this, {235, 422}, fmt::format("成员: {}/{}", options.memberCount, options.memberCountLimit));
        addLabel(this, {235, 459}, "战力: " + logicMod::transNumToLong(options.fightPower));
        addHeading(this, 525, "● 联盟宣言");
        uiMod::plainText({.parent = this,
                          .x = HALF_W,
                          .y = 645,
                          .str = options.outNotice,
                          .size = 22,
                          .color = bodyColor,
                          .width = 450,
                          .align = Align::center});

        // The leader's name is copied into the listener, because `options` is a reference that
        // need not outlive `build`, while the tap comes later.
        write_ = addButton("联系盟主",
                           [leader = options.leaderName] { mailDialog::createWriteMailView({.toName = leader}); });
        apply_ = addButton("申请入盟", [this] { apply(); });
        // Takes the same place as `apply_` and has no listener. It stands in for that button once
        // an application is recorded, so `updateBox` shows at most one of the two.
        applied_ = addButton("已申请", {});
        applied_->setGray(true);
        updateBox();
    }

private:
    // Every button starts at the right-hand place. Only `write_` is moved from there, by
    // `updateBox`.
    ImageButton addButton(const char* text, std::function<void()> onRelease) {
        return myWidget::textButton({.parent = this,
                                     .x = HALF_W + buttonSpread,
                                     .y = 788,
                                     .text = text,
                                     .isInk = myWidget::Backing::ink,
                                     .onRelease = onRelease});
    }

    // The handler holds its own copy of the id, so recording the application does not read the
    // card. The row is added before `update` runs, so the model is asked again with the
    // application already in the table.
    void apply() {
        allianceAction::request_11021(
            allianceId_, [id = allianceId_, update = owned(this, [this] { updateBox(); })]() mutable {
                runtime::data::TbAllianceApply.own.push_back({runtime::getRoleGuid(), id, serverClock::nowText()});
                update();
            });
    }

    // A member sees only the write button, centred at `HALF_W`. Others see it at `HALF_W - 130`,
    // with either the apply button or the grey one at `HALF_W + 130`.
    void updateBox() {
        const bool isMember = allianceMod::getAllianceInfo().has_value();
        const bool hasApplied = allianceMod::checkIsApply(allianceId_);
        write_->x = isMember ? HALF_W : HALF_W - buttonSpread;
        apply_->isVisible = !isMember && !hasApplied;
        applied_->isVisible = !isMember && hasApplied;
    }

    std::string allianceId_;
    ImageButton write_;
    ImageButton apply_;
    ImageButton applied_;
};

}  // namespace

Group createAllianceInfo(const AllianceInfoOptions& options) {
    return display::make<AllianceCard>(globalGroup(), options);
}

// The id and both names come from whoever opened the card, and the flag, notice, leader and
// figures from the reply.
Group createAllianceInfo(const AllianceCardReply& card, const AllianceNames& names,
                         std::function<void()> closelistener) {
    return createAllianceInfo({.allianceId = names.allianceId,
                               .allianceName = names.allianceName,
                               .shortName = names.shortName,
                               .flagId = card.FlagId,
                               .outNotice = card.OutNotice,
                               .leaderName = card.LeaderName,
                               .memberCount = card.MemberCount,
                               .memberCountLimit = card.MemberCountLimit,
                               .fightPower = card.FightPower,
                               .closelistener = std::move(closelistener)});
}

}  // namespace gameUiMod
