/*
 * Shows the main hall as an overlay and serves its tabs as their HallView. create() picks the
 * record, then builds one tab or three according to the member's rank. Saved notices and names
 * flow back through the view, which redraws the information tab if it has been made. Input fields
 * and preview flags registered here are cleared away when the hall closes or hides. current()
 * tells callers which view is in force, with an open dialog going before the overlay.
 */
#include <map>
#include <vector>

#include "core/runtime/runtime.h"
#include "core/tables/controlSetting.h"
#include "game/alliance/model/allianceMod.h"
#include "game/alliance/sceneNames.h"
#include "game/alliance/screens/hallView.h"
#include "game/common/flagMod.h"
#include "platform/scene.h"
#include "ui/widgets/board.h"
#include "ui/widgets/maskLayer.h"
#include "ui/widgets/tabPanel.h"

namespace allianceHallView {
namespace {

using runtime::data::TbAllianceMember;

// Numbers count from 1 and must follow the order of `tabs` in create(); the second and third exist
// only with the right to edit.
constexpr int infoTab = 1;
constexpr int editTab = 2;
constexpr int flagTab = 3;

/// The main hall: the alliance's information for everyone; notices, names and flag for the ranks with the right.
class MainInfoScene : public scenes::SceneWith<allianceScenes::MainInfoParams>, public HallView {
public:
    void create() override {
        // Sharing the visit's record lets edits here reach its other holders. The fallback keeps
        // record_ from being null, which record() and the updates rely on.
        if (const auto shared = allianceHall::visitRecord()) {
            record_ = shared;
        } else {
            record_ = std::make_shared<HallRecord>();
        }
        // A level of 0 or below is treated as a plain member's before the right is checked.
        const int rank = TbAllianceMember.AuthLv > 0 ? TbAllianceMember.AuthLv : allianceRank::member;
        const bool mayEdit = allianceMod::checkIsAuthLv(rank, "ChangeApplySetting");
        std::vector<tabPanel::TabEntry> tabs{{"基本信息", 22}};
        if (mayEdit) tabs.insert(tabs.end(), {{"信息变更", 22}, {"旗帜变更", 22}});
        uiMod::createMaskLayer({.parent = this, .alpha = 0.01});
        panel_ = tabPanel::createTabPanel({.parent = this,
                                           .tabCfg = tabs,
                                           .titleImg = "text_title_zongbu",
                                           .bgImgPath = "assets/unpack/bg/scene_bg_4.jpg",
                                           .isNotTopBg = true,
                                           .closeListener = [this] { closeHall(); }});
        panel_->addCreateFunc(infoTab, [](const Group& parent) { return createInfoTab(parent); });
        if (mayEdit) {
            panel_->addCreateFunc(editTab, [](const Group& parent) { return createEditTab(parent); });
            panel_->addCreateFunc(flagTab, [](const Group& parent) { return createFlagTab(parent); });
        }
        // Comes after the create functions because showing a tab makes its contents. A showId
        // outside the tabs, such as 3 when there is only one, falls back to the information tab.
        panel_->showTabContent(params.showId >= 1 && params.showId <= panel_->tabCount() ? params.showId : infoTab);
    }

    void willHide() override { cleanFlagEffect(); }

    HallRecord& record() override { return *record_; }

    void registerField(Field field, const InputBox& input) override { fields_[field] = input; }

    // `visible` is applied as given, so true brings the inputs back. Fields not registered are
    // passed over.
    void hideInputField(bool visible, std::optional<Field> field) override {
        for (const auto& [index, input] : fields_) {
            if (!field || *field == index) input->isVisible = visible;
        }
    }

    void updateInfo(const std::string& inNotice) override {
        // The record is written first, since the redraw takes the notice from it; a tab not made
        // yet will find it there later.
        record_->inNotice = inNotice;
        if (const auto info = panel_->tabGroup(infoTab)) refreshInfo(info);
    }

    void updateName(const std::string& shortName, const std::string& name) override {
        if (const auto info = panel_->tabGroup(infoTab)) renameInfo(info, shortName, name);
    }

    void registerPreviewFlag(const Group& flag) override { flags_.push_back(flag); }

    void noticeSaved(Field field, const std::string& text) override {
        if (field == Field::inNotice) updateInfo(text);
        if (field == Field::outNotice) record_->outNotice = text;
    }

    std::pair<std::string, std::string> names() const override {
        return {runtime::data::TbAlliance.ShortName, runtime::data::TbAlliance.Name};
    }

    // An id of 0 or below falls back to flag 1.
    int currentFlag() const override {
        return runtime::data::TbAlliance.FlagId > 0 ? runtime::data::TbAlliance.FlagId : 1;
    }

    int flagLimit() const override { return controlSetting->maxFlagId; }

    Group keyboardLift() override { return std::static_pointer_cast<display::GroupObject>(shared_from_this()); }

    // The inputs are removed before the slide begins, and the map is emptied so that later calls
    // don't touch removed ones.
    void closeHall() override {
        for (const auto& [index, input] : fields_) input->removeSelf();
        fields_.clear();
        allianceMod::updateAllianceMapTop();
        scenes::hideOverlay(scenes::Effect::slideDown, 300ms);
    }

private:
    void cleanFlagEffect() {
        for (const auto& flag : flags_) {
            // An entry that doesn't convert to a FlagObject is skipped.
            if (const auto still = flag.as<flagMod::FlagObject>()) still->clean();
        }
    }

    std::shared_ptr<HallRecord> record_;
    TabPanel panel_;
    std::map<Field, InputBox> fields_;
    std::vector<Group> flags_;
};

const scenes::Entry<MainInfoScene> entry{allianceScenes::mainInfo};

}  // namespace

namespace {
// Not owned. current() returns it unchecked, so it must be set back to null before the dialog is
// destroyed.
HallView* dialogView = nullptr;
}  // namespace

void setDialogView(HallView* view) {
    dialogView = view;
}

HallView* current() {
    if (dialogView) return dialogView;
    const auto overlay = scenes::overlay();
    // The cast gives null when the overlay is some other scene, so callers must be ready for null.
    return overlay ? dynamic_cast<HallView*>(overlay.get()) : nullptr;
}

}  // namespace allianceHallView
