// What a tap on a chapter's city or on its star box opens.
#include "game/trials/screens/trialsPopups.h"

#include <fmt/format.h>

#include "core/event/eventManager.h"
#include "core/globals.h"
#include "game/common/armyFormation.h"
#include "game/common/awardBox.h"
#include "game/common/awardGain.h"
#include "game/common/battleDoors.h"
#include "game/common/dialogParts.h"
#include "game/common/goodsIcon.h"
#include "game/rules/numberText.h"
#include "game/shop/model/goodsMod.h"
#include "game/trials/model/events.h"
#include "game/trials/model/trialsRequests.h"
#include "game/trials/screens/trialsScene.h"
#include "game/trials/screens/trialsUi.h"
#include "platform/shapes.h"
#include "ui/media/imageMod.h"
#include "ui/widgets/buttons.h"
#include "ui/widgets/colors.h"
#include "ui/widgets/labels.h"
#include "ui/widgets/ninePatch.h"
#include "ui/widgets/popups.h"
#include "ui/widgets/toast.h"

namespace trialsPopups {
namespace {

// Text that is anchored left in these popups starts 250 to the left of the screen's middle. Drop
// icons are 104 wide and stand 120 from centre to centre, which leaves a gap of 16.
constexpr double left = HALF_W - 250;
constexpr double dropPitch = 120;
constexpr int headingColor = dialogParts::headingColor;
constexpr int textColor = dialogParts::bodyColor;

// A section row may come without a name; the popup's title bar then shows a generic one instead of
// staying blank.
std::string titleOf(const TrainSectionRow& section) {
    return section.TrainName.empty() ? "关卡名称" : section.TrainName;
}

// Table rows hold triples, while the goods widgets take an Award. Fields other than these three
// keep their defaults.
Award awardOf(const AwardTriple& triple) {
    return {.Type = triple.Type, .Id = triple.Id, .Count = triple.Count};
}

/// Each kind of goods once, in the order in which the groups first name it.
Awards possibleDrops(const TrainSectionRow& section) {
    // Type and Id together decide whether two entries are the same goods; Count plays no part.
    // With groups {(1, 7, x5), (2, 3, x1)} and {(1, 7, x9)} the result has two entries, and the
    // first keeps its count of 5. That leftover count never shows, because addIconWithName turns
    // the count badge off.
    Awards drops;
    for (const auto& group : section.AwardList) {
        for (const auto& triple : group) {
            const bool isKnown = std::ranges::any_of(
                drops, [&](const Award& drop) { return drop.Type == triple.Type && drop.Id == triple.Id; });
            if (!isKnown) drops.push_back(awardOf(triple));
        }
    }
    return drops;
}

// The name's offset grows with the icon: for size 104 it is 52 + 16 = 68 down, for 105 it is 68.5,
// so the name keeps the same gap at either size.
void addIconWithName(const Group& parent, Point place, const Award& award, double size) {
    goodsMod::addAwardCell({.parent = parent,
                            .x = place.x,
                            .y = place.y,
                            .goods = award,
                            .size = size,
                            .count = goodsMod::CountBadge::none,
                            .nameAt = {0, size / 2 + 16},
                            .nameSize = 16,
                            .nameColor = textColor});
}

/// Returns the height that it took.
double addDrops(const Group& parent, double top, const TrainSectionRow& section) {
    dialogParts::addHeading(parent, top, "● 几率掉落", false);
    const auto drops = possibleDrops(section);
    // Centres the row: n icons span n - 1 pitches, and half of that lies left of the middle. Three
    // drops stand at HALF_W - 120, HALF_W and HALF_W + 120. The signed size matters for an empty
    // list, where an unsigned 0 - 1 would wrap round.
    const double first = HALF_W - dropPitch * (std::ssize(drops) - 1) / 2;
    for (std::size_t index = 0; index < drops.size(); ++index) {
        addIconWithName(parent, {first + dropPitch * static_cast<double>(index), top + 90}, drops[index], 104);
    }
    // The height is fixed, whatever the number of drops, since they all stand in one row. Both
    // callers add it to the heading's position to find where their next block begins.
    return 190;
}

// The attack popup asks for the trials view's own group, the sweep popup for the global one. When
// no trials view exists, the global group serves for both.
Group popupLayer(bool inOverlay) {
    auto* view = inOverlay ? trialsView() : nullptr;
    return display::newGroup(view ? view->viewGroup() : globalGroup());
}

// Leads from the popup to the army screen and on to the march. The popup stays open beneath the
// army screen until the attack request is answered, and only then do the popup, the army screen
// and the caller's onMarch get their turn, in that order.
void openPreparation(const Group& popup, Ref<const TrainSectionRow> section, std::function<void()> onMarch) {
    const auto attack = [popup, section, onMarch](const FormationRecord& record) {
        // The record is only a reference lent to this call, so closeSetArmy is copied into the
        // callback, which may run after attack has returned. It can be empty, as can onMarch, and
        // calling an empty std::function would throw.
        trialsMod::atkTrialsSection(section->ChapterId, section->SectionId, record.embattle,
                                    owned(popup, [popup, close = record.closeSetArmy, onMarch](const auto&) {
                                        popup->removeSelf();
                                        if (close) close();
                                        if (onMarch) onMarch();
                                    }));
    };
    const auto screen = battlePrepareDialog::create(
        {.battleType = enums::battleType::TRIALS_ATK, .atkFunc = attack, .trialInfo = section});
    // The view is looked up again here, because the popup may have been opened without one. The
    // army screen is shown only when both it and the view exist.
    auto* view = trialsView();
    if (screen && view) view->viewGroup()->insert(screen);
}

/// What a sweep popup has won, two places to a row.
class SweepGainsObject : public display::GroupObject {
public:
    // Nothing is drawn up front; places appear as add meets new goods.
    void build() {}

    // Totals run on over repeated sweeps: winning 3 and later 4 of the same goods leaves one place
    // with a count of 7, not two places.
    void add(const Awards& awards) {
        for (const auto& award : awards) {
            auto known = std::ranges::find_if(
                places_, [&](const Place& place) { return place.type == award.Type && place.id == award.Id; });
            // newPlace runs before the insertion, so it still sees the old size and takes that as
            // its index. The iterator has to be taken from insert, since a growing vector may move
            // its elements and leave the old one dangling.
            if (known == places_.end()) known = places_.insert(places_.end(), newPlace(award));
            known->count += award.Count;
            known->label->setText("X" + logicMod::transNum(static_cast<double>(known->count)));
        }
    }

private:
    struct Place {
        enums::goodsType type{};
        int id = 0;
        // Starts at 0 even for goods just won: add puts the first award's count on top, so filling
        // it in newPlace would count that award twice.
        std::int64_t count = 0;
        Text label;
    };

    Place newPlace(const Award& award) {
        const int index = static_cast<int>(places_.size());
        // Even indexes go left, odd ones right, and each pair moves down by 100. Index 3 gives x =
        // -120 + 240 = 120 and y = 50 + 100 = 150.
        const Point at{-120 + 240.0 * (index % 2), 50 + 100.0 * (index / 2)};
        goodsMod::addAwardCell({.parent = this,
                                .x = at.x - 60,
                                .y = at.y,
                                .goods = award,
                                .size = 78,
                                .count = goodsMod::CountBadge::none,
                                .nameAt = {50, -16},
                                .nameColor = textColor,
                                .nameAnchor = Anchor::left});
        // The name sits at at.x - 60 + 50, the same x as this label, so the total stands right
        // under the name. The text stays empty until add sets it.
        auto label = uiMod::plainText(
            {.parent = this, .x = at.x - 10, .y = at.y + 16, .size = 18, .color = 6, .anchor = Anchor::left});
        return {.type = award.Type, .id = award.Id, .label = label};
    }

    // A place's position on screen follows from its index, so entries must not be removed or
    // reordered: the next new one would land on a place already taken.
    std::vector<Place> places_;
};

}  // namespace

void showAttack(Ref<const TrainSectionRow> section, std::function<void()> onMarch) {
    auto layer = popupLayer(true);
    // The attack button stands where the tutorial points at it; the box reaches high enough above it that the
    // enemy's back row, its names and counts, stands clear of the button.
    constexpr double height = 900;
    constexpr double attackY = 990;
    // Works back from the button: the box's lower edge lies 70 below it, at 1060, so the top is
    // 160. The drops' heading then stands at 250 and the enemy's at 440.
    constexpr double top = attackY + 70 - height;
    auto box = gameUiMod::createPopupBoxBg(
        {.parent = layer, .y = top + height / 2, .height = height, .titleText = titleOf(*section)});
    double y = top + 90 + addDrops(box, top + 90, *section);

    dialogParts::addHeading(box, y, "● 敌方部队", false);
    uiMod::plainText({.parent = box,
                      .x = left,
                      .y = y + 40,
                      .str = fmt::format("部队战力:{}", section->FightPowerRecommend),
                      .size = 20,
                      .color = textColor,
                      .anchor = Anchor::left});
    // Every slot gets an entry, even where the table lists are shorter; missing ones count as type
    // 0 with 0 men. The lists count from 0, positions from 1.
    Formation enemy;
    for (int slot = 0; slot < formationSlots; ++slot) {
        const auto at = static_cast<std::size_t>(slot);
        enemy.push_back({.type = at < section->DiscipleType.size() ? section->DiscipleType[at] : 0,
                         .num = at < section->DiscipleNum.size() ? section->DiscipleNum[at] : 0,
                         .pos = slot + 1});
    }
    constexpr double scale = 0.9;
    // Scaling shrinks the group towards its own origin, so the x offset makes up for it: the
    // group's middle lands at 0.1 * HALF_W + 0.9 * HALF_W = HALF_W.
    gameUiMod::ArmyFormationOptions formation{
        .parent = box, .x = HALF_W * (1 - scale), .y = y + 60, .formation = enemy, .txtType = 2};
    // Ranks are keyed by job, counted from 1, so Rank[0] goes to starRank[1].
    for (int job = 1; job <= std::ssize(section->Rank); ++job) formation.starRank[job] = section->Rank[job - 1];
    gameUiMod::createArmyFormation(formation)->setScale(scale);

    // The attempts are read at the tap, not when the popup opens, so a count that changed
    // meanwhile is respected. With none left, the purchase box gets one callback that removes this
    // popup and one that goes on to the army screen.
    const auto attack = [box, section, onMarch] {
        if (trialsMod::getTrialsAtkNum(true) > 0) return openPreparation(box, section, onMarch);
        trialsUi::showBuyAtkNumBox([box] { box->removeGroup(); },
                                   owned(box, [box, section, onMarch] { openPreparation(box, section, onMarch); }));
    };
    myWidget::textButton(
        {.parent = box, .x = HALF_W, .y = attackY, .text = "进  攻", .isRed = true, .onRelease = attack});
}

// Unlike the attack popup, this one stays open after a sweep, so the button can be pressed again
// and the gains add up in the same panel.
void showSweep(Ref<const TrainSectionRow> section) {
    auto layer = popupLayer(false);
    constexpr double height = 760;
    const double top = HALF_H - height / 2;
    auto box = gameUiMod::createPopupBoxBg({.parent = layer, .height = height, .titleText = titleOf(*section)});
    const double y = top + 90 + addDrops(box, top + 90, *section);

    dialogParts::addHeading(box, y, "● 扫荡掉落", false);
    uiMod::createRegularNinePatchImage({.parent = box, .x = HALF_W, .y = y + 150, .width = 520, .height = 250});
    auto gains = display::make<SweepGainsObject>(box);
    // The places count from this origin: the first row lies at y + 80 and the second at y + 180,
    // on the panel that spans y + 25 to y + 275.
    gains->setPosition(HALF_W, y + 30);

    const auto sweep = [box, gains, section] {
        // Kept as its own lambda because it runs either at once or after the purchase box.
        const auto run = [box, gains, section] {
            trialsMod::mopUpSection(section->ChapterId, section->SectionId,
                                    owned(box, [gains](const trialsMod::AwardReply& reply) {
                                        gains->add(reply.Award);
                                        gameUiMod::showNewGettAwardEffect({.itemList = reply.Award});
                                    }));
        };
        if (trialsMod::getTrialsAtkNum(true) > 0) return run();
        trialsUi::showBuyAtkNumBox([box] { box->removeGroup(); }, owned(box, run));
    };
    myWidget::textButton(
        {.parent = box, .x = HALF_W, .y = top + height - 70, .text = "扫  荡", .isRed = true, .onRelease = sweep});
}

void StarBoxObject::build(int chapter) {
    chapter_ = chapter;
    setPosition(SCREEN_W - 84, SCREEN_H - 370);
    imageMod::create(this, "box", 1, "box_trials_section_star_bg");
    chest_ = imageMod::create(this, "button", 1, "btn_box", {0, -14});
    chest_->setScale(0.65);
    count_ = uiMod::strokeText({.parent = this, .y = 38, .size = 20, .color1 = 3});
    gameUiMod2::btnClick(chest_, [this] { tap(); });
    // Must come last: it writes to the chest and the count created above.
    refresh();
}

// The index is that of the next award to claim. With thresholds 5, 10 and 15 and index 1, 12 stars
// read 10/10 and leave the chest plain, while 7 stars read 7/10 and tint it. Without a table row
// it reads 0/0 and shows the empty chest.
void StarBoxObject::refresh() {
    const auto row = trialsMod::getTrialsChapterCfg(chapter_);
    const int index = trialsMod::getChapterAwardIndex(chapter_);
    const int thresholds = row ? static_cast<int>(row->StarCondition.size()) : 0;
    // Once every award is claimed the index equals the number of thresholds; clamping it keeps the
    // last threshold on display and the access in range.
    const int threshold =
        thresholds == 0 ? 0 : row->StarCondition[static_cast<std::size_t>(std::min(index, thresholds - 1))];
    const int count = std::min(trialsMod::getChapterAllStarNum(chapter_), threshold);
    count_->setText(fmt::format("{}/{}", count, threshold));
    const bool allClaimed = index >= thresholds;
    chest_->setFrame(
        imageMod::frame(allClaimed ? ImageRef{"box", 1, "award_box_empty"} : ImageRef{"button", 1, "btn_box"}));
    // The tint of an earlier refresh is taken off first, so that a chest which has become
    // claimable doesn't keep it.
    uiMod::cancelFillColor(chest_);
    if (!allClaimed && count != threshold) uiMod::setFillColor(chest_);
    // Sent on every refresh, including the first one from build.
    eventManager::dispatchEvent(events::trialsUpdateChapterAward, {.chapterId = chapter_});
}

void StarBoxObject::tap() {
    const auto row = trialsMod::getTrialsChapterCfg(chapter_);
    if (!row) return;
    const int index = trialsMod::getChapterAwardIndex(chapter_);
    // This check has to precede the lookups below, which use the index unchecked or would throw.
    if (index >= std::ssize(row->StarCondition)) return gameUiMod::showMsgPopup("已领取当前章节所有奖励。");
    if (trialsMod::checkChapterCanGetSatrAward(chapter_)) {
        // The chest opens at the tap, before the reply. Either callback ends in refresh, which
        // sets the right frame again: the first once the award box is closed, the second directly.
        chest_->setFrame(imageMod::frame({"button", 1, "btn_box_open"}));
        // The request counts awards from 1, the table from 0.
        trialsMod::getChapterStarAward(
            chapter_, index + 1,
            owned(this,
                  [this](const trialsMod::AwardReply& reply) {
                      gameUiMod::show_awardBox({.itemList = reply.Award,
                                                .closeListener = owned(this, [this] { refresh(); }),
                                                .notInBag = true});
                  }),
            owned(this, [this] { refresh(); }));
        return;
    }
    const auto threshold = row->StarCondition[static_cast<std::size_t>(index)];
    const auto popup = gameUiMod::showBubblePopup({.height = 400, .title = "星级奖励"});
    uiMod::plainText({.parent = popup->content(),
                      .x = left,
                      .y = HALF_H - 90,
                      .str = fmt::format("● 达到{}星可获得", threshold),
                      .size = 22,
                      .color = headingColor,
                      .anchor = Anchor::left});
    // StarAwardList runs parallel to StarCondition: the same index picks the threshold and its
    // awards.
    const auto& awards = row->StarAwardList.at(static_cast<std::size_t>(index));
    const double first = HALF_W - 130.0 * (std::ssize(awards) - 1) / 2;
    for (std::size_t at = 0; at < awards.size(); ++at) {
        addIconWithName(popup->content(), {first + 130.0 * static_cast<double>(at), HALF_H + 10}, awardOf(awards[at]),
                        105);
    }
}

}  // namespace trialsPopups
