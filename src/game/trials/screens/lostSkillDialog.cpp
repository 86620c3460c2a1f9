// The lost-skill hall's first tab: a page for each troop class with its six slots, its stars and its attributes.
#include <fmt/format.h>

#include "core/globals.h"
#include "game/common/awardGain.h"
#include "game/common/dialogParts.h"
#include "game/common/headMod.h"
#include "game/shop/model/goodsMod.h"
#include "game/trials/model/lostSkillRequests.h"
#include "game/trials/model/trialsMod.h"
#include "game/trials/model/trialsRequests.h"
#include "game/trials/screens/lostSkillParts.h"
#include "game/trials/screens/trialsUi.h"
#include "platform/timer.h"
#include "platform/tween.h"
#include "ui/media/imageMod.h"
#include "ui/media/musicMod.h"
#include "ui/media/objectEffects.h"
#include "ui/media/sprNewMod.h"
#include "ui/widgets/buttons.h"
#include "ui/widgets/colors.h"
#include "ui/widgets/labels.h"
#include "ui/widgets/maskLayer.h"
#include "ui/widgets/ninePatch.h"
#include "ui/widgets/popups.h"
#include "ui/widgets/tabSet.h"
#include "ui/widgets/toast.h"

namespace lostSkillDialog {
namespace {

using namespace lostSkillMod;
using enums::goodsType::PIECES;

constexpr double slotPitch = 151;
constexpr double slotTop = 480;
/// The sections where a skill's scrolls drop, below the heading of its sources popup.
constexpr double sourcesFirstRow = 385;
constexpr double sourcePitch = 100;
using lostSkillStarUp::starUpTag;

// One handle for each class page built. The list lives outside the pages so that `cancelTimer` can
// stop all the lights at once when the scene hides; until then it only grows.
std::vector<timer::Handle> lightTimers;

// The numbers are part of the picture names that `addSlot` builds, such as `lostskill_status_3`
// and `status_3` for a reachable slot, so reordering the values or starting from another number
// would ask for the wrong pictures.
enum class Status { composable = 1, mastered, reachable, locked };

constexpr std::array<const char*, 4> helpLines{
    "1、每个侍卫身上最多可掌握6部绝学，每本绝学会增加对应侍卫的绝学属性，从而提高侍卫战斗属性；",
    "2、绝学需由绝学残卷合成，绝学残卷可在试炼关卡中获得；",
    "3、当侍卫身上集齐6部绝学后，可以进行升星，升星时将吞噬掉身上的绝学，不过加成的数值将保留，并且会解锁绝学潜能及提高"
    "其等级上限；",
    "4、侍卫潜能通过绝学精华进行升级，绝学精华可通过绝学残卷分解获得，此外还可在试炼中获得。",
};

// Turns a table's attribute key into its shown name through its position in `attributeNames`;
// "Neili" takes index 2. A key outside the map is returned unchanged, so it shows up raw instead
// of failing.
std::string attributeName(const std::string& key) {
    static const std::map<std::string, int> positions{{"Wugong", 0}, {"Shenfa", 1}, {"Neili", 2}, {"Jingmai", 3}};
    const auto found = positions.find(key);
    return found == positions.end() ? key : lostSkillParts::attributeNames[static_cast<std::size_t>(found->second)];
}

void showHelp() {
    trialsUi::showNotes(
        {.title = "绝学说明", .lines = {helpLines.begin(), helpLines.end()}, .height = 560, .top = HALF_H - 200});
}

/// The skill's icon, name, description, effects and whether it is mastered, from `top`.
void addDetails(const Group& parent, double top, int skillId, bool isMastered) {
    // Without a row the icon and the status are still drawn and the name stays empty; the
    // description and the effects are left out.
    const auto row = getLostSkillCfg(skillId);
    headMod::newItemIcon({.parent = parent,
                          .x = 140,
                          .y = top + 60,
                          .itemType = PIECES,
                          .itemId = skillId,
                          .isFrame = false,
                          .isPiece = false,
                          .isScale = false});
    dialogParts::addLabel(parent, {220, top + 20}, row ? row->Name : "", 26, dialogParts::headingColor);
    dialogParts::addLabel(parent, {430, top + 20}, isMastered ? "已掌握" : "未合成", 22,
                          isMastered ? dialogParts::enoughColor : dialogParts::shortColor);
    if (!row) return;
    uiMod::plainText({.parent = parent,
                      .x = 220,
                      .y = top + 40,
                      .str = row->Desc,
                      .size = 20,
                      .color = 10,
                      .anchor = Anchor::topLeft,
                      .width = 340});
    // Effects stand side by side, 170 apart: the first at x 220, the second at 390. `{:g}` drops
    // needless zeros, so 3.0 is shown as 3 and 2.50 as 2.5.
    for (std::size_t index = 0; index < row->Effect.size(); ++index) {
        const auto& effect = row->Effect[index];
        dialogParts::addLabel(parent, {220 + 170.0 * static_cast<double>(index), top + 120},
                              fmt::format("{}：+{:g}", attributeName(effect.Attribute), effect.Value), 20,
                              dialogParts::enoughColor);
    }
}

class ClassPageObject;

/// The count of a skill's fragments, and the button that composes them.
class ComposeGroupObject : public display::GroupObject {
public:
    display::Callback<void()> onCompose{this};

    // `hasRule` draws the thin line above the group; the popup of sources passes false and draws
    // its own divider lower down. Both buttons are made at the same spot, and the final
    // `updateNum` leaves one of them visible.
    void build(int skillId, double top, bool hasRule) {
        skillId_ = skillId;
        if (hasRule) display::newRect(this, {HALF_W, top}, {520, 2}, Color::rgb(170, 130, 80));
        headMod::newItemIcon({.parent = this, .x = 140, .y = top + 70, .itemType = PIECES, .itemId = skillId});
        const auto held = dialogParts::addLabel(this, {220, top + 50}, "拥有：", 22);
        count_ = dialogParts::addLabel(this, {held->boundsInParent().xMax, top + 50}, "", 22);
        dialogParts::addLabel(this, {220, top + 90}, fmt::format("需求：{}", getPiecesNum(skillId)), 22);
        grey_ = myWidget::textButton({.parent = this, .x = 470, .y = top + 70, .text = "合  成", .isGray = true});
        working_ = myWidget::textButton(
            {.parent = this, .x = 470, .y = top + 70, .text = "合  成", .isRed = true, .onRelease = [this] {
                 // Checked again at the press, since the fragments held may have changed since the
                 // last `updateNum`.
                 if (logicMod::canPay(composePrice(skillId_))) onCompose();
             }});
        updateNum();
    }

    // Reads the holdings afresh and switches the count's colour and the buttons together. The
    // group does not watch the holdings: whoever changes them while the popup is open has to call
    // this, as the sweep's reply does.
    void updateNum() {
        const auto held = getCurPieces(skillId_);
        const bool isEnough = logicMod::canPay(composePrice(skillId_));
        count_->setText(std::to_string(held));
        uiMod::setNewFontColorId(count_, isEnough ? 7 : 9);
        grey_->isVisible = !isEnough;
        working_->isVisible = isEnough;
    }

private:
    int skillId_ = 0;
    Text count_;
    ImageButton grey_;
    ImageButton working_;
};
using ComposeGroup = Shared<ComposeGroupObject>;

class SkillTabObject;

/// One section where the skill's scrolls drop: locked, to go to, or swept once it has three stars.
void addSkillSource(const PopupBox& box, const ComposeGroup& group, int sectionId, double y) {
    const auto section = trialsMod::getTrialsSectionCfgById(sectionId);
    // An unknown section draws nothing, but `showSources` still moves on by one row, so its place
    // stays empty.
    if (!section) return;
    dialogParts::addLabel(box, {70, y}, fmt::format("试炼第{}章", section->ChapterId), 22);
    dialogParts::addLabel(box, {210, y}, section->TrainName, 22, dialogParts::headingColor);
    const int chapter = section->ChapterId;
    const int number = section->SectionId;
    if (!trialsMod::checkSectionUnlock(chapter, number)) {
        dialogParts::addLabel(box, {440, y}, "未解锁", 22, 9);
        return;
    }
    // Sweeping takes exactly three stars. Otherwise the button closes the popup first and then
    // goes to the section.
    if (trialsMod::getTrialsStar(chapter, number) != 3) {
        myWidget::textButton(
            {.parent = box, .x = 480, .y = y, .text = "前往", .scaleNum = 1.2, .onRelease = [box, chapter, number] {
                 box->removeGroup();
                 trialsMod::gotoTrialsScene(chapter, number);
             }});
        return;
    }
    // Kept as a value because it is used in two ways: run at once while attempts are left, or
    // handed to the purchase box. A refused sweep never reaches the callback, so the award and the
    // new count appear for a successful one only.
    const auto sweep = [group, chapter, number] {
        trialsMod::mopUpSection(chapter, number, owned(group, [group](const trialsMod::AwardReply& reply) {
                                    gameUiMod::showNewGettAwardEffect({.itemList = reply.Award});
                                    group->updateNum();
                                }));
    };
    myWidget::textButton(
        {.parent = box, .x = 480, .y = y, .text = "扫荡", .isRed = true, .scaleNum = 1.2, .onRelease = [box, sweep] {
             if (trialsMod::getTrialsAtkNum(true) > 0) return sweep();
             trialsUi::showBuyAtkNumBox([box] { box->removeGroup(); }, sweep);
         }});
}

/// The popups of a skill tapped on a class page: its details once mastered, the composing of a slot that can be
/// composed, and the sections where its scrolls drop. The popups lie above every screen; what they ask of the page
/// goes through `Actions`, and none of it runs once the page has gone.
class SkillPopups {
public:
    struct Actions {
        /// Composes the skill into the page's slot; `box` closes once the page has taken the answer.
        std::function<void(const PopupBox& box, const ComposeGroup& group, int slot, int skillId)> compose;
        /// The slot that the skill takes at the page's present rank.
        std::function<std::optional<int>(int skillId)> slotOf;
        /// The popup of the sources has closed.
        std::function<void()> sourcesClosed;
    };

    /// What the popups ask of `page` runs only while it is alive.
    SkillPopups(display::GroupObject* page, Actions actions) : page_(page), actions_(std::move(actions)) {}

    static void showDetails(int skillId) {
        auto popup = gameUiMod::showBubblePopup({.height = 300, .title = "绝学详情"});
        addDetails(popup->content(), HALF_H - 100, skillId, true);
    }

    void showCompose(int slot, int skillId) const {
        auto layer = display::newGroup(globalGroup());
        auto box = gameUiMod::createPopupBoxBg({.parent = layer, .height = 460, .titleText = "绝学详情"});
        addDetails(box, HALF_H - 150, skillId, false);
        auto group = display::make<ComposeGroupObject>(box, skillId, HALF_H + 20, true);
        // The lambda takes a copy of `compose` rather than `this`, and `owned` drops the call once
        // the page is gone. It is set after the group is built because it has to hold the group
        // itself.
        group->onCompose = owned(
            page_, [compose = actions_.compose, box, group, slot, skillId] { compose(box, group, slot, skillId); });
    }

    void showSources(int skillId) const {
        auto layer = display::newGroup(globalGroup());
        auto box = gameUiMod::createPopupBoxBg({.parent = layer,
                                                .height = 760,
                                                .titleText = "绝学详情",
                                                .closeListener = owned(page_, actions_.sourcesClosed)});
        const double top = HALF_H - 300;
        addDetails(box, top, skillId, false);
        auto group = display::make<ComposeGroupObject>(box, skillId, top + 160, false);
        // "前往" leaves the hall while the popup closes: nothing of it may reach back into a page that has gone.
        group->onCompose = owned(page_, [actions = actions_, box, group, skillId] {
            // The page's rank decides which skills the slots take, so the slot is looked up at the
            // press. If the skill has no slot at that rank, the press does nothing.
            if (const auto slot = actions.slotOf(skillId)) actions.compose(box, group, *slot, skillId);
        });
        // A rule closes the details off, then the heading, then the sections in a box of their own.
        dialogParts::addDivider(box, {HALF_W, top + 287}, 520);
        dialogParts::addHeading(box, top + 317, "残卷获取途径", false);
        const auto row = getLostSkillCfg(skillId);
        // A missing row counts as a skill without sections; the popup then ends after the heading,
        // with no frame.
        const std::vector<int> sections = row ? row->StageId : std::vector<int>{};
        if (sections.empty()) return;
        // The frame is centred on the middle of the rows: with three sections its centre lies 100
        // below the first row and it is 300 high, so it reaches 50 above the first row's centre
        // and 50 below the last.
        const double firstY = top + sourcesFirstRow;
        uiMod::createRegularNinePatchImage({.parent = box,
                                            .x = HALF_W,
                                            .y = firstY + sourcePitch * (static_cast<double>(sections.size()) - 1) / 2,
                                            .width = 540,
                                            .height = sourcePitch * static_cast<double>(sections.size())});
        double y = firstY;
        for (const int sectionId : sections) {
            addSkillSource(box, group, sectionId, y);
            y += sourcePitch;
        }
    }

private:
    display::GroupObject* page_;
    Actions actions_;
};

/// A class page's six slots: each slot's skill and status, the light of a slot just composed, and the lights around
/// all six once they are mastered while the class can still rise.
class SkillSlotsObject : public display::GroupObject {
public:
    display::Callback<void(int slot, int skillId, Status status)> onSlot{this};

    // Rebuilds all six cells from the model. The lists and the count are emptied along with the
    // children; otherwise they would still hold cells and lights that have been removed, and
    // `mastered_` would add up over several calls. `litSlot` counts from 1 and gets a single
    // flash.
    void refresh(int jobId, int rank, std::optional<int> litSlot) {
        removeChildren();
        cells_.clear();
        lights_.clear();
        mastered_ = 0;
        const auto record = getRecord(jobId);
        const auto ids = getTcSlot(jobId, rank);
        for (int slot = 1; slot <= 6; ++slot) {
            // Slots are numbered from 1, the arrays from 0: slot 6 reads index 5.
            const int skillId = ids[static_cast<std::size_t>(slot - 1)];
            Status status = Status::locked;
            // The first test that fits wins: a filled slot is mastered, then comes composable,
            // then reachable if at least one of the skill's sections is unlocked. Without a record
            // the first two tests fail, so such a class shows reachable or locked slots only.
            if (record && record->Slot[static_cast<std::size_t>(slot - 1)] != 0) {
                status = Status::mastered;
                ++mastered_;
            } else if (record && isCompound(*record, slot, jobId)) {
                status = Status::composable;
            } else if (const auto row = getLostSkillCfg(skillId);
                       row && std::ranges::any_of(row->StageId, trialsMod::checkSectionUnlockWithId)) {
                status = Status::reachable;
            }
            addSlot(slot, skillId, status);
        }
        if (litSlot)
            sprNewMod::playSprite(this, "light_rect", slotPlace(*litSlot), {.time = 1200ms, .loopCount = 1})
                ->setScale(2);
        // These lights stay until the next `refresh` or until `removeLights` takes them away ahead
        // of the gathering. At `maxRank` a full set stays unlit.
        if (mastered_ == 6 && rank < maxRank) {
            for (int slot = 1; slot <= 6; ++slot) {
                auto light =
                    sprNewMod::playSprite(this, "light_rect", slotPlace(slot),
                                          {.sequence = "some", .time = 1000ms, .loopCount = 0, .removeAtEnd = false});
                light->setScale(2);
                lights_.push_back(light);
            }
        }
    }

    int mastered() const { return mastered_; }
    /// The slots' cells, which gather into one light as the class stars up, once the lights around them are gone.
    const std::vector<Group>& cells() const { return cells_; }
    void removeLights() {
        for (const auto& light : lights_) light->removeSelf();
        lights_.clear();
    }

private:
    // Slots 1 to 3 form the left column and 4 to 6 the right, from top to bottom. Slot 5 gives (5
    // - 1) % 3 = 1, so it lies at y 480 + 151 = 631, level with slot 2.
    static Point slotPlace(int slot) {
        return {slot <= 3 ? 90.0 : SCREEN_W - 90.0, slotTop + slotPitch * ((slot - 1) % 3)};
    }

    void addSlot(int slot, int skillId, Status status) {
        const Point at = slotPlace(slot);
        auto cell = display::newGroup(this, at);
        cells_.push_back(cell);
        display::newImage(cell, fmt::format("assets/unpack/icon/frame/quality_{}.png", getQuanlity(skillId)));
        auto icon = headMod::newItemIcon({.parent = cell,
                                          .itemType = PIECES,
                                          .itemId = skillId,
                                          .isFrame = false,
                                          .isPiece = false,
                                          .isScale = false});
        if (status != Status::mastered) {
            uiMod::setFillColor(icon);
            const int number = static_cast<int>(status);
            imageMod::create(cell, "other", 1, fmt::format("lostskill_status_{}", number), {0, 44});
            imageMod::create(cell, "other", 1, fmt::format("status_{}", number), {34, -34});
        }
        cell->onTouch([](const TouchEvent& event) {
            if (event.phase == TouchPhase::began) musicMod::play(sounds::tabClick);
        });
        // The status is captured by value, so a cell keeps answering with the state it was drawn
        // in until `refresh` replaces it.
        cell->onTap([this, slot, skillId, status] { onSlot(slot, skillId, status); });
    }

    int mastered_ = 0;
    std::vector<Group> cells_;
    std::vector<Object> lights_;
};

// One class's page. It keeps the rank on display and hands it to the slots, while the record is
// read from the model each time it is needed. What concerns other pages or the heads leaves
// through the two callbacks.
class ClassPageObject : public display::GroupObject {
public:
    // Raised when the popup of sources closes and when a composing popup is dismissed; the tab
    // answers by refreshing the slots of the pages built so far and the heads.
    display::Callback<void()> onSlotsChanged{this};
    display::Callback<void(int, bool)> onHead{this};

    // The order matters: `rank_` and `stars_` must be set before `drawStars`, the slots must exist
    // before `updateEquip`, and the dot and the light before `showLevelUp`.
    void build(int jobId) {
        jobId_ = jobId;
        const auto record = getRecord(jobId);
        rank_ = record ? record->Rank : 0;
        auto figure = display::newImage(this, fmt::format("assets/unpack/other/whole_{}.png", jobId), {HALF_W, 520});
        breathe(figure);
        display::newImage(this, "assets/unpack/other/name_frame.png", {HALF_W, 300});
        imageMod::create(this, "text", 1, fmt::format("text_lostskill_{}", jobId), {HALF_W, 300});
        display::newImage(this, "assets/unpack/box/box_star.png", {HALF_W, 350});
        stars_ = display::newGroup(this, {HALF_W, 350});
        drawStars();
        attributes_ = display::make<SkillAttributesObject>(
            this, jobId, record ? record->Attribute : std::array<double, 4>{}, record ? record->Power : 0);
        attributes_->setPosition(160, 810);
        starUp_ = myWidget::textButton(
            {.parent = this, .x = 200, .y = 1050, .text = "升   星", .isRed = true, .onRelease = [this] { starUp(); }});
        starDot_ = imageMod::create(this, "other", 1, "num_red_point", {280, 1025});
        shine_ = imageMod::create(this, "other", 1, "btn_light", {200, 1050});
        myWidget::textButton(
            {.parent = this, .x = 440, .y = 1050, .text = "激发潜能", .onRelease = [this] { openPotency(); }});
        lightTimers.push_back(timer::every(this, 10ms, [this] { sweepLight(); }));
        slots_ = display::make<SkillSlotsObject>(this);
        // Composable slots open the composing popup and mastered ones the details; reachable and
        // locked ones both open the sources, where each section shows whether it is unlocked.
        slots_->onSlot = [this](int slot, int skillId, Status status) {
            if (status == Status::composable) return popups_.showCompose(slot, skillId);
            if (status == Status::mastered) return SkillPopups::showDetails(skillId);
            popups_.showSources(skillId);
        };
        updateEquip();
        showLevelUp();
    }

    void updateEquip(std::optional<int> litSlot = {}) { slots_->refresh(jobId_, rank_, litSlot); }

    SkillAttributes attributes() const { return attributes_; }

private:
    // Shrinks the figure to 0.97 in two seconds, restores it in two more and starts over, without
    // an end of its own. `removeTab` stops the chain by the tag `roleEffect`.
    static void breathe(const Image& figure) {
        tween::to(figure, {.time = 2000ms, .scale = 0.97, .tag = "roleEffect", .onComplete = [figure] {
                               tween::to(figure,
                                         {.time = 2000ms, .scale = 1, .tag = "roleEffect", .onComplete = [figure] {
                                              breathe(figure);
                                          }});
                           }});
    }

    void drawStars() {
        stars_->removeChildren();
        // Centres the row on the group's origin: two stars lie at -20 and 20, three at -40, 0 and
        // 40. Rank 0 draws none.
        for (int star = 0; star < rank_; ++star) {
            display::newImage(stars_, "assets/unpack/other/star.png", {40.0 * (star - (rank_ - 1) / 2.0), 0})
                ->setScale(1.3);
        }
    }

    // The dot and the light appear together, and `sweepLight` uses the light's visibility as its
    // switch. A class without a record gets neither.
    void showLevelUp() {
        const auto record = getRecord(jobId_);
        const bool can = record && isLevelUp(*record);
        starDot_->isVisible = can;
        shine_->isVisible = can;
    }

    // Runs every 10 ms and moves the light faster with each tick. With the button at x 200 the
    // light passes from 40 to 360; in steps of 0.2, 0.3 and so on that takes 79 ticks, about 0.8
    // seconds, before it jumps back and the step is reset.
    void sweepLight() {
        if (!shine_->isVisible) return;
        step_ += 0.1;
        shine_->x += step_;
        if (shine_->x > starUp_->x + 160) {
            shine_->x = starUp_->x - 160;
            step_ = 0.1;
        }
    }

    void compose(const PopupBox& box, const ComposeGroup& group, int slot, int skillId) {
        requestCompose({.jobId = jobId_, .equipIndex = slot, .slotId = skillId},
                       owned(this, [this, slot](const SkillReply& reply) {
                           musicMod::play(sounds::reward);
                           update(reply, slot);
                       }));
        timer::after(this, 1ms, [this, box, group] {
            if (!group->isShown()) return;
            onSlotsChanged();
            box->removeGroup();
        });
    }

    void openPotency() {
        requestPotency(jobId_, owned(this, [this](const PotencyReply& reply) {
                           potencyDialog::create(jobId_, getRank(jobId_), reply.PotencyList, attributes_);
                       }));
    }

    void starUp() {
        // Judged by the slots as last drawn; with fewer than six mastered it ends here with a hint
        // and no request.
        if (slots_->mastered() != 6) return gameUiMod::showMsgPopup("集齐6件绝学方可升星");
        timer::after(this, 1ms, [this] {
            requestLvUp(jobId_, owned(this, [this](const SkillReply& reply) { celebrateStarUp(reply); }));
        });
    }

    /// The six skills gather into one light, and the celebration of the new rank follows.
    void celebrateStarUp(const SkillReply& reply) {
        // Set before the animation, because the celebration and the `updateEquip` after it both
        // use the new rank. A reply without a rank keeps the old one.
        rank_ = reply.Rank.value_or(rank_);
        musicMod::play(sounds::reward);
        // Catches touches while the cells are in flight, so that no slot or button of the page is
        // tapped meanwhile; it goes just before the celebration opens.
        auto blocker = uiMod::createTouchBlocker(this);
        blocker->alpha = 0.01;
        // Three stages: after 10 ms the lights go and the cells fly together, 500 ms later the
        // gathered cells are hidden, and 1500 ms after the start of the flight the celebration
        // follows, as the single light has played out.
        timer::after(this, 10ms, [this, blocker, reply] {
            slots_->removeLights();
            const Point gather{HALF_W, HALF_H - 50};
            std::vector<Object> cells;
            for (const auto& cell : slots_->cells()) cells.push_back(cell);
            animations::stepByStepFlyEffect(cells,
                                            {.endX = gather.x, .endY = gather.y, .time = 150ms, .tag = "skillEffect"});
            sprNewMod::playSprite(this, "starup", gather, {.time = 1500ms, .loopCount = 1})->setScale(4);
            timer::after(this, 500ms, [this] {
                for (const auto& cell : slots_->cells()) cell->isVisible = false;
            });
            timer::after(this, 1500ms, [this, blocker, reply] {
                blocker->removeSelf();
                // `updateEquip` is called here because `update` returns without touching the slots
                // when the reply's status is 1. It replaces the hidden cells with new ones for the
                // new rank.
                lostSkillStarUp::showCelebration(jobId_, rank_, owned(this, [this, reply] {
                                                     updateEquip();
                                                     update(reply, {});
                                                 }));
            });
        });
    }

    // Brings head, level-up marks, attributes and slots in line with a reply. The record and the
    // power come from the model, so the model has to be up to date when this runs; the attributes
    // change only if the reply carries them.
    void update(const SkillReply& reply, std::optional<int> slot) {
        const auto record = getRecord(jobId_);
        onHead(reply.Rank.value_or(rank_), record && isHeadExistRedPoint(*record, jobId_));
        showLevelUp();
        if (reply.Attribute) attributes_->update(getPower(jobId_), *reply.Attribute);
        if (reply.Status == 1) {
            rank_ = reply.Rank.value_or(rank_);
            stars_->removeChildren();
            lostSkillStarUp::starStamp(stars_, rank_, {});
            return;
        }
        updateEquip(slot);
    }

    int jobId_ = 0;
    int rank_ = 0;
    double step_ = 0.1;
    Group stars_;
    Shared<SkillSlotsObject> slots_;
    SkillAttributes attributes_;
    ImageButton starUp_;
    Image starDot_;
    Image shine_;
    // These lambdas reach into the page, yet they are only stored here and run from the popups
    // later, when `build` has filled the members.
    SkillPopups popups_{this,
                        {.compose = [this](const PopupBox& box, const ComposeGroup& group, int slot,
                                           int skillId) { compose(box, group, slot, skillId); },
                         .slotOf = [this](int skillId) -> std::optional<int> {
                             const auto ids = getTcSlot(jobId_, rank_);
                             const auto found = std::ranges::find(ids, skillId);
                             if (found == ids.end()) return {};
                             return static_cast<int>(found - ids.begin()) + 1;
                         },
                         .sourcesClosed = [this] { onSlotsChanged(); }}};
};
using ClassPage = Shared<ClassPageObject>;

// Holds the heads and the class pages. A page is built when its class is first chosen and then
// kept, so switching back is only a change of visibility.
class SkillTabObject : public tabPanel::TabContent {
public:
    void build() {
        myWidget::createButton(
            {.parent = this, .x = SCREEN_W - 40, .y = 300, .defaultFile = "btn_info", .onRelease = showHelp});
        // The heads come first because a page reports to them by index. `addHeads` marks the first
        // head but reports no choice, so class 1 is chosen here.
        heads_ = lostSkillParts::addHeads(this, 200, [this](int jobId) { choose(jobId); });
        choose(1);
        refreshHeads();
    }

    // The tags are cancelled before the pages are removed, since the breathing could otherwise go
    // on starting tweens for figures that are gone. The lights' timers are not stopped here but by
    // `cancelTimer`.
    void removeTab() override {
        for (const char* tag : {"skillEffect", "roleEffect", starUpTag}) tween::cancelTag(tag);
        for (auto& [jobId, page] : pages_) page->removeSelf();
        pages_.clear();
        for (const auto& head : heads_) head->removeSelf();
        heads_.clear();
    }

private:
    void choose(int jobId) {
        for (const auto& [number, page] : pages_) page->isVisible = number == jobId;
        if (pages_.contains(jobId)) return;
        auto page = display::make<ClassPageObject>(this, jobId);
        // Hidden pages are refreshed as well, since they are not redrawn when they are chosen
        // again.
        page->onSlotsChanged = [this] {
            for (const auto& [number, each] : pages_) each->updateEquip();
            refreshHeads();
        };
        page->onHead = [this, jobId](int rank, bool redPoint) {
            heads_[static_cast<std::size_t>(jobId - 1)]->update(rank, redPoint);
        };
        pages_[jobId] = page;
    }

    void refreshHeads() {
        // The second bound ends the loop at once when `heads_` is empty, as it is after
        // `removeTab`.
        for (int jobId = 1; jobId <= jobCount && jobId <= std::ssize(heads_); ++jobId) {
            const auto record = getRecord(jobId);
            heads_[static_cast<std::size_t>(jobId - 1)]->update(record ? record->Rank : 0,
                                                                record && isHeadExistRedPoint(*record, jobId));
        }
    }

    std::vector<lostSkillParts::ClassHead> heads_;
    std::map<int, ClassPage> pages_;
};

}  // namespace

Group create(const Group& parent) {
    return display::make<SkillTabObject>(parent);
}

// Stops the moving lights of all pages. The scene calls it when it hides, after the tab has been
// removed; with no handles left it does nothing.
void cancelTimer() {
    for (const auto handle : lightTimers) timer::cancel(handle);
    lightTimers.clear();
}

}  // namespace lostSkillDialog
