/*
 * Shows the resource overview, a panel with one tab for the amounts held and one for the hourly
 * output. The first tab is an accordion in which each resource's row opens onto the items that
 * belong to it. Its texts are created empty and written by TotalsTab::updateElement(), which reads
 * the role's data. The scene registers that method with groupUpdateTask when it is about to show
 * and takes it out when it is about to hide.
 */
#include "core/groupUpdateTask.h"
#include "core/runtime/runtime.h"
#include "game/city/model/dailyAwards.h"
#include "game/city/sceneNames.h"
#include "game/city/screens/resourceOutputDialog.h"
#include "game/common/dialogParts.h"
#include "game/common/refreshRedPointMod.h"
#include "game/common/valueItemViews.h"
#include "game/rules/numberText.h"
#include "game/rules/resourceOrder.h"
#include "game/rules/runtimeLookups.h"
#include "platform/scene.h"
#include "ui/media/imageMod.h"
#include "ui/media/musicMod.h"
#include "ui/widgets/accordion.h"
#include "ui/widgets/ninePatch.h"
#include "ui/widgets/tabPanel.h"

namespace {

using namespace dialogParts;
using namespace resourceOutputDialog;
using runtime::data::Role;

constexpr double entryStep = 160;

/// The resource's items, hanging from the origin.
Group createItemPanel(const Group& parent, int resource, double top) {
    const auto items = valueItems::listed(resource);
    const auto panel = display::newGroup(parent, {HALF_W, top});
    // The frame leaves 25 above and below the entries: three items give 50 + 3 * 160 = 530, and an
    // empty list leaves a bare frame of 50.
    uiMod::createRegularNinePatchImage(
        {.parent = panel, .width = 580, .height = 50 + entryStep * std::ssize(items), .anchor = Anchor::top});
    double entryTop = 25;
    for (const auto& item : items) {
        // Comparing addresses finds the first entry, which gets no divider above it.
        if (&item != &items.front()) addDivider(panel, {0, entryTop}, 540);
        const auto row =
            display::make<valueItems::RowObject>(panel, item, Point{0, entryTop + entryStep / 2}, 544, 250);
        row->onPress = [item, row](bool isPurchase) {
            // The count that the box reports goes straight to the row that was pressed, so the
            // panel need not be built again.
            valueItems::showUseBox({.item = item, .isPurchase = isPurchase, .onUsed = [row](std::int64_t count) {
                                        row->updateStatus(count);
                                    }});
        };
        entryTop += entryStep;
    }
    return panel;
}

class TotalsTab : public tabPanel::TabContent {
public:
    void build(int showIndex) {
        // The list is centred between listTop and the screen's lower edge and is 16 shorter than
        // that space, which leaves 8 at either end.
        list_ = myWidget::newListView(
            {.parent = this, .x = HALF_W, .y = (listTop + SCREEN_H) / 2, .height = SCREEN_H - listTop - 16});
        const auto ingotRow = createResourceGroup(this, resourceType::ingots, rowStep / 2);
        ingots_ = addLabel(ingotRow, {textLeft, 18}, "", 22);

        // The ingots row has no detail and nothing here opens it, but it takes place 1 in the list
        // and so shifts the resources by one.
        std::vector<myWidget::AccordionItem> items{{.header = ingotRow}};
        for (const int resource : resourceType::displayOrder) {
            // The index is worked out before the row is pushed: with only the ingots row present,
            // the first resource gets 1 + 1 = 2. Crystal is left out and uses up no index.
            if (resource != resourceType::crystal) items.push_back(addResource(resource, std::ssize(items) + 1));
        }
        list_->insertItems(std::move(items));
        addInfoButton(this, "绑定资源说明",
                      {"1、使用道具获得的资源为【绑定资源】；",
                       "2、【绑定资源】的消耗同【普通资源】一致，可以用在建筑升级、招募侍卫等方面；",
                       "3、当您同时拥有【绑定资源】与【普通资源】时，优先消耗【绑定资源】；",
                       "4、【绑定资源】无法被其他城主侦察到；", "5、【绑定资源】无法被其他城主掠夺。"});
        updateElement();
        // Has to follow insertItems(), since the list can open only a row that it already holds.
        openPulldownBox(showIndex);
        buildingMod::refreshAmounts();
    }

    void updateElement() {
        const auto totals = logicMod::getResValue();
        const auto& safe = Role.SafeRes;
        // The order matters, because nth() picks an entry by the resource's number. Swapping two
        // fields would show one resource's amount under another's name.
        const ResVector bound{safe.Gold, safe.Iron, safe.Wood, safe.Stone, safe.Food};
        ingots_->setText("拥有数量:" + logicMod::transNumToLong(Role.GameGold));
        for (const auto& row : rows_) {
            row.total->setText("资源总量:" + logicMod::transNumToLong(nth(totals, row.resource)));
            row.bound->setText("绑定资源:" + logicMod::transNumToLong(nth(bound, row.resource)));
        }
    }

private:
    // The rows are stored in display order, so each keeps the resource number that updateElement()
    // looks its amounts up by.
    struct Amounts {
        int resource = 0;
        Text total;
        Text bound;
    };

    myWidget::AccordionItem addResource(int resource, int index) {
        constexpr Point arrowPlace{240, 0};
        // The list scrolls an opened header's origin to just under its top, so the origin lies high in the row.
        constexpr double drop = 22;
        // Index 2 puts the header's origin at 140 * 1.5 - 22 = 188. The row hangs 22 below it, at
        // 210, which is the middle of the second strip.
        const auto header = display::newGroup(this, {0, rowStep * (index - 0.5) - drop});
        const auto row = createResourceGroup(header, resource, drop);
        rows_.push_back({resource, addLabel(row, {textLeft, 3}, "", 22), addLabel(row, {textLeft, 35}, "", 22)});
        imageMod::create(row, "button", 1, "btn_brown_bg", arrowPlace);
        const auto arrow = imageMod::create(row, "button", 1, "btn_flex_over", arrowPlace);
        // Makes a handler that swaps the arrow's frame. The arrow starts with the frame of a
        // closed row, as the list starts with its rows closed.
        const auto showing = [arrow](const char* frame) {
            return [arrow, frame] { arrow->setFrame(imageMod::frame({"button", 1, frame})); };
        };
        row->onTap([this, index] {
            musicMod::play(sounds::click);
            list_->showSubItem(index);
        });
        return {.header = header,
                .detail = createItemPanel(this, resource, rowStep * index - 4),
                .openListener = showing("btn_flex"),
                .closeListener = showing("btn_flex_over")};
    }

    void openPulldownBox(int slot) {
        // The slot counts the resources from 1 and skips the ingots row, so slot 2 opens list item
        // 3. A slot outside the range, such as 0, leaves the rows closed.
        if (slot >= 1 && slot <= std::ssize(rows_)) list_->showSubItem(slot + 1, true);
    }

    Accordion list_;
    Text ingots_;
    std::vector<Amounts> rows_;
};

class ResourceInfoScene : public scenes::SceneWith<cityScenes::ResourceInfoParams> {
public:
    void create() override {
        const auto close = [] {
            refreshRedPointMod::reflashAllRedBall();
            gameUiMod::slideOverlayAway();
        };
        const auto panel = tabPanel::createTabPanel({.parent = this,
                                                     .tabCfg = {{"总   量"}, {"产   量"}},
                                                     .titleImg = "text_title_chubei",
                                                     .isCloseEffect = true,
                                                     .closeListener = close});
        // Made at once, while the output tab waits behind a create function, because willShow()
        // and willHide() both need totals_.
        totals_ = display::make<TotalsTab>(panel, params.showIndex);
        panel->addTabContent(1, totals_);
        panel->addCreateFunc(2, createOutputPanel);
        panel->showTabContent(1);
        panel->enterEffect();
    }

    void willShow() override {
        // totals_ is also the key under which willHide() removes the entry, so the two calls must
        // name the same object.
        groupUpdateTask::registerNewUiElement(
            {.ui = totals_, .updateElement = owned(this, [this] { totals_->updateElement(); })});
    }

    void willHide() override { groupUpdateTask::removeUiElement(totals_); }

private:
    Shared<TotalsTab> totals_;
};

// Defining this constant ties the scene class to its name; nothing else in the file refers to it.
const scenes::Entry<ResourceInfoScene> entry{cityScenes::resourceInfo};

}  // namespace
