// The box in which pellets are composed and resolved.
#include <fmt/format.h>

#include "core/event/eventManager.h"
#include "core/globals.h"
#include "game/common/dialogParts.h"
#include "game/common/goodsIcon.h"
#include "game/common/petUi.h"
#include "game/pets/model/events.h"
#include "game/pets/model/petRequests.h"
#include "game/rules/runtimeLookups.h"
#include "game/shop/model/goodsAwards.h"
#include "game/shop/model/goodsMod.h"
#include "ui/media/imageMod.h"
#include "ui/media/musicMod.h"
#include "ui/widgets/buttons.h"
#include "ui/widgets/labels.h"
#include "ui/widgets/ninePatch.h"
#include "ui/widgets/popups.h"
#include "ui/widgets/toast.h"

namespace petUi {
namespace {

using enums::goodsType::PET_PELLET;

// Shows a box that turns pellets into others, in one of two modes: resolving or composing. The
// mode picks the texts, the award and cost lists and the request, so both share one layout and one
// path. A button leads to send, whose reply reaches apply; that books the pellets used and the
// awards gained, refreshes the two counts, tells the item tab through petItemUpdate and shows a
// success message. The box closes itself when a pellet it shows has run out.
struct ModeLook {
    const char* title;
    const char* button;
    const char* rule;
};

// A mode other than resolve gets the composing texts. The button text serves as the title of the
// box as well.
ModeLook lookOf(PelletMode mode) {
    if (mode == PelletMode::resolve) return {"分解", "分   解", "1、一个高级灵气丹可以分解成五个低级灵气丹；"};
    return {"合成", "合   成", "1、五个低级灵气丹可以合成一个高级灵气丹；"};
}

// A pellet without a bag entry counts as 0, which lets apply ask again after the last one is used
// up.
std::int64_t held(int itemId) {
    const auto entry = logicMod::getItemInfo(PET_PELLET, itemId);
    return entry ? entry->Count : 0;
}

Award toAward(const AwardTriple& triple) {
    return {.Type = triple.Type, .Id = triple.Id, .Count = triple.Count};
}

class PelletBoxObject : public display::GroupObject {
public:
    // Copies the pellet row and the mode, since the request and its reply need them long after
    // this call. Awards and costs are lists, but the box shows just the first of each.
    void build(const PetPelletRow& pellet, PelletMode mode) {
        pellet_ = pellet;
        mode_ = mode;
        const auto look = lookOf(mode);
        const auto& output = mode == PelletMode::resolve ? pellet.ResolveAward : pellet.ComposeAward;
        const auto& costs = mode == PelletMode::resolve ? pellet.ResolveNeedResItem : pellet.ComposeNeedResItem;
        box_ = gameUiMod::createPopupBoxBg({.parent = this, .height = 575, .titleText = look.button});
        // The upper edge of a box 575 high centred on the screen; the contents are placed from it.
        const double top = HALF_H - 575.0 / 2;
        // Resolving uses up one pellet at a time, composing ComposeNeedNum of them.
        const std::int64_t taken = mode == PelletMode::resolve ? 1 : pellet.ComposeNeedNum;
        inputCount_ = addCard({HALF_W - 150, top + 190}, look.title, pellet.ItemId, taken);
        // Without an output there is no right-hand card and outputCount_ stays null, which apply
        // tests before it touches that text.
        if (!output.empty()) {
            outputId_ = output.front().Id;
            outputCount_ = addCard({HALF_W + 150, top + 190}, "产出", outputId_,
                                   mode == PelletMode::resolve ? output.front().Count : 1);
        }
        imageMod::create(box_, "other", 1, "arrow_level_up", {HALF_W, top + 190});
        addRules(look, costs, top + 340);
        // The left button works on as many pellets as the bag allows, the right one on a single
        // round.
        dialogParts::addButtonPair({.parent = box_,
                                    .y = top + 510,
                                    .leftText = std::string("全部") + look.title,
                                    .onLeft = [this] { send(petMod::PelletTimes::all); },
                                    .confirmText = look.button,
                                    .onConfirm = [this] { send(petMod::PelletTimes::once); }});
    }

private:
    // Draws one pellet with its amount per round and returns the text of the held count, which
    // apply rewrites after each reply.
    Text addCard(Point centre, const std::string& title, int itemId, std::int64_t count) {
        uiMod::createRegularNinePatchImage({.parent = box_, .x = centre.x, .y = centre.y, .width = 220, .height = 230});
        dialogParts::addCaption(box_, {centre.x, centre.y - 90}, title, 24, dialogParts::headingColor);
        goodsMod::addAwardCell(
            {.parent = box_,
             .x = centre.x,
             .y = centre.y - 10,
             .goods = {.Type = PET_PELLET, .Id = itemId, .Count = count},
             .nameAt = {0, 72},
             .nameSize = 20,
             .nameColor = goodsMod::getItemColorWithItemLv(goodsMod::getItemCfg(PET_PELLET, itemId).ItemLv)});
        return dialogParts::addCaption(box_, {centre.x, centre.y + 90}, fmt::format("拥有 : {}", held(itemId)), 20);
    }

    void addRules(const ModeLook& look, const std::vector<AwardTriple>& costs, double y) {
        dialogParts::addHeading(box_, y, fmt::format("● {}规则", look.title));
        dialogParts::addLabel(box_, {65, y + 44}, look.rule, 22);
        const std::string costName = costs.empty() ? "" : goodsMod::getNewGoodsName(toAward(costs.front()));
        dialogParts::addLabel(box_, {65, y + 76}, fmt::format("2、{}将消耗一定数量{}。", look.title, costName), 22);
        // The line with the exact cost appears when the table names one.
        if (!costs.empty()) {
            dialogParts::addLabel(box_, {65, y + 108},
                                  fmt::format("{}一个将消耗{}{}", look.title, costs.front().Count, costName), 22,
                                  dialogParts::enoughColor);
        }
    }

    // The reply handler keeps times, because apply works out the number of pellets used from it.
    void send(petMod::PelletTimes times) {
        const auto work = mode_ == PelletMode::resolve ? petMod::PelletWork::resolve : petMod::PelletWork::compose;
        petMod::composeOrResolve(owned(this, [this, times](const petMod::AwardReply& reply) { apply(reply, times); }),
                                 work, pellet_.ItemId, times);
    }

    // Brings the local bag in line with the reply first, then updates what is drawn from it.
    void apply(const petMod::AwardReply& reply, petMod::PelletTimes times) {
        musicMod::play(sounds::buy);
        // Read before reduceItem, as the amount for a full run is worked out from the count before
        // the change.
        const std::int64_t count = held(pellet_.ItemId);
        // The lower bound of 1 keeps the remainder below from dividing by zero when the table
        // gives 0.
        const std::int64_t each = mode_ == PelletMode::resolve ? 1 : std::max(1, pellet_.ComposeNeedNum);
        // A full run takes whole rounds: 13 held at 5 each gives 13 - 3 = 10 and leaves 3. At 1
        // each it takes them all.
        const std::int64_t taken = times == petMod::PelletTimes::once ? each : count - count % each;
        goodsMod::reduceItem(PET_PELLET, pellet_.ItemId, taken);
        for (const auto& award : reply.Award) goodsMod::newAwardGoods(award, true);
        inputCount_->setText(fmt::format("拥有 : {}", held(pellet_.ItemId)));
        if (outputCount_) outputCount_->setText(fmt::format("拥有 : {}", held(outputId_)));
        // Sent after the bag is up to date, because the item tab rebuilds from it.
        eventManager::dispatchEvent(events::petItemUpdate);
        showSuccess(reply.Award);
        if (held(pellet_.ItemId) == 0 || (outputCount_ && held(outputId_) == 0)) box_->removeGroup();
    }

    // Shows the first award alone, though apply has booked each of them. An empty reply leaves
    // just the heading.
    void showSuccess(const Awards& awards) const {
        auto content = display::newGroup();
        uiMod::strokeText(
            {.parent = content, .y = -30, .str = std::string(lookOf(mode_).title) + "成功！", .size = 28});
        if (!awards.empty()) {
            const auto& award = awards.front();
            // The cell carries no count badge; the amount stands beside it as a separate text such
            // as +5.
            goodsMod::addAwardCell(
                {.parent = content,
                 .x = -120,
                 .y = 30,
                 .goods = {.Type = award.Type, .Id = award.Id},
                 .size = 60,
                 .count = goodsMod::CountBadge::none,
                 .name = goodsMod::getNewGoodsName(award),
                 .nameAt = {120, 0},
                 .nameSize = 22,
                 .nameColor = goodsMod::getItemColorWithItemLv(goodsMod::getItemCfg(award.Type, award.Id).ItemLv)});
            uiMod::plainText(
                {.parent = content, .x = 110, .y = 30, .str = fmt::format("+{}", award.Count), .size = 22, .color = 6});
        }
        gameUiMod::showMsgPopup({.posy = 420, .packIndex = 2, .bgName = "prompt_bg_box", .showGroup = content});
    }

    PetPelletRow pellet_;
    PelletMode mode_{};
    PopupBox box_;
    Text inputCount_;
    Text outputCount_;
    // Has a meaning only while outputCount_ is set.
    int outputId_ = 0;
};

}  // namespace

// The box hangs on the global group instead of the tab that opened it, so a rebuild of the item
// list does not remove it.
void createBox(const PetPelletRow& pellet, PelletMode mode, const BagEntry&) {
    display::make<PelletBoxObject>(globalGroup(), pellet, mode);
}

}  // namespace petUi
