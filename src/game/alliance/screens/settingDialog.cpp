/*
 * Runs a sliding dialog with three tabs, two of them borrowed from the hall view and one,
 * SwitchTab, defined here. SettingDialog implements the HallView interface and registers itself as
 * the dialog view, so that the borrowed tabs can work with it as they do with the hall. Texts and
 * the rename count are edited in a separate HallRecord, while the switches, names and flag come
 * from the caller's SettingsRecord. Closing unregisters the view first, then slides the dialog out
 * and removes it.
 */
#include "game/alliance/screens/settingDialog.h"

#include <map>

#include "core/globals.h"
#include "core/runtime/runtime.h"
#include "game/alliance/model/allianceAction.h"
#include "game/alliance/model/allianceHall.h"
#include "game/alliance/model/allianceMod.h"
#include "game/alliance/screens/hallView.h"
#include "game/common/flagMod.h"
#include "game/common/shineEffects.h"
#include "platform/tween.h"
#include "ui/media/imageMod.h"
#include "ui/media/musicMod.h"
#include "ui/widgets/buttons.h"
#include "ui/widgets/colors.h"
#include "ui/widgets/labels.h"
#include "ui/widgets/maskLayer.h"
#include "ui/widgets/tabPanel.h"
#include "ui/widgets/toast.h"

namespace settingDialog {
namespace {

using allianceHallView::Field;
using runtime::data::TbAllianceMember;

constexpr int editTab = 1;
constexpr int flagTab = 2;
constexpr int switchTab = 3;
/// All flags of the table are offered here.
constexpr int everyFlag = 1000;

/// The join audit and self-recommendation switches, for the ranks with the right.
class SwitchTab : public tabPanel::TabContent {
public:
    void build(SettingsRecord* record) {
        record_ = record;
        // A missing rank counts as a deputy here.
        const int rank = TbAllianceMember.AuthLv > 0 ? TbAllianceMember.AuthLv : allianceRank::deputy;
        // Both optionals are filled before their addresses are taken below, since dereferencing an
        // empty optional is undefined. The rows keep those addresses, so neither optional may be
        // reset while the tab lives.
        record_->NeedAdmitApply = record_->NeedAdmitApply.value_or(0);
        record_->RecommendSwitch = record_->RecommendSwitch.value_or(0);
        // The baseline for differs(): index 0 is the admission check and index 1 the
        // recommendation switch, an order that save() repeats.
        saved_ = {*record_->NeedAdmitApply, *record_->RecommendSwitch};
        // The right is checked for each switch by itself, so one row may be editable while the
        // other is locked.
        addRow(0, "加盟审核 : 玩家需要审核后才能加入联盟", allianceMod::checkIsAuthLv(rank, "ChangeApplySetting"),
               &*record_->NeedAdmitApply);
        addRow(1, "自荐功能 : 允许成员通过自荐成为副盟主", allianceMod::checkIsAuthLv(rank, "ChangeRecommend"),
               &*record_->RecommendSwitch);
        save_ = myWidget::textButton(
            {.parent = this, .x = HALF_W, .y = 700, .text = "保   存", .onRelease = [this] { save(); }});
        // The grey button lies exactly over the active one and has no release handler; refreshSave
        // keeps one of the two visible.
        grey_ = myWidget::textButton({.parent = this, .x = HALF_W, .y = 700, .text = "保   存", .isGray = true});
        refreshSave();
        gameUiMod::createDialogLight(this, SCREEN_H - 60);
    }

    void preShowTab() override {
        // The argument is the visibility, not a request to hide: false makes the input boxes
        // invisible, so they do not stay on screen over this tab.
        if (const auto view = allianceHallView::current()) view->hideInputField(false);
    }

private:
    void addRow(int index, const char* text, bool mayFlip, int* field) {
        const double rowY = 300 + index * 120;
        const auto box = imageMod::create(this, "other", 1, "tick_bg_3", {80, rowY});
        const auto tick = imageMod::create(this, "other", 1, "tick_2", {80, rowY});
        tick->setScale(0.55);
        // Just the value 1 counts as on; any other number shows no tick, and the first flip turns
        // it into 1.
        tick->isVisible = *field == 1;
        const auto label = uiMod::plainText({.parent = this,
                                             .x = 115,
                                             .y = rowY,
                                             .str = text,
                                             .size = 24,
                                             .color = mayFlip ? 1 : 17,
                                             .anchor = Anchor::left});
        // Without the right the row keeps its tick as a read-only display, but loses its box and
        // returns before a tap handler is attached.
        if (!mayFlip) {
            box->isVisible = false;
            uiMod::plainText({.parent = this,
                              .x = 115,
                              .y = rowY + 36,
                              .str = "*只有盟主有权修改",
                              .size = 20,
                              .color = 9,
                              .anchor = Anchor::left});
            return;
        }
        // Label and box share this handler. It captures the field's address and the tick by value,
        // because both locals are gone by the time of a tap.
        const auto flip = [this, field, tick] {
            musicMod::play(sounds::commonClick);
            *field = *field == 1 ? 0 : 1;
            tick->isVisible = *field == 1;
            refreshSave();
        };
        // The flip plays the sound, once a tap has made it.
        gameUiMod2::btnClick({.target = label, .finishListener = flip, .musicType = 0});
        gameUiMod2::btnClick({.target = box, .finishListener = flip, .musicType = 0});
    }

    // Compares values instead of recording that a tap happened, so flipping a switch twice turns
    // the save button grey again.
    bool differs() const { return *record_->NeedAdmitApply != saved_[0] || *record_->RecommendSwitch != saved_[1]; }

    void refreshSave() {
        save_->isVisible = differs();
        grey_->isVisible = !differs();
    }

    void save() {
        // A snapshot of what is sent. If the baseline is {0, 0}, {1, 0} is sent and the player
        // flips back before the reply, saved_ becomes {1, 0} while the record holds {0, 0}, and
        // the save button rightly stays active.
        const std::array current{*record_->NeedAdmitApply, *record_->RecommendSwitch};
        // The request names its fields in the opposite order to the array, so recommend takes
        // index 1 and check index 0.
        allianceAction::request_11033({.recommend = current[1] == 1, .check = current[0] == 1},
                                      owned(this, [this, current](const Reply&) {
                                          saved_ = current;
                                          refreshSave();
                                          gameUiMod::showMsgPopup("保存成功");
                                      }));
    }

    SettingsRecord* record_ = nullptr;
    std::array<int, 2> saved_{};
    ImageButton save_;
    ImageButton grey_;
};

class SettingDialog : public display::GroupObject, public allianceHallView::HallView {
public:
    /// The switches write straight into the caller's record, saved or not.
    void build(std::shared_ptr<SettingsRecord> record, int tab) {
        settings_ = std::move(record);
        // Filled once from the caller's record. Changes that the borrowed tabs make through
        // record() land in hall_ and are not written back to settings_.
        hall_ = {
            .inNotice = settings_->InNotice, .outNotice = settings_->OutNotice, .renameTimes = settings_->RenameTimes};
        // Registered before the panel shows its first tab, because tab code finds its view through
        // allianceHallView.
        allianceHallView::setDialogView(this);
        uiMod::createMaskLayer({.parent = this, .alpha = 0.01});
        panel_ = tabPanel::createTabPanel({.parent = this,
                                           .tabCfg = {{"信息变更"}, {"旗帜变更"}, {"权限变更"}},
                                           .titleImg = "text_alliance_setting",
                                           .bgImgPath = "assets/unpack/bg/scene_bg_5.jpg",
                                           .titleBgPath = "assets/unpack/bg/second_title_bg.jpg",
                                           .btnType = tabPanel::TabFrames::small,
                                           .topType = tabPanel::TabBacking::secondBar,
                                           .btnAddH = 9,
                                           .closeListener = [this] { closeSelf(true); }});
        panel_->addCreateFunc(editTab, [](const Group& parent) { return allianceHallView::createEditTab(parent); });
        panel_->addCreateFunc(flagTab, [](const Group& parent) { return allianceHallView::createFlagTab(parent); });
        // SwitchTab gets a raw pointer; the dialog's shared settings_ keeps the record alive for
        // it.
        panel_->addTab<SwitchTab>(switchTab, settings_.get());
        // A tab number outside 1 to 3, such as 0 or 4, opens the edit tab.
        panel_->showTabContent(tab >= editTab && tab <= switchTab ? tab : editTab);
        // The dialog starts one screen height down and slides up to 0.
        y = SCREEN_H;
        tween::to(this, {.time = 300ms, .y = 0});
    }

    // Input boxes go at once and the view is unregistered before the slide, while the dialog
    // itself lives on for 300 ms until onComplete. With refresh set, request 11004 is sent and
    // this dialog does nothing with the reply.
    void closeSelf(bool refresh) {
        for (const auto& [field, input] : fields_) input->removeSelf();
        fields_.clear();
        if (refresh) allianceAction::request_11004([](const AllianceSummaryReply&) {});
        allianceHallView::setDialogView(nullptr);
        // The opening slide may still be running and would compete with the closing one for y.
        tween::cancel(this);
        tween::to(this, {.time = 300ms, .y = SCREEN_H, .onComplete = [this] {
                             // Flags are cleaned before removeSelf, while the dialog still holds
                             // them; entries that are not a FlagObject are passed over.
                             for (const auto& flag : flags_) {
                                 if (const auto moving = flag.as<flagMod::FlagObject>()) moving->clean();
                             }
                             removeSelf();
                         }});
    }

    HallRecord& record() override { return hall_; }
    // A second input for the same field replaces the first in the map, and closeSelf will then
    // remove just the newer one.
    void registerField(Field field, const InputBox& input) override { fields_[field] = input; }
    // Without a field the visibility applies to every registered input; with one, the others keep
    // their state.
    void hideInputField(bool visible, std::optional<Field> field) override {
        for (const auto& [index, input] : fields_) {
            if (!field || *field == index) input->isVisible = visible;
        }
    }
    void updateInfo(const std::string&) override {}
    void updateName(const std::string&, const std::string&) override {}
    void registerPreviewFlag(const Group& flag) override { flags_.push_back(flag); }
    void closeHall() override {
        closeSelf(true);
        allianceHallView::setDialogView(nullptr);
    }
    void closeForRecharge() override { closeSelf(false); }
    void noticeSaved(Field, const std::string&) override {}
    std::pair<std::string, std::string> names() const override { return {settings_->ShortName, settings_->Name}; }
    /// A record without a flag shows emblem 1, at the price of a flag without a row.
    int currentFlag() const override { return settings_->FlagId.value_or(0); }
    int flagLimit() const override { return everyFlag; }
    Group keyboardLift() override { return std::static_pointer_cast<display::GroupObject>(shared_from_this()); }

protected:
    void release() override { allianceHallView::setDialogView(nullptr); }

private:
    std::shared_ptr<SettingsRecord> settings_;
    HallRecord hall_;
    TabPanel panel_;
    std::map<Field, InputBox> fields_;
    std::vector<Group> flags_;
};

}  // namespace

Group create(std::shared_ptr<SettingsRecord> record, int tab) {
    return display::make<SettingDialog>(globalGroup(), std::move(record), tab);
}

}  // namespace settingDialog
