/*
 * Shows a popup where the lord raises the 天道 track by a paid training or by using books. Training
 * goes through a confirm dialog, a single book straight to its use, and several books through a
 * slider box. All three end in the callback from refresher(), which updates the panel and rebuilds
 * the rows, so that counts and the done mark are current. The cap is tested on opening and again
 * before each training or use, as the level can rise while the popup is open.
 */
#include "game/role/screens/tianDaoPopup.h"

#include <fmt/format.h>

#include "core/runtime/runtime.h"
#include "game/common/costDialog.h"
#include "game/common/dialogParts.h"
#include "game/common/headMod.h"
#include "game/common/valueItems.h"
#include "game/role/screens/trackPanel.h"
#include "game/shop/model/goodsMod.h"
#include "game/shop/model/roleRtUtils.h"
#include "ui/media/imageMod.h"
#include "ui/widgets/buttons.h"
#include "ui/widgets/ninePatch.h"
#include "ui/widgets/popups.h"
#include "ui/widgets/slider.h"
#include "ui/widgets/toast.h"

namespace roleDetailDialog {
namespace {

using namespace dialogParts;
using enums::goodsType;
using runtime::data::Role;

constexpr auto cappedText = "天道等级达到上限，请提升城主等级";
constexpr double iconX = 122;
constexpr double textX = 186;
constexpr double buttonX = 512;

struct Book {
    int itemId;
    const char* name;
    const char* text;
};

// Each entry becomes a row, in this order. The 100 and 500 in the texts are only shown; the use
// itself goes by itemId.
constexpr Book books[] = {{50, "天书", "使用后获得100天道经验"}, {49, "高级天书", "使用后获得500天道经验"}};

void addBookIcon(const Group& parent, Point center, int itemId, std::int64_t count) {
    headMod::newItemIcon({.parent = parent,
                          .x = center.x,
                          .y = center.y,
                          .itemType = goodsType::VALUE_ITEM,
                          .itemId = itemId,
                          .count = count});
}

void showBatchBox(const Group& tab, const ItemRow& item, std::function<void()> onUsed) {
    const std::int64_t held = valueItems::ownedCount(item);
    const std::int64_t useful = martialTracks::usefulBooks(item.ItemId, held);
    const auto box =
        gameUiMod::createPopupBoxBg({.parent = display::newGroup(tab), .height = 480, .titleText = "批量使用"});
    addBookIcon(box, {HALF_W, 420}, item.ItemId, held);
    addCaption(box, {HALF_W, 498}, item.Name, 24, headingColor);
    const Text amount = addCaption(box, {HALF_W, 552}, "", 24);
    const auto showAmount = [amount, held](std::int64_t number) {
        amount->setText(fmt::format("{}/{}", number, held));
    };
    // The slider reaches up to everything held but starts at the answer of usefulBooks(): with 30
    // held and 12 useful it starts at 12 of 30, and using more takes a deliberate move.
    const auto slider = gameUiMod::createMySlider(
        {.parent = box, .x = HALF_W, .y = 598, .maxValue = held, .needValue = useful, .updateUi = showAmount});
    slider->setCurValue(useful);
    addCaption(box, {HALF_W, 660}, "是否使用？");

    const auto close = [box] { box->removeGroup(); };
    // The lambda keeps its own copies of item, slider and onUsed, since the button is pressed
    // after showBatchBox() has returned.
    const auto use = [=] {
        // A slider at 0 still uses one book, because max() raises the number to 1.
        valueItems::use(item, std::max<std::int64_t>(slider->getValue(), 1), [=](std::int64_t) {
            onUsed();
            close();
        });
    };
    addButtonPair({.parent = box, .y = 738, .onLeft = close, .onConfirm = use});
}

void confirmTraining(std::function<void()> onTrained) {
    const Group content = display::newGroup();
    addCaption(content, {HALF_W, 450}, "是否确定消耗元宝进行修炼天道？");
    lineUp({addLabel(content, {}, "(修炼后可得"), addLabel(content, {}, "60-120", 24, shortColor),
            addLabel(content, {}, "天道经验)")},
           {HALF_W, 505}, 0.5);
    lineUp({addLabel(content, {}, "花费:"), addIngot(content),
            addLabel(content, {}, fmt::format("{}/{}", martialTracks::trainingPrice().amount, Role.GameGold))},
           {HALF_W, 575}, 0.5);
    // Opening the dialog spends nothing; train() runs only from its OK button.
    gameUiMod::showConfirmDialog(
        {.title = "修炼天道", .showG = content, .okListener = [onTrained] { martialTracks::train(onTrained); }});
}

class TianDaoPopup : public display::GroupObject {
public:
    void build(std::function<void()> closeListener) {
        box_ = gameUiMod::createPopupBoxBg({.parent = this,
                                            .y = 600,
                                            .height = 720,
                                            .titleText = "提升天道",
                                            .closeListener = std::move(closeListener)});
        panel_ =
            display::make<TrackPanel>(box_, martialTracks::Track::tiandao, Point{52, 330}, TrackPanel::Form::popup);
        rows_ = display::newGroup(box_);
        addCaption(box_, {HALF_W, 908}, "使用天书升级天道，天书由龙门镖局等途径获得", 21, shortColor);
        drawRows();
    }

private:
    // The refresh is tied to this popup through owned(), because it captures a bare this and is
    // handed to dialogs and uses that answer later.
    std::function<void()> refresher() {
        return owned(this, [this] {
            panel_->update();
            drawRows();
        });
    }

    void drawRows() {
        rows_->removeChildren();
        addTrainingRow(newRow(476));
        double y = 476;
        // y grows before each row is made, so the books stand at 632 and 788 under the training
        // row at 476; a step of 156 leaves 10 between rows 146 high.
        for (const Book& book : books) addBookRow(newRow(y += 156), book);
    }

    Group newRow(double y) {
        const Group row = display::newGroup(rows_, {0, y});
        uiMod::createRegularNinePatchImage({.parent = row, .x = HALF_W, .width = 544, .height = 146});
        return row;
    }

    void addTrainingRow(const Group& row) {
        headMod::newNamedIcon(
            {.parent = row, .x = iconX, .imgPath = "assets/unpack/icon/icon_tiandao.png", .itemLv = 4});
        addLabel(row, {textX, -38}, "修炼天道", 25, headingColor);
        addLabel(row, {textX, 2}, "每日可修炼1次", 20);
        addLabel(row, {textX, 34}, "修炼得60-120天道经验", 20);
        lineUp({addIngot(row), addLabel(row, {}, martialTracks::trainingPrice().amount)}, {buttonX, -40}, 0.5);
        // Once the training is done a mark takes the button's place, so train() can't be reached
        // from the row.
        if (martialTracks::isTrainingDone()) {
            imageMod::create(row, "other", 1, "training_done", {buttonX, 20});
        } else {
            myWidget::textButton(
                {.parent = row, .x = buttonX, .y = 18, .text = "修  练", .scaleNum = 1.4, .onRelease = [this] {
                     train();
                 }});
        }
    }

    void addBookRow(const Group& row, const Book& book) {
        const ItemRow item = goodsMod::getItemCfg(goodsType::VALUE_ITEM, book.itemId);
        const std::int64_t held = valueItems::ownedCount(item);
        addBookIcon(row, {iconX, 0}, book.itemId, held);
        addLabel(row, {textX, -24}, book.name, 25, headingColor);
        addLabel(row, {textX, 20}, book.text, 20);
        myWidget::textButton({.parent = row,
                              .x = buttonX,
                              .text = "使  用",
                              .scaleNum = 1.4,
                              .isGray = held <= 0,
                              .onRelease = [this, item] { useBooks(item); }});
    }

    void train() {
        // tiandaoLimit() answers true while the level may still rise, so the negation is the case
        // at the cap.
        if (!rtUtils::role::tiandaoLimit()) return gameUiMod::showMsgPopup(cappedText);
        const auto price = martialTracks::trainingPrice();
        // With enough in hand the player confirms first. Otherwise the purchase dialog opens, and
        // its close listener takes this popup's box away too, through its own copy of box_.
        if (logicMod::canPay(price)) return confirmTraining(refresher());
        gameUiMod::showCostGameGoldDialog(
            {.costNum = price.amount, .title = "购   买", .closeListener = [box = box_] { box->removeGroup(); }});
    }

    void useBooks(const ItemRow& item) {
        if (!rtUtils::role::tiandaoLimit()) return gameUiMod::showMsgPopup("天道等级已达上限，请提升城主等级");
        // More than one book opens the slider box, placed on this popup's parent and not inside
        // the popup. With one book there is no number to choose, so it is used at once.
        if (valueItems::ownedCount(item) > 1) return showBatchBox(parent(), item, refresher());
        valueItems::use(item, 1, [refresh = refresher()](std::int64_t) { refresh(); });
    }

    PopupBox box_;
    Shared<TrackPanel> panel_;
    Group rows_;
};

}  // namespace

void showTianDaoPopup(const Group& tab, std::function<void()> closeListener) {
    // The refusal at the cap comes before anything is built, and closeListener is not called then.
    if (!rtUtils::role::tiandaoLimit()) return gameUiMod::showMsgPopup(cappedText);
    display::make<TianDaoPopup>(tab, std::move(closeListener));
}

}  // namespace roleDetailDialog
