/*
 * Slides up the list of the alliance's calls for help and lets the player answer them singly or
 * all at once. build() sets up the list and sends the request; the reply reaches show(), which
 * adds the rows and then the button for helping all. rows_ mirrors the rows on screen, and
 * positions, removals and the button's first visibility go by it, so it must change together with
 * the list. Helping alters the display only in the reply callbacks, never on the tap itself.
 */
#include <fmt/format.h>

#include "core/globals.h"
#include "core/runtime/runtime.h"
#include "game/alliance/model/allianceAction.h"
#include "game/alliance/model/allianceLists.h"
#include "game/alliance/model/allianceMod.h"
#include "game/alliance/screens/mapPanels.h"
#include "game/alliance/screens/slidePanel.h"
#include "game/common/headCards.h"
#include "game/common/refreshRedPointMod.h"
#include "game/common/smallWidgets.h"
#include "game/role/model/roleSkillMod.h"
#include "game/rules/buildingMod.h"
#include "ui/media/imageMod.h"
#include "ui/widgets/buttons.h"
#include "ui/widgets/effectScrollView.h"
#include "ui/widgets/labels.h"
#include "ui/widgets/listShadows.h"
#include "ui/widgets/ninePatch.h"
#include "ui/widgets/progressBars.h"
#include "ui/widgets/toast.h"

namespace allianceMapPanels {

// Type decides which details count: 1 reads BuildingType and Level, 2 reads TechId, 3 reads none.
// A building or technology without a table row leaves the name blank instead of failing, so Level
// 5 without a row gives "帮我建造5级". Any other type gives an empty string.
std::string helpWanted(int type, const HelpDetails& details) {
    switch (type) {
        case 1: {
            const auto row = buildingMod::getBuildingCfg(details.BuildingType);
            return fmt::format("帮我建造{}级{}", details.Level, row ? row->Name : "");
        }
        case 2: {
            const auto row = roleSkillMod::getSingleTechCfg(details.TechId);
            return "帮我研究" + (row ? row->TechName : std::string());
        }
        case 3:
            return "帮我治疗侍卫";
        default:
            return {};
    }
}

namespace {

constexpr double listTop = 150;
// Rows sit at y 70, 210, 350 and so on. The pitch of 140 leaves 10 between frames that are 130
// high, so a taller frame needs a larger pitch.
constexpr double firstRowY = 70;
constexpr double rowPitch = 140;

class HelpPanel : public allianceSlidePanel::PanelObject {
public:
    void build() {
        PanelObject::build({.titleImg = "text_alliance_help", .onClose = [] {
                                allianceMod::updateAllianceMapLeft();
                                refreshRedPointMod::reflashAllRedBall();
                            }});
        // The list must exist before the request goes out, since the reply puts its rows into it.
        list_ = addListOverFoot(listTop);
        allianceAction::request_11101(
            owned(this, [this](const HelpRequestsReply& reply) { show(reply.AllianceHelpData); }));
    }

private:
    struct HelpRow {
        Group row;
        bool isOwn = false;
    };

    // With no calls it returns before the button is made, so helpAll_ stays empty then; code that
    // runs outside the button's own handler must allow for that.
    void show(const std::vector<AllianceHelpRequest>& requests) {
        if (requests.empty()) {
            gameUiMod::createNullViewTips(this, 1);
            return;
        }
        const auto& ownId = runtime::data::Role.RoleGuid;
        // Two passes put the player's own calls first and keep the reply's order within each
        // group: other A, own B, other C become B, A, C. helpAll() relies on this order.
        for (const bool own : {true, false}) {
            for (const auto& request : requests) {
                if ((request.RoleGuid == ownId) == own) addRow(request, own);
            }
        }
        helpAll_ = myWidget::createButton({.parent = this,
                                           .x = HALF_W,
                                           .y = SCREEN_H - 80,
                                           .defaultFile = "btn_all_help",
                                           .overFile = "btn_all_help_over",
                                           .onRelease = [this] { helpAll(); }});
        // Own calls alone don't bring up the button, as the player can't answer them.
        helpAll_->isVisible = std::ranges::any_of(rows_, [](const HelpRow& row) { return !row.isOwn; });
        myWidget::addListShadows(list_);
    }

    void addRow(const AllianceHelpRequest& request, bool isOwn) {
        // The size is read before the row is stored, so it is the new row's index: the third row
        // gets 70 + 2 * 140 = 350.
        const auto row = list_->newRow({HALF_W, firstRowY + static_cast<double>(rows_.size()) * rowPitch});
        rows_.push_back({row, isOwn});
        uiMod::createRegularNinePatchImage({.parent = row,
                                            .imgPath = "assets/unpack/box/box_alliance_main_list.png",
                                            .width = 600,
                                            .height = 130,
                                            .cornerWidth = 30,
                                            .cornerHeight = 30});
        headMod::newRoleHead({.parent = row, .x = -230, .masterId = request.MasterId})->setScale(1.2);
        uiMod::strokeText({.parent = row,
                           .x = -150,
                           .y = -36,
                           .str = request.NickName,
                           .size = 24,
                           .color1 = 1,
                           .color2 = 12,
                           .anchor = Anchor::left});
        uiMod::plainText({.parent = row,
                          .x = -150,
                          .y = -2,
                          .str = helpWanted(request.Type, request.Extra),
                          .size = 20,
                          .color = 10,
                          .anchor = Anchor::left});
        const auto bar =
            gameUiMod::createCutProgressBar({.parent = row, .x = -150, .y = 36, .barType = 5, .barName = "bar_green"});
        bar->setProgress(request.Count, request.Limit);
        uiMod::strokeText({.parent = row,
                           .x = -150 + 128,
                           .y = 34,
                           .str = fmt::format("{}/{}", request.Count, request.Limit),
                           .size = 18,
                           .color1 = 1,
                           .color2 = 12,
                           .align = Align::center});
        // Own rows end here without a help button, so helpOne() is reached for other members' rows
        // only.
        if (isOwn) return;
        // The id and the row handle are copied into the handler, because `request` refers into the
        // reply's list and the tap comes later.
        myWidget::textButton({.parent = row,
                              .x = 215,
                              .text = "帮   助",
                              .size = 22,
                              .scaleNum = 1.5,
                              .onRelease = [this, id = request.HelpId, row] { helpOne(id, row); }});
    }

    // The row is looked up by its handle, not by an index, since indexes shift as other rows go.
    // The callback's own copy keeps the handle usable after rows_ has dropped its entry. With rows
    // at 70, 210 and 350, helping the second moves the third to 210.
    void helpOne(const WireId& helpId, const Group& row) {
        allianceAction::request_11103(helpId, owned(this, [this, row](const AllianceHelpReply&) {
                                          std::erase_if(rows_, [&](const HelpRow& each) { return each.row == row; });
                                          row->removeSelf();
                                          place();
                                          gameUiMod::showMsgPopup("已帮助");
                                      }));
    }

    void helpAll() {
        if (rows_.empty()) return gameUiMod::showMsgPopup("当前无人需要帮助");
        allianceAction::request_11104(owned(this, [this](const AllianceHelpReply&) {
            // Own rows stay on screen. They were added first, so taking the others away leaves no
            // gap and place() isn't needed.
            for (const auto& each : rows_) {
                if (!each.isOwn) each.row->removeSelf();
            }
            std::erase_if(rows_, [](const HelpRow&) { return true; });
            gameUiMod::showMsgPopup("已全部帮助");
            helpAll_->isVisible = false;
        }));
    }

    // Must use the same formula as addRow(), or rows would jump after the first removal.
    void place() {
        for (std::size_t i = 0; i < rows_.size(); ++i) {
            rows_[i].row->y = firstRowY + static_cast<double>(i) * rowPitch;
        }
    }

    EffectScrollView list_;
    std::vector<HelpRow> rows_;
    ImageButton helpAll_;
};

}  // namespace

Group openHelpList() {
    return display::make<HelpPanel>(globalGroup());
}

}  // namespace allianceMapPanels
