/*
 * Lists the players who have applied to join, for accepting or refusing, and carries the switch
 * for the join audit. build() keeps the hall record, makes the list and asks for the applicants;
 * the reply adds the switch first and then a row for each applicant. A row's button accepts
 * directly, while a tap on its frame opens a popup that offers mail, refusal and acceptance. Both
 * answers go out through request_11025, and their replies end in removeRow(), which keeps rows_
 * and the positions in step. A confirmed switch is written to the record shared with the caller.
 */
#include <fmt/format.h>

#include "core/globals.h"
#include "game/alliance/model/allianceAction.h"
#include "game/alliance/model/allianceHall.h"
#include "game/alliance/model/allianceLists.h"
#include "game/alliance/model/allianceMod.h"
#include "game/alliance/screens/mapPanels.h"
#include "game/alliance/screens/slidePanel.h"
#include "game/common/headCards.h"
#include "game/common/smallWidgets.h"
#include "game/mail/sceneNames.h"
#include "ui/media/imageMod.h"
#include "ui/widgets/buttons.h"
#include "ui/widgets/effectScrollView.h"
#include "ui/widgets/labels.h"
#include "ui/widgets/popups.h"
#include "ui/widgets/toast.h"

namespace allianceMapPanels {

/// "123K" above 100000, else the number.
std::string applicantPower(std::int64_t power) {
    // The comparison is strict and the division drops the rest: 100000 stays "100000", 100001
    // becomes "100K" and 123999 becomes "123K".
    return power > 100000 ? fmt::format("{}K", power / 1000) : std::to_string(power);
}

namespace {

constexpr double rowPitch = 135;
constexpr double listTop = 170;
constexpr double switchY = 1050;
// The Stat of an acceptance's reply that selects the message about another alliance; it doesn't
// stop the row from being removed.
constexpr int joinedElsewhere = 1;

class AuditPanel : public allianceSlidePanel::PanelObject {
public:
    // `record` may be null: the switch then starts as off and its changes are not stored here.
    void build(std::shared_ptr<HallRecord> record) {
        record_ = std::move(record);
        PanelObject::build({.titleImg = "text_alliance_audit", .onClose = [] {
                                allianceMod::updateAllianceMapLeft();
                                allianceMod::updateAllianceMapTop();
                            }});
        // The height comes to 1050 - 170 - 60 = 820, so the list ends at 990 and leaves 60 above
        // the middle of the switch line. Moving switchY resizes the list with it.
        list_ = myWidget::customScrollView({.parent = this,
                                            .left = 0,
                                            .top = listTop,
                                            .height = switchY - listTop - 60,
                                            .horizontalScrollDisabled = true});
        allianceAction::request_11024(
            owned(this, [this](const ApplicantsReply& reply) { showApplicants(reply.ApplyData); }));
    }

private:
    void showApplicants(const std::vector<AllianceApplicant>& applicants) {
        // Added before the check for an empty list, so the audit can be switched even when nobody
        // has applied. It also means that on_ and off_ are empty until the reply has come.
        addSwitch();
        if (applicants.empty()) {
            gameUiMod::createNullViewTips(this, 2);
            return;
        }
        for (const auto& applicant : applicants) addRow(applicant);
    }

    /// Shows the audit setting as the map last knew it, and writes it again at once: joining needs an audit only
    /// while the server has confirmed it.
    void addSwitch() {
        uiMod::plainText({.parent = this,
                          .x = 60,
                          .y = switchY,
                          .str = "加盟审核（审核后才可加入）",
                          .size = 24,
                          .color = 1,
                          .anchor = Anchor::left});
        // The two buttons share one place, and each label names the present state, not what a tap
        // does: "已关闭" turns the audit on, "已开启" turns it off.
        off_ = myWidget::textButton(
            {.parent = this, .x = 500, .y = switchY, .text = "已关闭", .size = 22, .scaleNum = 2, .onRelease = [this] {
                 setAudit(true);
             }});
        on_ = myWidget::textButton({.parent = this,
                                    .x = 500,
                                    .y = switchY,
                                    .text = "已开启",
                                    .size = 22,
                                    .isRed = true,
                                    .scaleNum = 2,
                                    .onRelease = [this] { setAudit(false); }});
        // Only the value 1 counts as on; a missing record counts as off.
        const bool isOn = record_ && record_->needAdmitApply == 1;
        // Both buttons were just made at the same spot, so one must be hidden now instead of when
        // the write below is answered.
        showAudit(isOn);
        setAudit(isOn);
    }

    // Keeps exactly one of the two overlapping buttons visible. Both must have been made, so
    // addSwitch() has to run first.
    void showAudit(bool isOn) {
        on_->isVisible = isOn;
        off_->isVisible = !isOn;
    }

    // The buttons and the record change only in the reply, so until then the old state stays on
    // show. The record gets 1 or 0, the form that addSwitch() reads back at the next opening.
    void setAudit(bool isOn) {
        allianceAction::request_11033({.recommend = false, .check = isOn}, owned(this, [this, isOn](const Reply&) {
                                          showAudit(isOn);
                                          if (record_) record_->needAdmitApply = isOn ? 1 : 0;
                                      }));
    }

    void addRow(const AllianceApplicant& applicant) {
        // Half a pitch puts each row in the middle of its slot: 67.5, 202.5, 337.5. The index is
        // the size before the row is stored, and removeRow() has to use the same formula.
        const auto row = list_->newRow({HALF_W, rowPitch / 2 + static_cast<double>(rows_.size()) * rowPitch});
        rows_.push_back(row);
        const auto frame = imageMod::create(row, "box", 1, "box_rank_list");
        // The applicant is copied into the handler, because the parameter refers into the reply's
        // list, which the tap may outlive.
        gameUiMod2::btnClick(
            {.target = frame, .finishListener = [this, applicant, row] { openPopup(applicant, row); }, .musicType = 1});
        headMod::newRoleHead({.parent = row, .x = -225, .masterId = applicant.MasterId});
        allianceSlidePanel::addLordName(row, {-150, -26}, {applicant.RoleName, applicant.VipLv, applicant.VipIsActive});
        uiMod::plainText({.parent = row,
                          .x = -150,
                          .y = 12,
                          .str = "战力: " + applicantPower(applicant.FightPower),
                          .size = 20,
                          .color = 15,
                          .anchor = Anchor::left});
        uiMod::plainText({.parent = row,
                          .x = -150,
                          .y = 40,
                          .str = fmt::format("正殿: LV{}", applicant.MainBuildingLv),
                          .size = 20,
                          .color = 15,
                          .anchor = Anchor::left});
        // The empty last argument tells accept() that there is no popup to close.
        myWidget::textButton({.parent = row,
                              .x = 205,
                              .text = "同   意",
                              .size = 22,
                              .scaleNum = 2,
                              .onRelease = [this, applicant, row] { accept(applicant, row, {}); }});
    }

    // The row is passed along beside the popup, so that an answer given here can remove both.
    void openPopup(const AllianceApplicant& applicant, const Group& row) {
        const auto popup = gameUiMod::createPopupBoxBg({.height = 420, .titleText = "提    示"});
        headMod::newRoleHead({.parent = popup, .x = 150, .y = HALF_H - 70, .masterId = applicant.MasterId});
        allianceSlidePanel::addLordName(popup, {230, HALF_H - 90},
                                        {applicant.RoleName, applicant.VipLv, applicant.VipIsActive}, 2);
        uiMod::plainText({.parent = popup,
                          .x = 230,
                          .y = HALF_H - 50,
                          .str = "战力: " + applicantPower(applicant.FightPower),
                          .size = 22,
                          .color = 10,
                          .anchor = Anchor::left});
        uiMod::plainText({.parent = popup,
                          .x = HALF_W,
                          .y = HALF_H + 20,
                          .str = "是否同意让其加入联盟？",
                          .size = 24,
                          .color = 10,
                          .align = Align::center});
        const double buttonsY = HALF_H + 110;
        myWidget::textButton({.parent = popup,
                              .x = HALF_W - 180,
                              .y = buttonsY,
                              .text = "发邮件",
                              .size = 22,
                              .scaleNum = 1.5,
                              .onRelease = [popup, name = applicant.RoleName] {
                                  // Writing a mail settles nothing: the popup closes, but the row
                                  // stays and the applicant can still be answered.
                                  popup->removeGroup();
                                  mailDialog::createWriteMailView({.toName = name});
                              }});
        myWidget::textButton({.parent = popup,
                              .x = HALF_W,
                              .y = buttonsY,
                              .text = "拒   绝",
                              .size = 22,
                              .scaleNum = 1.5,
                              .onRelease = [this, applicant, row, popup] { refuse(applicant, row, popup); }});
        myWidget::textButton({.parent = popup,
                              .x = HALF_W + 180,
                              .y = buttonsY,
                              .text = "同   意",
                              .size = 22,
                              .isRed = true,
                              .scaleNum = 1.5,
                              .onRelease = [this, applicant, row, popup] { accept(applicant, row, popup); }});
    }

    // Reached from the row's button, with an empty popup, and from the popup's own button; hence
    // the check before closing it. The row goes whichever message is shown. The callback copies
    // the row and popup handles, as the references needn't last until the reply.
    void accept(const AllianceApplicant& applicant, const Group& row, const PopupBox& popup) {
        allianceAction::request_11025(
            applicant.ApplyId, true, owned(this, [this, row, popup](const Reply& reply) {
                gameUiMod::showMsgPopup(reply.Stat == joinedElsewhere ? "该玩家已加入其他联盟" : "已同意");
                if (popup) popup->removeGroup();
                removeRow(row);
            }));
    }

    // Only the popup leads here, so `popup` is used without a check; a caller without one would
    // need the test that accept() has.
    void refuse(const AllianceApplicant& applicant, const Group& row, const PopupBox& popup) {
        allianceAction::request_11025(applicant.ApplyId, false, owned(this, [this, row, popup](const Reply&) {
                                          popup->removeGroup();
                                          removeRow(row);
                                          gameUiMod::showMsgPopup("已拒绝");
                                      }));
    }

    // `row` must not refer to an element of rows_: the erase shifts the elements, and removeSelf()
    // would then act on another row. The callers pass the copies held by their callbacks. When the
    // first of three rows goes, the others move from 202.5 and 337.5 to 67.5 and 202.5.
    void removeRow(const Group& row) {
        std::erase(rows_, row);
        row->removeSelf();
        for (std::size_t i = 0; i < rows_.size(); ++i) {
            rows_[i]->y = rowPitch / 2 + static_cast<double>(i) * rowPitch;
        }
    }

    // Shared with whoever opened the panel, so a confirmed switch shows up in their record too;
    // may be null.
    std::shared_ptr<HallRecord> record_;
    EffectScrollView list_;
    std::vector<Group> rows_;
    ImageButton on_;
    ImageButton off_;
};

}  // namespace

Group openJoinAudit(std::shared_ptr<HallRecord> record) {
    return display::make<AuditPanel>(globalGroup(), std::move(record));
}

}  // namespace allianceMapPanels
