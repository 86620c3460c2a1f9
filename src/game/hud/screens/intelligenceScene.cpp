/*
 * Lists the armies heading for the player as cards with sender, purpose, target and arrival time.
 * create fills the list, and a one-second timer then compares the cards with the march tables by
 * fight id. A known march updates its card, a new one slides in, and a card whose march is missing
 * is marked in one refresh and dismissed in a later one. The order of cards_ decides, through
 * slotY, where each card stands.
 */
#include <fmt/format.h>

#include "core/runtime/runtime.h"
#include "core/runtime/serverClock.h"
#include "game/common/convertMod.h"
#include "game/common/smallWidgets.h"
#include "game/hud/sceneNames.h"
#include "game/hud/screens/armyCards.h"
#include "game/rules/numberText.h"
#include "game/world/model/watchTowerMod.h"
#include "platform/scene.h"
#include "platform/scrollView.h"
#include "platform/timer.h"
#include "ui/media/imageMod.h"
#include "ui/media/sprNewMod.h"
#include "ui/widgets/labels.h"

namespace {

using enum enums::fightStatus;

constexpr double listTop = 84;
constexpr double rowStep = 160;
constexpr Millis moveTime = 200ms;

// Enemy marches come first; from the friends' table only those with GO_DEFEND are appended.
Rows<IncomingMarch> marchesOnTheirWay() {
    auto marches = runtime::data::TbEnemyFight;
    std::ranges::copy_if(runtime::data::TbFriendFight, std::back_inserter(marches),
                         [](const auto& march) { return march->Status == GO_DEFEND; });
    return marches;
}

// A difference in one coordinate is enough to be elsewhere: for a city at (10,20), a march to
// (10,21) is. Statuses without a case of their own fall through to the last text, wherever the
// march goes.
const char* targetOf(const IncomingMarch& march) {
    const auto& role = runtime::data::Role;
    const bool isElsewhere = march.EX != role.X || march.EY != role.Y;
    if (isElsewhere && march.Status == ATK_ROLE) return "盟友主城";
    if (isElsewhere && (march.Status == MARCH || march.Status == GO_SPY)) {
        return watchTowerMod::getTowerInfoByXY(march.EX, march.EY) ? "我的哨塔" : "我的资源点";
    }
    return "我的主城";
}

class MarchCard : public display::GroupObject {
public:
    // Ties the card to its march from one refresh to the next.
    std::string fightId;
    /// Whether the last refresh found its march.
    bool isCheck = true;

    void build(const IncomingMarch& march) {
        fightId = march.Id;
        addSender(march);
        addPurpose(march);
        arrival_ = armyCards::addLine(this, {textX, 42}, "");
        // update writes into arrival_, so that line has to exist by now.
        update(march);
    }

    void update(const IncomingMarch& march) {
        arrival_->setText("到达时间 : " + logicMod::transSecond(serverClock::secondsUntil(march.ET), false));
    }

private:
    static constexpr double textX = -150;

    void addSender(const IncomingMarch& march) {
        imageMod::create(this, "box", 1, "box_head_bg1", {-218, 6});
        const ImageRef photo{"icon", 2, fmt::format("head_photo{}", march.MId)};
        imageMod::create(this, imageMod::exists(photo) ? photo : ImageRef{"icon", 2, "head_photo1"}, {-224, -3})
            ->setScale(1.2);

        const auto name = armyCards::addLine(this, {textX, -42}, march.Name, 11, 25);
        // Placed by the measured width of the name: a name 100 wide puts the level at -150 + 100 +
        // 14 = -36.
        armyCards::addLine(this, {textX + name->width() + 14, -40}, fmt::format("LV {}", march.Lv), 15, 19);
        const auto link =
            convertMod::createSkipPos({.parent = this, .x = march.SX, .y = march.SY, .fontSize = 20, .textColorId = 7});
        // A longer link starts farther left: a width of 80 gives x = 198.
        link->setPosition(278 - link->width(), -54);
    }

    void addPurpose(const IncomingMarch& march) {
        const bool isSpy = march.Status == GO_SPY || march.Status == DUNGEON_GO_SPY;
        const bool isHelp = march.Status == GO_DEFEND;
        const auto kind = armyCards::addLine(this, {textX, 0},
                                             isSpy    ? "侦察"
                                             : isHelp ? "驻防"
                                                      : "进攻",
                                             isHelp ? 7 : 9);
        armyCards::addLine(this, {textX + kind->width() + 6, 0}, targetOf(march));
        // Only an attack, the case left over when the march is neither spying nor help, gets the
        // moving sprite.
        if (!isSpy && !isHelp) sprNewMod::playSprite(this, "enemy_come", {226, 20}, {.loopCount = 0})->setScale(0.85);
    }

    Text arrival_;
};

/// Every army on its way to the player, kept current while it is open.
class IntelligenceScene : public scenes::Scene {
public:
    void create() override {
        armyCards::addBoard(this, "text_title_intelligence");
        list_ = widget::newScrollView({.parent = this,
                                       .left = 0,
                                       .top = listTop,
                                       .height = SCREEN_H - listTop - 30,
                                       .horizontalScrollDisabled = true});
        emptyNote_ = gameUiMod::createNullViewTips(this, 23);
        // addCard and fitList use list_ and emptyNote_, so both are created before this.
        for (const auto& march : marchesOnTheirWay()) addCard(*march);
        fitList();
        updateTimer_ = timer::every(this, 1s, [this] { refresh(); });
    }

    void willHide() override { timer::cancel(updateTimer_); }

private:
    // The middle of a slot: index 0 gives 80, index 1 gives 240.
    static double slotY(std::size_t index) { return (static_cast<double>(index) + 0.5) * rowStep; }

    Shared<MarchCard> addCard(const IncomingMarch& march) {
        const auto card = display::make<MarchCard>(list_->content(), march);
        // The size is read before the push, so the new card takes the first free slot at the end.
        card->setPosition(HALF_W, slotY(cards_.size()));
        cards_.push_back(card);
        return card;
    }

    void fitList() {
        list_->setScrollHeight(static_cast<double>(cards_.size()) * rowStep);
        emptyNote_->isVisible = cards_.empty();
    }

    // A card takes less than a tick to leave, so no two leave together.
    void refresh() {
        // The flags come from an earlier refresh. Dismissing one card ends this pass, so the other
        // cards keep their flags, a second stale card goes a tick later, and arrival times wait
        // for the next full pass.
        if (const auto stale = findRow(cards_, &MarchCard::isCheck, false)) return dismiss(stale);

        // Each card counts as gone until its march is found below; a card added in this pass
        // starts with true.
        for (const auto& card : cards_) card->isCheck = false;
        for (const auto& march : marchesOnTheirWay()) {
            if (const auto card = findRow(cards_, &MarchCard::fightId, march->Id)) {
                card->update(*march);
                card->isCheck = true;
            } else {
                // The card already stands in its slot; the tween only makes it come in from the
                // right.
                tween::from(addCard(*march), {.time = moveTime, .x = HALF_W + SCREEN_W});
            }
        }
        fitList();
    }

    // The argument must not refer to an element of cards_, because the erase destroys that handle;
    // refresh passes its own copy. Erasing first also lets closeGap number just the remaining
    // cards, while the captured handle keeps the leaving card until removeSelf.
    void dismiss(const Shared<MarchCard>& card) {
        std::erase(cards_, card);
        const auto closeGap = [this, card] {
            for (std::size_t index = 0; index < cards_.size(); ++index) {
                tween::to(cards_[index], {.time = moveTime, .y = slotY(index)});
            }
            fitList();
            card->removeSelf();
        };
        tween::to(card, {.time = moveTime, .x = -HALF_W, .onComplete = closeGap});
    }

    widget::ScrollView list_;
    Group emptyNote_;
    std::vector<Shared<MarchCard>> cards_;
    timer::Handle updateTimer_;
};

const scenes::Entry<IntelligenceScene> entry{hudScenes::intelligence};

}  // namespace
