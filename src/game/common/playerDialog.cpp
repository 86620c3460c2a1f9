/*
 * Shows a lord's card as a popup, with buttons that lead on to a letter, the alliance's card and
 * the battle statistics. The dialog keeps its own copy of the card, from which its later actions
 * read. The alliance's details are requested at the first tap on their button and then kept for as
 * long as the dialog exists.
 */
#include "game/common/playerDialog.h"

#include <fmt/format.h>

#include "core/globals.h"
#include "core/runtime/runtime.h"
#include "core/tables/clientSetting.h"
#include "game/alliance/model/allianceAction.h"
#include "game/common/allianceCard.h"
#include "game/common/dialogParts.h"
#include "game/common/headCards.h"
#include "game/common/tagLabels.h"
#include "game/mail/sceneNames.h"
#include "ui/widgets/buttons.h"
#include "ui/widgets/popups.h"

namespace gameUiMod {
namespace {

using namespace dialogParts;

std::string orNone(const std::string& text) {
    return text.empty() ? "无" : text;
}

void showStatistics(const PlayerCard& card) {
    // The height is fixed and does not follow the number of statistics, each of which takes 55
    // points from 290 downwards.
    const auto content = showBubblePopup({.height = 680, .title = "战斗状态"})->content();
    double rowY = 290;
    for (const auto& [label, value] : playerCard::statistics(card)) {
        addLabel(content, {110, rowY}, label);
        addLabel(content, {400, rowY}, value, 24, enoughColor);
        addDivider(content, {HALF_W, rowY + 27})->alpha = 0.5;
        rowY += 55;
    }
}

class PlayerDialog : public display::GroupObject {
public:
    void build(const PlayerCard& card, const std::function<void()>& closeListener) {
        // The copy has to be made before addIdentity, which reads card_. It also lets the button
        // handlers use the card after the caller's reference has ended.
        card_ = card;
        createPopupBoxBg({.parent = this, .height = 680, .titleText = "城主信息", .closeListener = closeListener});
        addIdentity();
        addHeading(this, 520, "● 标签");
        const auto tags = roleLabelSetDialog::readTags(card.TagList);
        roleLabelSetDialog::createShowGroup({.parent = this, .tagList = tags, .setY = 70})->setPosition(30, 590);

        // One's own card, recognised by the nickname, offers neither a letter nor the alliance, so
        // the statistics button stands alone at its place on the right.
        if (card.NickName != runtime::data::Role.NickName) {
            addButton(0, "发邮件", [name = card.NickName] { mailDialog::createWriteMailView({.toName = name}); });
            // Without an alliance id there is nothing to request, so the button is left out and
            // the place on the left stays empty.
            if (!card.AllianceId.empty()) addButton(-1, "联   盟", [this] { openAlliance(); });
        }
        addButton(1, "战斗状态", [this] { showStatistics(card_); });
    }

private:
    void addIdentity() {
        constexpr double left = 245;
        headMod::newRoleHead({.parent = this, .x = 143, .y = 385, .masterId = card_.MasterId})->setScale(1.3);
        const auto name = uiMod::plainText(
            {.parent = this,
             .str = card_.ShortName.empty() ? card_.NickName : fmt::format("({}){}", card_.ShortName, card_.NickName),
             .size = 26,
             .color = headingColor,
             .isBold = true});
        lineUp({name, addLabel(this, {}, fmt::format("LV: {}", card_.Lv), 24, enoughColor)}, {HALF_W, 278}, 0.5, 14);

        const auto& sects = clientSetting->regionName;
        const std::string lines[] = {"门派 : " + nth(sects, card_.RegionId, nth(sects, 1)),
                                     "联盟 : " + orNone(card_.AllianceName), "职务 : " + orNone(card_.AllianceDuty),
                                     fmt::format("战力 : {}", card_.FightPower),
                                     fmt::format("击杀 : {}", card_.KillDiscipleCount)};
        // The five lines stand 33 points apart, from 328 to 460.
        for (double lineY = 328; const auto& line : lines) {
            addLabel(this, {left, lineY}, line, 22);
            lineY += 33;
        }
    }

    void addButton(int place, const char* text, std::function<void()> onRelease) {
        // `place` counts from the middle in steps of 178 points: -1 is left, 0 the centre and 1
        // right.
        myWidget::textButton(
            {.parent = this, .x = HALF_W + 178 * place, .y = 838, .text = text, .scaleNum = 2, .onRelease = onRelease});
    }

    void openAlliance() {
        // The first tap only sends the request. The reply is stored and the method called again,
        // which now finds it and opens the card. Until a reply is stored, each tap asks anew;
        // afterwards no tap does.
        if (!alliance_) {
            // The reply arrives later and the callback works on `this`, hence the wrapping in
            // owned with the dialog as its owner.
            const auto keep = owned(this, [this](const AllianceCardReply& reply) {
                alliance_ = reply;
                openAlliance();
            });
            return allianceAction::request_11002({.allianceId = card_.AllianceId}, keep);
        }
        createAllianceInfo(
            *alliance_,
            {.allianceId = card_.AllianceId, .allianceName = card_.AllianceName, .shortName = card_.ShortName});
    }

    PlayerCard card_;
    std::optional<AllianceCardReply> alliance_;
};

}  // namespace

Group showPlayerImformationDialog(const PlayerCard& card, std::function<void()> closeListener) {
    return display::make<PlayerDialog>(globalGroup(), card, closeListener);
}

}  // namespace gameUiMod
