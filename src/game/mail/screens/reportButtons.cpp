// The buttons at the foot of a report, and what each does.
#include <array>

#include "core/runtime/serverClock.h"
#include "game/common/battleDoors.h"
#include "game/common/map/menuSteps.h"
#include "game/mail/model/chatMod.h"
#include "game/mail/model/reportRequests.h"
#include "game/mail/screens/mailDialog.h"
#include "game/mail/screens/reportDialog.h"
#include "game/mail/screens/reportListTab.h"
#include "game/rules/allianceRecords.h"
#include "game/rules/roleBuffRtUtils.h"
#include "ui/widgets/labels.h"
#include "ui/widgets/popups.h"
#include "ui/widgets/toast.h"

namespace reportDialog {
namespace {

struct BtnKind {
    ReportBtn kind;
    const char* label;
    bool isRed;
};

// newReportBtn looks up captions and colours here, so a new kind needs a row in this table as well
// as a case in act.
constexpr std::array btnKinds{
    BtnKind{ReportBtn::replay, "播   放", false}, BtnKind{ReportBtn::attack, "进   攻", false},
    BtnKind{ReportBtn::write, "写邮件", false},   BtnKind{ReportBtn::delete_, "删   除", true},
    BtnKind{ReportBtn::send, "转   发", false},
};

void replay(const ReportBtnParams& params) {
    // A report without a history id has no battle to show, so the tap does nothing.
    if (params.historyId.empty()) return;
    gameUiMod::showBattleDialog(params.historyId, enums::battleType::WM_RESOURCE_BATTLE);
}

// Only an attack on a player's city can stop to ask first; any other target goes straight on to
// the march.
void attack(const ReportBtnParams& params) {
    const MapPoint target{.id = params.id, .x = params.x, .y = params.y, .type = params.type, .name = params.name};
    const bool isCity = target.type == enums::worldPointType::PLAYER;
    // The target is captured by value because the confirm dialog may run this after attack has
    // returned and its params are gone. The viewer is closed before the march is prepared.
    const auto goOn = [viewer = params.reportDialog, target, isCity] {
        if (viewer) viewer->closeSelf();
        positionInfoDialog::prepareMarch(
            target, isCity ? enums::battleType::WM_BASE_BATTLE : enums::battleType::WM_RESOURCE_BATTLE);
    };
    const std::int64_t protectedUntil = rtUtils::roleBuff::getBuffLatestSeconds("WarProtectEndTime");
    // The comparison includes the last second: with protection until 1000, a clock of 1000 still
    // asks and 1001 does not. On this path goOn is left to the dialog's OK button.
    if (isCity && serverClock::now() <= protectedUntil) {
        gameUiMod::showConfirmDialog({.title = "继 续 攻 打",
                                      .content = "当前主城高挂免战牌,攻打其它主城会降下免战牌,是否继续攻打?",
                                      .okListener = goOn});
        return;
    }
    goOn();
}

void write(const ReportBtnParams& params) {
    mailDialog::createWriteMailView({.toName = params.enemyName});
}

// The entry leaves the list only in the request's callback, while the viewer closes at once
// without waiting for it.
void remove(const ReportBtnParams& params) {
    const auto tab = params.reportList;
    const std::int64_t entryId = params.allReportId;
    reportRequests::remove(entryId, params.reportId, [tab, entryId] {
        // The list tab may be gone by the time the callback runs, or may never have been given. An
        // existing tab drops the entry itself, and otherwise it is removed through reportRequests.
        if (display::exists(tab)) {
            tab->deleteItemReport(entryId);
        } else {
            reportRequests::removeFromList(entryId);
        }
    });
    if (params.reportDialog) params.reportDialog->closeSelf();
}

void forward(const ReportBtnParams& params) {
    const auto box = gameUiMod::createPopupBoxBg({.height = 330, .titleText = "转发信息"});
    uiMod::plainText(
        {.parent = box, .x = HALF_W, .y = HALF_H - 40, .str = "请选择转发至哪个频道？", .size = 26, .color = 10});
    const std::array channels{std::pair{ChatChannel::world, "世界频道"}, std::pair{ChatChannel::alliance, "联盟频道"}};
    for (std::size_t index = 0; index < channels.size(); ++index) {
        const auto [channel, label] = channels[index];
        // The offsets suit exactly two channels, one 120 to the left of the middle and one 120 to
        // the right; a third would land on top of the second.
        myWidget::textButton({.parent = box,
                              .x = HALF_W + (index == 0 ? -120 : 120),
                              .y = HALF_H + 60,
                              .text = label,
                              .onRelease = [box, channel, label, params] {
                                  // Membership is checked at the tap, so an alliance joined or
                                  // left while the box is open counts. A refusal leaves the box
                                  // up, and the world channel can still be chosen.
                                  if (channel == ChatChannel::alliance && !allianceMod::getAllianceInfo()) {
                                      return gameUiMod::showMsgPopup("转发失败，你尚未加入联盟");
                                  }
                                  chatMod::sendReport(
                                      channel, params.reportId.value_or(0), params.reportType,
                                      [box, label](const Reply&) {
                                          // The player may have closed the box before the reply,
                                          // so it is removed only if it still exists; the message
                                          // is shown either way. The label points to a string
                                          // literal, which outlives the box.
                                          if (display::exists(box)) box->removeGroup();
                                          gameUiMod::showMsgPopup(std::string("已转发至“") + label + "”");
                                      });
                              }});
    }
}

void act(ReportBtn kind, const ReportBtnParams& params) {
    switch (kind) {
        case ReportBtn::replay:
            return replay(params);
        case ReportBtn::attack:
            return attack(params);
        case ReportBtn::write:
            return write(params);
        case ReportBtn::delete_:
            return remove(params);
        case ReportBtn::send:
            return forward(params);
    }
}

}  // namespace

// Builds the button from its table row and keeps a copy of the params in the release handler, so
// the caller's options need not outlive this call. A kind missing from the table gives an empty
// button. Grey wins over red: a delete button that can't be touched is drawn grey.
ImageButton newReportBtn(const ReportBtnOptions& options) {
    const auto found = std::ranges::find(btnKinds, options.btnType, &BtnKind::kind);
    if (found == btnKinds.end()) return {};
    const ImageButton button = myWidget::textButton(
        {.parent = options.parent,
         .x = options.btnX,
         .y = options.btnY,
         .text = found->label,
         .isRed = found->isRed && options.canTouch,
         .scaleNum = options.scaleNum,
         .isGray = !options.canTouch,
         .onRelease = [kind = options.btnType, params = options.listenerParams] { act(kind, params); }});
    return button;
}

}  // namespace reportDialog
