/*
 * Shows the lord's current portrait above a scrolling grid of candidates, and asks for a change to
 * the one picked. A tap in the grid just moves selection_ and the check marks, and nothing is
 * requested until the save button reaches save(). HeadCell draws both the current portrait and the
 * candidates, while HeadPicker holds the selection and decides which cell is marked. Once the
 * change is reported back, the current portrait is drawn again, the caller's listener runs and a
 * toast follows.
 */
#include "game/role/screens/roleChangeHeadDialog.h"

#include "core/tables/controlSetting.h"
#include "game/common/celebrationParts.h"
#include "game/common/headCards.h"
#include "game/common/roleParts.h"
#include "game/role/model/roleHead.h"
#include "platform/scrollView.h"
#include "ui/media/imageMod.h"
#include "ui/widgets/buttons.h"
#include "ui/widgets/grid.h"
#include "ui/widgets/toast.h"

namespace roleChangeHeadDialog {
namespace {

constexpr double chosenScale = 1.1;

class HeadCell : public display::GroupObject {
public:
    /// The sect badge marks the sect heads among those to choose from.
    void build(int masterId, Point center, bool isChoice) {
        setPosition(center);
        headMod::newRoleHead({.parent = this, .masterId = masterId})->setScale(1.2);
        if (isChoice && masterId <= controlSetting->maxRegionId) {
            imageMod::create(this, "other", 1, "menpai", {-50, 42});
        }
        check_ = imageMod::create(this, "other", 1, "check", {42, 40});
        // Starts the cell unmarked at scale 1. drawCurrent() enlarges its cell after build() has
        // returned, so this call does not undo that.
        setChosen(false);
    }

    // Scales the whole cell, so the factor multiplies the head's own 1.2: a chosen head ends up at
    // 1.2 * 1.1 = 1.32.
    void setChosen(bool isChosen) {
        check_->isVisible = isChosen;
        setScale(isChosen ? chosenScale : 1);
    }

private:
    Image check_;
};

class HeadPicker : public display::GroupObject {
public:
    void build(std::function<void()> finishListener) {
        finishListener_ = std::move(finishListener);
        roleParts::addSection(this, 160, "当前头像");
        drawCurrent();
        roleParts::addSection(this, 430, "推荐头像", "(点击头像选择您喜爱的头像)");
        list_ = widget::newScrollView({.parent = this,
                                       .left = 0,
                                       .top = 470,
                                       .height = 510,
                                       .bottomPadding = 10,
                                       .horizontalScrollDisabled = true});
        // Added before the id range, so the sect head takes the first place in the grid.
        addChoice(celebration::lordSect(controlSetting->maxRegionId));
        for (int id = controlSetting->headIdRange.beginId; id <= controlSetting->headIdRange.endId; ++id) addChoice(id);
        myWidget::textButton(
            {.parent = this, .x = HALF_W, .y = 1055, .text = "保   存", .onRelease = [this] { save(); }});
    }

private:
    // Drops the previous cell first, so that a second call after a change leaves one current
    // portrait and not two stacked in the same spot.
    void drawCurrent() {
        display::remove(current_);
        current_ = display::make<HeadCell>(this, roleHead::current(), Point{HALF_W + 8, 304}, false);
        current_->setScale(chosenScale);
    }

    void addChoice(int id) {
        constexpr int perRow = 4;
        // The place in the grid is the number of cells stored so far, so it must be read before
        // this cell goes into cells_.
        const int index = static_cast<int>(cells_.size());
        const auto cell =
            display::make<HeadCell>(list_->content(), id, uiMod::Grid{{96, 92}, {152, 160}, perRow}.at(index), true);
        cells_[id] = cell;
        roleParts::onClick(cell, [this, id] {
            // Tapping the chosen head again clears the choice, with 0 standing for none. From
            // selection 12, a tap on 15 gives 15 and a second tap on 15 gives 0. The loop then
            // sets every cell anew, so the old mark goes without being tracked.
            selection_ = selection_ == id ? 0 : id;
            for (const auto& [each, eachCell] : cells_) eachCell->setChosen(each == selection_);
        });
    }

    void save() {
        if (selection_ == 0) return gameUiMod::showMsgPopup("尚未选择头像");
        if (selection_ == roleHead::current()) return gameUiMod::showMsgPopup("当前头像与旧头像一致，无需更换");
        const std::function<void()> redraw = owned(this, [this] {
            drawCurrent();
            finishListener_();
        });
        // The toast stays outside the callback wrapped by owned() and touches no member of the
        // tab. Both early returns above come before the request, so neither an empty choice nor
        // the present head is sent.
        roleHead::change(selection_, [redraw] {
            redraw();
            gameUiMod::showMsgPopup("更换头像成功 !");
        });
    }

    Group current_;
    widget::ScrollView list_;
    std::map<int, Shared<HeadCell>> cells_;
    int selection_ = 0;
    display::Callback<void()> finishListener_{this};
};

}  // namespace

Group new_view(const Group& parent, std::function<void()> finishListener) {
    return display::make<HeadPicker>(parent, std::move(finishListener));
}

}  // namespace roleChangeHeadDialog
