/*
 * Edits the lord's tags on a working copy, tags_, which is taken from savedTags() when the tab is
 * built. Toggling a system tag or entering a custom one changes that copy alone, and save() hands
 * it to saveTags. The section of current tags reads savedTags() afresh, so it shows what is stored
 * and not what is pending. Buying a further custom slot takes its own path and does not save the
 * edits.
 */
#include "game/role/screens/roleLabelSetDialog.h"

#include "core/common/numbers.h"
#include "core/tables/clientContent.h"
#include "core/tables/getSettingMod.h"
#include "game/common/costDialog.h"
#include "game/common/dialogParts.h"
#include "game/common/inputBox.h"
#include "game/common/roleParts.h"
#include "game/common/tagLabels.h"
#include "platform/timer.h"
#include "ui/media/imageMod.h"
#include "ui/widgets/buttons.h"
#include "ui/widgets/grid.h"
#include "ui/widgets/maskLayer.h"
#include "ui/widgets/toast.h"

namespace roleLabelSetDialog {
namespace {

using namespace roleParts;

constexpr double sectionGap = 30;
// Shared by the list of current tags and the grid of custom slots, so a change moves both.
constexpr double columnStep = 200;
constexpr double rowStep = 65;

/// Asks for the text of a custom tag over a dark layer, on which a tap gives up.
void showTagEditor(const Group& parent, const std::string& tag, std::function<void(const std::string&)> onEntered) {
    constexpr double y = 420;
    const Group editor = display::newGroup(parent);
    // Closing merely schedules the removal on a timer, so the editor is not torn down inside the
    // touch handler of one of its own children. It also means the input still exists right after
    // close() returns.
    const auto close = [editor](Millis delay) { timer::after(editor, delay, [editor] { editor->removeSelf(); }); };
    uiMod::createMaskLayer({.parent = editor, .alpha = 0.8})->onTap([close] { close(1ms); });
    const Image well = imageMod::create(editor, "box", 1, "box_title_bar", {230, y});
    well->setSize({380, 64});
    const auto input =
        gameUiMod2::createCommonInputBox({.parent = editor, .imgChat = well, .defaultText = "最多五个字"});
    input->setText(tag);
    const auto confirm = [close, input, onEntered] {
        // The text is still readable on the next line because the editor goes 10 ms later. The
        // editor closes whether or not the listener accepts the text.
        close(10ms);
        onEntered(input->text());
    };
    myWidget::textButton({.parent = editor, .x = 525, .y = y, .text = "确   定", .scaleNum = 2, .onRelease = confirm});
    timer::after(editor, common::deviceOS() == "Android" ? 200ms : 0ms, [input] { input->inputField->focus(); });
}

class TagTab : public display::GroupObject {
public:
    void build() {
        // Must come before the sections are drawn, since the check marks and custom labels are
        // read from tags_.
        tags_ = savedTags();
        current_ = display::newGroup(this, {0, 160});
        system_ = display::newGroup(this);
        custom_ = display::newGroup(this);
        drawSystemTags();
        drawCustomTags();
        // Drawn last because it positions the other two groups from their bounds, which are not
        // final until they have been filled.
        drawSavedTags();
        dialogParts::addDivider(this, {HALF_W, 1000}, 600);
        myWidget::textButton(
            {.parent = this, .x = HALF_W, .y = 1062, .text = "保   存", .onRelease = [this] { save(); }});
    }

private:
    /// The other sections follow it down.
    void drawSavedTags() {
        constexpr double headingReach = 16;
        const TagList saved = savedTags();
        current_->removeChildren();
        const auto heading = addSection(current_, 0, "当前标签");
        if (saved.count() == 0) {
            addCentered(current_, {HALF_W, 84}, "你目前还没有标签，快去编辑你的标签吧！", 24, hintColor);
        } else {
            // Reads as "(3/9)" for three tags, with the count in a colour of its own. The 9 is
            // plain text here, so it does not follow any limit kept elsewhere.
            uiMod::mulColorText({.parent = current_,
                                 .x = heading->boundsInParent().xMax + 12,
                                 .strs = {"(", std::to_string(saved.count()), "/9)"},
                                 .colors = {1, 6, 1}});
            createShowGroup({.parent = current_, .tagList = saved, .setX = columnStep, .setY = rowStep})->y = 78;
        }
        // Each section starts 30 + 16 = 46 below the end of the one above: if the current tags end
        // at 300, the system tags go to 346. system_ has to move first, because custom_ is placed
        // from its new bounds.
        system_->y = current_->boundsInParent().yMax + sectionGap + headingReach;
        custom_->y = system_->boundsInParent().yMax + sectionGap + headingReach;
    }

    // Called once, from build(), and so does not clear its group. Later taps change just the check
    // mark of the label tapped.
    void drawSystemTags() {
        constexpr int perRow = 4;
        addSection(system_, 0, "系统标签", "(点击标签选择您喜爱的标签)");
        int index = 0;
        for (const auto& tag : clientContent->systemTagCfg) {
            const Group choice = display::newGroup(system_, uiMod::Grid{{98, 66}, {148, 58}, perRow}.at(index));
            imageMod::create(choice, "box", 1, "box_system_label_bg");
            dialogParts::addCaption(choice, {}, tag, 23, 15);
            // In the label's upper right corner, clear of a four-character tag.
            const Image check = imageMod::create(choice, "other", 1, "check", {60, -12});
            check->setScale(0.6);
            check->isVisible = tags_.hasSystemTag(tag);
            onClick(choice, [this, tag, check] {
                tags_.toggleSystemTag(tag);
                // Reads the state back from tags_ instead of flipping the mark, so the two agree
                // whatever toggleSystemTag decides.
                check->isVisible = tags_.hasSystemTag(tag);
            });
            ++index;
        }
    }

    // Rebuilds the whole section, as both the texts and the number of slots can have changed. Each
    // label captures its tag by value, so a redraw is also what makes the next edit open with the
    // new text.
    void drawCustomTags() {
        custom_->removeChildren();
        addSection(custom_, 0, "自定义标签");
        for (int slot = 0; slot < customSlotCount(); ++slot) {
            // Slots count from 0 and nth from 1, so slot 0 reads the first custom tag. An empty
            // result shows the prompt to edit.
            const std::string tag = nth(tags_.Custom, slot + 1);
            const Group label = newSlot(slot);
            addLink(label, {0, -2}, tag.empty() ? "点击编辑" : tag, tag.empty() ? hintColor : lightColor);
            onClick(label, [this, slot, tag] { edit(slot, tag); });
        }
        if (!canBuySlot()) return;
        // The lock takes the place right after the last open slot: with slots 0 to 2 open, it sits
        // at 3.
        const Group lock = newSlot(customSlotCount());
        imageMod::create(lock, "other", 1, "lock");
        onClick(lock, [this] { offerSlot(); });
    }

    Group newSlot(int slot) {
        constexpr int perRow = 3;
        const Group label = display::newGroup(custom_, uiMod::Grid{{120, 68}, {columnStep, rowStep}, perRow}.at(slot));
        imageMod::create(label, "box", 1, "box_label_bg");
        return label;
    }

    void edit(int slot, const std::string& tag) {
        showTagEditor(this, tag, [this, slot](const std::string& typed) {
            // A refused text leaves tags_ and the labels alone and brings up the toast about
            // length. The editor is already closing by then, so the player has to open it again.
            if (!tags_.setCustomTag(slot, typed)) return gameUiMod::showMsgPopup("字数超出上限");
            drawCustomTags();
        });
    }

    void offerSlot() {
        // Drawing the custom section again reads customSlotCount() anew, which turns the lock into
        // an editable slot. tags_ is not reloaded, so unsaved edits survive the purchase.
        const auto redraw = owned(this, [this] {
            gameUiMod::showMsgPopup("成功解锁新标签槽!");
            drawCustomTags();
        });
        // The recharge overlay would open beneath this popup.
        gameUiMod::showCostGameGoldDialog({.costNum = getSettingMod::getEnvCfg("UnlockCustomTagCost", 50),
                                           .title = "解锁标签槽",
                                           .desc = "是否解锁一个标签槽？",
                                           .okListener = [redraw] { buySlot(redraw); },
                                           .showInDialog = true});
    }

    void save() {
        // The saved tags are drawn in the callback, not at once, because that section reads the
        // stored list. Drawing it also shifts the sections below when its height changes.
        saveTags(tags_, owned(this, [this] {
                     gameUiMod::showMsgPopup("保存成功！");
                     drawSavedTags();
                 }));
    }

    TagList tags_;
    Group current_;
    Group system_;
    Group custom_;
};

}  // namespace

Group new_view(const Group& parent) {
    return display::make<TagTab>(parent);
}

}  // namespace roleLabelSetDialog
