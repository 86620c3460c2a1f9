/*
 * Lists the allied garrisons of the city as an accordion: a header for each army, and under it a
 * panel with its troops and the button that sends it home. `garrisons_` and `headers_` run in
 * parallel, and a header's place in them decides its position, its label and the sub-item it
 * opens. After a garrison is sent back, its header slides out, the others close up, and `fillList`
 * builds the whole list anew so that the places are right again.
 */
#include <fmt/format.h>

#include "game/alliance/model/friendDefendMod.h"
#include "game/common/headCards.h"
#include "game/common/smallWidgets.h"
#include "game/hud/model/incomingMarches.h"
#include "game/hud/sceneNames.h"
#include "game/hud/screens/armyCards.h"
#include "game/role/model/fightPowerMod.h"
#include "game/rules/tableLookups.h"
#include "game/services/model/discipleStrength.h"
#include "game/world/model/formationRules.h"
#include "platform/scene.h"
#include "platform/shapes.h"
#include "platform/timer.h"
#include "ui/media/imageMod.h"
#include "ui/media/musicMod.h"
#include "ui/widgets/accordion.h"
#include "ui/widgets/buttons.h"
#include "ui/widgets/maskLayer.h"
#include "ui/widgets/popups.h"
#include "ui/widgets/toast.h"

namespace {

constexpr double listTop = 136;
constexpr double listHeight = SCREEN_H - listTop - 30;
constexpr double headerStep = 165;
constexpr double rowWidth = 596;
constexpr double panelDrop = 120;
constexpr Millis moveTime = 200ms;

Formation armyOf(const IncomingMarch& garrison) {
    return logicMod::generateFormation(garrison.ArmyTypeList, garrison.ArmyNumList);
}

void explainOrder() {
    constexpr std::array rules{"1、优先出战:驻防部队战力高于被驻防者和其他驻防者",
                               "2、等待出战:驻防部队战力高于被驻防者,但低于其他某个驻防者",
                               "3、暂不出战:驻防部队战力低于被驻防者"};
    const auto lines = display::newGroup();
    // Each rule may wrap at a width of 490, so the next one starts 18 below the measured height of
    // the one before.
    double top = HALF_H - 135;
    for (const char* rule : rules) {
        const auto line = uiMod::plainText({.parent = lines,
                                            .x = HALF_W,
                                            .y = top,
                                            .str = rule,
                                            .size = 23,
                                            .color = 10,
                                            .anchor = Anchor::top,
                                            .width = 490});
        top += line->height() + 18;
    }
    gameUiMod::showBubblePopup({.height = 360, .title = "说明", .showG = lines});
}

// One row of the list. Its children are placed around its own centre, so the scene has only to
// position the row.
class GarrisonHeader : public display::GroupObject {
public:
    void build(const IncomingMarch& garrison) {
        power_ = friendDefendMod::getDefendFgihtPower(garrison);
        // The whole row takes the tap, though only its words and pictures show.
        display::newTouchArea(this, {}, {rowWidth, headerStep - 10});
        // An `MId` below 1 falls back to 1 for the picture.
        headMod::newRoleHead({.parent = this, .x = -218, .y = 4, .masterId = std::max(garrison.MId, 1)});
        armyCards::addSummary(this, {-146, 0}, garrison.Name, armyOf(garrison));
        order_ = armyCards::addLine(this, {170, -39}, "");
        marker_ = imageMod::create(this, "other", 1, "arrow_2", {216, 24});
        // Rows start closed, with the arrow at -90 degrees.
        showOpen(false);
    }

    void showOpen(bool isOpen) { marker_->rotation = isOpen ? 90 : -90; }

    /// `place` counts from 1, strongest first.
    void showOrder(int place, std::int64_t lordsPower) {
        // Weakness outranks the place. With a lord's power of 5000, garrisons of 7000, 6000 and
        // 4000 read first, waiting and not fighting; if the 4000 stood alone at place 1, it would
        // still not fight. A power equal to the lord's is enough.
        const bool isTooWeak = power_ < lordsPower;
        const bool isFirst = !isTooWeak && place == 1;
        order_->setText(isTooWeak ? "暂不出战" : isFirst ? "优先出战" : "等待出战");
        uiMod::setNewFontColorId(order_, isFirst ? 7 : 9);
    }

private:
    std::int64_t power_ = 0;
    Text order_;
    Image marker_;
};

void addTroop(const Group& panel, const FormationSlot& slot) {
    const int column = (slot.pos - 1) % 3;
    const int line = (slot.pos - 1) / 3;
    const Point place{(column - 1) * 184.0, 24 + line * 166.0};
    headMod::newDiscipleIcon(
        {.parent = panel, .x = place.x, .y = place.y, .discipleType = slot.type, .width = 96, .height = 96});
    const auto troop = logicMod::getDiscipleCfg(slot.type);
    uiMod::plainText({.parent = panel, .x = place.x, .y = place.y + 63, .str = troop ? troop->Name : "", .color = 11});
    uiMod::plainText(
        {.parent = panel, .x = place.x, .y = place.y + 90, .str = fmt::format("数量 : {}", slot.num), .color = 15});
}

Group newTroopPanel(const IncomingMarch& garrison, std::function<void()> onSendBack) {
    const auto panel = display::newGroup();
    for (const auto& slot : armyOf(garrison)) {
        // A type of 0 or less marks a slot without a troop. The others keep their own places, so
        // gaps in the formation stay visible.
        if (slot.type > 0) addTroop(panel, slot);
    }
    myWidget::textButton(
        {.parent = panel, .y = 346, .text = "遣   返", .isRed = true, .onRelease = std::move(onSendBack)});
    return panel;
}

/// The allied armies in the own city, in the order in which they would fight for it.
class DefendInfoScene : public scenes::Scene {
public:
    void create() override {
        armyCards::addBoard(this, "text_title_defend_info");
        count_ = armyCards::addLine(this, {36, 102}, "", 11, 24);
        myWidget::createButton(
            {.parent = this, .x = 584, .y = 102, .defaultFile = "btn_info", .onRelease = explainOrder});
        emptyNote_ = gameUiMod::createNullViewTips(this, 24);

        // Must be known before `fillList`, which compares each garrison with it. It is worked out
        // once, so the labels keep to this value while the scene is open.
        lordsPower_ = fightPowerMod::getBattleArrayFightPower(discipleMod::getMaxPowerFormation());
        // The order of this list is what gives each garrison its place.
        garrisons_ = friendDefendMod::getSortInDefendFight();
        fillList();
    }

private:
    // The centre of a row: index 0 gives 82.5 and index 1 gives 247.5.
    static double slotY(std::size_t index) { return (static_cast<double>(index) + 0.5) * headerStep; }

    void fillList() {
        display::remove(list_);
        // Must be emptied together with the list, since `newItem` takes both position and place
        // from its size.
        headers_.clear();
        list_ =
            myWidget::newListView({.parent = this, .x = HALF_W, .y = listTop + listHeight / 2, .height = listHeight});
        std::vector<myWidget::AccordionItem> items;
        for (const auto& garrison : garrisons_) items.push_back(newItem(garrison));
        list_->insertItems(std::move(items));

        count_->setText(fmt::format("驻防部队 : {}/{}", garrisons_.size(), friendDefendMod::getSelfDenfendNumLimit()));
        emptyNote_->isVisible = garrisons_.empty();
    }

    myWidget::AccordionItem newItem(const Row<IncomingMarch>& garrison) {
        const auto header = display::make<GarrisonHeader>({}, *garrison);
        // Uses the size before the push as an index from 0; `place` below is the size after it,
        // and so counts from 1. The first header gets y = 82.5 and place 1.
        header->setPosition(HALF_W, slotY(headers_.size()));
        headers_.push_back(header);
        const int place = static_cast<int>(headers_.size());
        header->showOrder(place, lordsPower_);
        // The place is captured as a number, so it holds only until a garrison leaves; `fillList`
        // then makes new headers with new places.
        header->onTap([this, place] {
            musicMod::play(sounds::click);
            list_->showSubItem(place);
        });

        const auto panel = newTroopPanel(*garrison, [this, garrison] { sendBack(garrison); });
        panel->setPosition(HALF_W, header->y + panelDrop);
        return {header, panel, [header] { header->showOpen(true); }, [header] { header->showOpen(false); }};
    }

    void sendBack(const Row<IncomingMarch>& garrison) {
        // Only the animation is wrapped by `owned`, as it needs the scene. The message needs just
        // the garrison, whose row the callback holds by value.
        auto animate = owned(this, [this, garrison] { dismiss(garrison); });
        incomingMarches::sendBack(garrison, [garrison, animate]() mutable {
            gameUiMod::showMsgPopup("成功遣返" + garrison->Name + "的驻军");
            animate();
        });
    }

    void dismiss(const Row<IncomingMarch>& garrison) {
        const auto found = std::ranges::find(garrisons_, garrison);
        // A garrison that is no longer in the list has no header to move, so there is nothing to
        // do.
        if (found == garrisons_.end()) return;
        // Looked up before the erase, which invalidates `found` and shifts the indices that pair
        // the two lists.
        const auto header = headers_.at(found - garrisons_.begin());
        garrisons_.erase(found);
        std::erase(headers_, header);

        // Blocks touches until the list is rebuilt: meanwhile the remaining headers still carry
        // their old places, and a tap could open the wrong panel or start a second removal.
        const auto blocker = uiMod::createTouchBlocker(this);
        list_->showSubItem(list_->openIndex());
        // The header has left `headers_` but still belongs to the old list, so it can slide out to
        // the left before that list is removed.
        tween::to(header, {.time = moveTime, .delay = 400ms, .x = -HALF_W, .onComplete = [this, blocker] {
                               closeGap(blocker);
                           }});
    }

    void closeGap(const Object& blocker) {
        for (std::size_t index = 0; index < headers_.size(); ++index) {
            // Each header moves to the slot of its new index. With the first of three gone, the
            // other two go from 247.5 and 412.5 to 82.5 and 247.5.
            tween::to(headers_[index], {.time = moveTime, .y = slotY(index)});
        }
        // A timer and not a tween's end starts the rebuild, because there may be several tweens or
        // none; with no headers left there is no movement to wait for.
        timer::after(this, headers_.empty() ? 0ms : moveTime, [this, blocker] {
            fillList();
            // Comes last, so that touches return only once the new headers are in place.
            blocker->removeSelf();
        });
    }

    std::int64_t lordsPower_ = 0;
    Rows<IncomingMarch> garrisons_;
    std::vector<Shared<GarrisonHeader>> headers_;
    Accordion list_;
    Text count_;
    Group emptyNote_;
};

// Ties the scene class to the door that other code opens, when the program starts; nothing else
// here names the class.
const scenes::Entry<DefendInfoScene> entry{hudScenes::defendInfo};

}  // namespace
