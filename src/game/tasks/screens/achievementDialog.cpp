/*
 * Fills the achievements tab with an accordion that has one header and one stage list for each
 * type shown. The headers and lists read the design tables and the player's records directly. A
 * claim runs from the header's chest to achievementMod::submit, and its callback makes the tab
 * slide the header out, rebuild its content from the record and slide it back in. Two guards keep
 * input out while things move: a flag for the opening of a list, and a touch shield for the slide.
 */
#include <fmt/format.h>

#include <algorithm>

#include "game/common/dialogParts.h"
#include "game/common/headMod.h"
#include "game/rules/numberText.h"
#include "game/tasks/model/achievementMod.h"
#include "game/tasks/model/achievementRecords.h"
#include "game/tasks/model/achievementTables.h"
#include "game/tasks/screens/missionTabs.h"
#include "game/tasks/screens/taskParts.h"
#include "platform/timer.h"
#include "platform/tween.h"
#include "ui/media/imageMod.h"
#include "ui/media/musicMod.h"
#include "ui/media/sprNewMod.h"
#include "ui/widgets/accordion.h"
#include "ui/widgets/buttons.h"
#include "ui/widgets/chestButton.h"
#include "ui/widgets/colors.h"
#include "ui/widgets/labels.h"
#include "ui/widgets/maskLayer.h"
#include "ui/widgets/ninePatch.h"

namespace achievementDialog {
namespace {

using achievementMod::getAchievementNum;

constexpr double listTop = 170;
constexpr double listHeight = 875;
constexpr double headerPitch = myWidget::FixedAccordionObject::rowHeight;
constexpr double firstStageY = 70;
constexpr double stagePitch = 130;
constexpr double stageListRoom = 150;
constexpr double awardPitch = 150;
constexpr double slideAway = -2000;
constexpr double slideFrom = 1000;
constexpr auto slideTime = 300ms;

struct StageColors {
    int text;
    int count;
};
constexpr StageColors lit{11, 14};
constexpr StageColors dim{12, 3};

// Keeps the order of the table. The header uses the number of claimed stages as an index into this
// list, so the table has to hold the stages of a type in the order in which they are claimed.
std::vector<Ref<const AchievementRow>> stagesOf(int type) {
    std::vector<Ref<const AchievementRow>> stages;
    for (const auto& row : getSetting::TcAchievement) {
        if (row.Type == type) stages.push_back(getSetting::TcAchievement.at(row.Id));
    }
    return stages;
}

// Returns a copy, and a default record for a type that has none yet, so callers need no test for a
// missing one.
Achievement recordOf(int type) {
    const auto found = runtime::data::TbAchievement.find(type);
    return found != runtime::data::TbAchievement.end() ? found->second : Achievement{};
}

/// The still badge of a stage, or the gleaming one of a type's last stage.
Object addBadge(const Group& parent, const AchievementRow& stage, Point place) {
    const auto name = fmt::format("ach_{}_", stage.Id);
    const auto& counts = getAchievementNum();
    const auto count = counts.find(stage.Type);
    if (count != counts.end() && count->second.lastId == stage.Id) {
        return sprNewMod::playSprite(parent, name, place, {.time = 1s, .loopCount = 0});
    }
    return imageMod::create(parent, "text", 2, name + "1", place);
}

/// The rows of the type table that are shown, claimable ones first; each keeps its table order.
std::vector<const AchievementTypeRow*> shownTypes() {
    std::vector<const AchievementTypeRow*> types;
    for (const auto& type : getSetting::TcAchievementType) {
        // A ShowOrder of 0 keeps the type out of the tab.
        if (type.ShowOrder != 0) types.push_back(&type);
    }
    std::ranges::stable_partition(types, [](const auto* type) { return recordOf(type->TypeId).Get == 1; });
    return types;
}

// The row of a type, showing the stage whose award comes next. The box, name, chest and arrow are
// made once in build; badge and bar sit in progress_, which updateContent throws away and makes
// anew, so it can run again after each claim.
class TypeHeader : public display::GroupObject {
public:
    // Fired from the callback of a successful hand-over to submit; the tab sets it to slide this
    // header.
    display::Callback<void()> onClaimed{this};

    void build(const AchievementTypeRow& type) {
        type_ = type.TypeId;
        const auto box = imageMod::create(this, "box", 1, "box_list");
        box->yScale = 1.2;
        dialogParts::addLabel(this, {-270, -62}, type.TypeName, 26, dialogParts::headingColor);
        dialogParts::addDivider(this, {-40, -36}, 460);
        dialogParts::addLabel(this, {-270, 0}, "进度: ", 22);
        chest_ = gameUiMod2::awardBoxClick(
            {.parent = this, .x = 150, .y = 10, .reduction = true, .finishListener = [this] { claim(); }});
        chest_->setScale(0.8);
        imageMod::create(this, "button", 1, "btn_brown_bg", {255, 10});
        arrow_ = imageMod::create(this, "button", 1, "btn_flex_over", {255, 10});
        updateContent();
    }

    void setOpen(bool isOpen) { arrow_->rotation = isOpen ? 180 : 0; }

    void updateContent() {
        display::remove(std::exchange(progress_, {}));
        progress_ = display::newGroup(this);
        const auto record = recordOf(type_);
        const auto stages = stagesOf(type_);
        // The number of claimed stages is also the index of the next one. With five stages and a
        // GetAward of 2, stages[2], the third, is shown. At 5 the last stage stays on show. A type
        // without stages, or a number above 5, gives null and an empty bar. Negative values count
        // as 0.
        const auto claimed = static_cast<std::size_t>(std::max(record.GetAward, 0));
        const bool allClaimed = !stages.empty() && claimed == stages.size();
        const auto stage = allClaimed ? stages.back() : claimed < stages.size() ? stages[claimed] : nullptr;

        const Point barLeft{-196, 0};
        const AchievementSchedule& schedule = record.Schedule;
        isTappable_ = false;
        if (!stage) {
            gameUiMod::createCutProgressBar(
                {.parent = progress_, .x = barLeft.x, .y = barLeft.y, .barType = 5, .barName = "bar_green"})
                ->setBarScale(0);
        } else {
            addBadge(progress_, *stage, {-150, 58});
            const bool isReached = schedule.Num >= stage->Condition.Num;
            // A reached stage shows exactly its target, however far the count has gone on. With a
            // target of 50, a Num of 80 gives 50; a Num of 30 gives NowNum if that is set, else
            // 30.
            const auto current = isReached ? stage->Condition.Num : schedule.NowNum.value_or(schedule.Num);
            taskParts::addProgressBar(progress_, barLeft, current, stage->Condition.Num,
                                      taskParts::BarText::doneOrCount);
            // Three cases follow for the chest: reached and unclaimed makes it tappable, not yet
            // reached leaves it visible but grey, and all stages claimed hides it.
            isTappable_ = isReached && !allClaimed;
            member_ = stage->Member;
            chest_->isVisible = !(isReached && allClaimed);
        }
        if (isTappable_) {
            uiMod::cancelFillColor(chest_);
        } else {
            uiMod::setFillColor(chest_);
        }
        chest_->notTap = !isTappable_;
    }

    int type() const { return type_; }

private:
    void claim() {
        if (!isTappable_) return;
        // The callback uses this header, so it is tied to it through owned. Type and member
        // together name the award, and member_ is that of the stage last shown by updateContent.
        achievementMod::submit(type_, member_, owned(this, [this] { onClaimed(); }));
    }

    int type_ = 0;
    int member_ = 0;
    bool isTappable_ = false;
    Group progress_;
    ChestButton chest_;
    Image arrow_;
};

// The stages of a type below its header. The texts and the box are made in build, the costlier
// pictures in addIcons; both place a stage by the same formula, so its text and its icons line up.
class StageList : public display::GroupObject {
public:
    void build(int type) {
        type_ = type;
        stages_ = stagesOf(type);
        // The box ends that far below the last stage's place.
        const double height =
            (stages_.empty() ? 0 : firstStageY + static_cast<double>(stages_.size() - 1) * stagePitch) + stageListRoom;
        // The y is half the height, so the box hangs down from the list's own origin. Three stages
        // give 70 + 2 * 130 + 150 = 480, and a y of 240.
        uiMod::createRegularNinePatchImage({.parent = this,
                                            .y = height / 2,
                                            .imgPath = "assets/unpack/box/box_popup_content_2.png",
                                            .width = 600,
                                            .height = height});
        const AchievementSchedule schedule = recordOf(type).Schedule;
        bool foundNext = false;
        for (std::size_t index = 0; index < stages_.size(); ++index) {
            const auto& stage = *stages_[index];
            const double y = firstStageY + static_cast<double>(index) * stagePitch;
            const bool isReached = schedule.Num >= stage.Condition.Num;
            // Only the first stage not yet reached is next. With targets 10, 20 and 30 and a Num
            // of 12, the states are reached, next and later, and only the third is dimmed.
            const bool isNext = !isReached && !foundNext;
            foundNext = foundNext || isNext;
            // Kept in step with stages_, one state for each index, because addIcons reads them
            // later.
            states_.push_back(isReached ? State::reached : isNext ? State::next : State::later);
            const auto colors = states_.back() == State::later ? dim : lit;
            dialogParts::addLabel(this, {-100, y - 30}, stage.Describe, 21, colors.text);
            dialogParts::addLabel(this, {-100, y + 16}, "奖励: ", 20, colors.text);
            if (index + 1 < stages_.size()) dialogParts::addDivider(this, {0, y + stagePitch / 2}, 560);
        }
    }

    /// The badges, awards and stamps, made when the list first opens.
    void addIcons() {
        // Called at every accepted tap on the header; the flag lets only the first call make
        // anything.
        if (std::exchange(hasIcons_, true)) return;
        for (std::size_t index = 0; index < stages_.size(); ++index) {
            const auto& stage = *stages_[index];
            const double y = firstStageY + static_cast<double>(index) * stagePitch;
            // One group for each stage, so that a later stage can be greyed with a single call
            // below. The texts from build lie outside it and get their dim colour there.
            const auto entry = display::newGroup(this, {0, y});
            addBadge(entry, stage, {-200, 0});
            for (std::size_t award = 0; award < stage.Awards.size(); ++award) {
                const auto& item = stage.Awards[award];
                // Awards run to the right in steps of 150: -5, 145, 295.
                const double x = -5 + static_cast<double>(award) * awardPitch;
                const auto icon =
                    headMod::newItemIcon({.parent = entry, .x = x, .y = 16, .itemType = item.Type, .itemId = item.Id});
                icon->setScale(0.6);
                dialogParts::addLabel(entry, {x + 38, 16},
                                      "x" + logicMod::transNumToLong(static_cast<double>(item.Count)), 20,
                                      states_[index] == State::later ? dim.count : lit.count);
            }
            if (states_[index] == State::reached) imageMod::create(entry, "other", 2, "get", {262, 0})->setScale(0.8);
            if (states_[index] == State::later) uiMod::setFillColor(entry);
        }
    }

private:
    enum class State { reached, next, later };

    int type_ = 0;
    bool hasIcons_ = false;
    std::vector<Ref<const AchievementRow>> stages_;
    std::vector<State> states_;
};

// Owns the accordion and pairs headers_[i] with stages_[i]. Both vectors and the accordion's items
// are filled in the same order, which the index arithmetic in tapHeader relies on.
class AchievementsTab : public tabPanel::TabContent {
public:
    void build() {
        list_ =
            myWidget::newListView1({.parent = this, .x = HALF_W, .y = listTop + listHeight / 2, .height = listHeight});
        std::vector<myWidget::AccordionItem> items;
        double y = headerPitch / 2;
        for (const auto* type : shownTypes()) {
            const auto header = display::make<TypeHeader>(list_->view->content(), *type);
            header->setPosition(HALF_W, y);
            const auto stages = display::make<StageList>(list_->view->content(), type->TypeId);
            // Half a row below the centre of its header, less 8 so that the list reaches a little
            // under it.
            stages->setPosition(HALF_W, y + headerPitch / 2 - 8);
            header->onClaimed = [this, header] { slideHeader(header); };
            // The accordion counts its items from 1: the first header is taken while headers_ is
            // still empty and gets 1. tapHeader subtracts 1 again for the vectors.
            const int index = static_cast<int>(headers_.size()) + 1;
            headers_.push_back(header);
            stages_.push_back(stages);
            // The click sound is left to tapHeader, which plays it only for a tap that it accepts.
            gameUiMod2::btnClick(
                {.target = header, .finishListener = [this, index] { tapHeader(index); }, .musicType = 0});
            items.push_back({.header = header, .detail = stages});
            y += headerPitch;
        }
        list_->insertItems(std::move(items));
        // Made after the list, and shown only while a header slides, so that nothing can be tapped
        // or claimed meanwhile.
        shield_ = uiMod::createTouchBlocker(this);
        shield_->isVisible = false;
        // Run once here so that the first frame is already right, then on every frame, since
        // scrolling and the opening of a list both move the headers.
        showHeadersInView();
        timer::everyFrame(this, [this](Millis) { showHeadersInView(); });
    }

private:
    /// Only the headers in the view are drawn: most of the 27 lie above or below it.
    void showHeadersInView() {
        // The range reaches one row beyond the view at either end, so a header that is partly in
        // view is still drawn. With the content at -500 and a row height of p, headers between 500
        // - p and 1375 + p are visible.
        const double top = -list_->view->contentPosition().y - headerPitch;
        const double bottom = top + listHeight + 2 * headerPitch;
        for (const auto& header : headers_) header->isVisible = header->y > top && header->y < bottom;
    }

    /// A tap while a list still moves is ignored, and silent.
    void tapHeader(int index) {
        if (isMoving_) return;
        isMoving_ = true;
        musicMod::play(sounds::click);
        // Before the list opens, so that it unfolds with its icons in place.
        stages_[index - 1]->addIcons();
        list_->showSubItem(index, owned(this, [this] {
                               isMoving_ = false;
                               // Every arrow is set again, because opening one list can close
                               // another; openIndex counts from 1 as well.
                               for (std::size_t each = 0; each < headers_.size(); ++each) {
                                   headers_[each]->setOpen(list_->openIndex() == static_cast<int>(each) + 1);
                               }
                           }));
    }

    // Runs in two steps of 300 ms: out to the left, then in from the right. The content changes
    // between them, while the header is away, and the shield falls only when the header is home
    // again.
    void slideHeader(const Shared<TypeHeader>& header) {
        shield_->isVisible = true;
        const double home = header->x;
        const auto back = [this, header, home] {
            header->x = slideFrom;
            header->updateContent();
            tween::to(header, {.time = slideTime, .x = home, .onComplete = [this] { shield_->isVisible = false; }});
        };
        tween::to(header, {.time = slideTime, .x = slideAway, .onComplete = back});
    }

    FixedAccordion list_;
    std::vector<Shared<TypeHeader>> headers_;
    std::vector<Shared<StageList>> stages_;
    Shape shield_;
    bool isMoving_ = false;
};

}  // namespace

Group create(const Group& parent) {
    return display::make<AchievementsTab>(parent);
}

}  // namespace achievementDialog
