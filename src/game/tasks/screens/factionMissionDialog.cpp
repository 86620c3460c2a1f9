/*
 * Builds the home tasks tab: one recommended card in a block above and normal cards in a scrolling
 * list. HomeTasksTab makes a TaskCard for a listed record; the card draws a running and a done
 * look once, and update() shows one of them by the record's Status. A taskAchieve event leads the
 * tab to the card with that id. A claim runs from the chest through submitTask to the card's
 * onClaimed, where the tab drops the card and adds the reply's new tasks. cards_ holds the same
 * cards that normal_ and recommended_ split between them, so the three must change together.
 */
#include <fmt/format.h>

#include <algorithm>

#include "core/runtime/runtime.h"
#include "game/common/dialogParts.h"
#include "game/common/headCards.h"
#include "game/tasks/model/events.h"
#include "game/tasks/screens/missionTabs.h"
#include "game/tasks/screens/taskJump.h"
#include "game/tasks/screens/taskParts.h"
#include "ui/media/imageMod.h"
#include "ui/widgets/buttons.h"
#include "ui/widgets/effectScrollView.h"
#include "ui/widgets/labels.h"
#include "ui/widgets/ninePatch.h"

namespace factionMissionDialog {
namespace {

using enums::taskBusinessType::HOME;

constexpr double cardX = HALF_W - 10;
constexpr double blockY = 178;
// Comes to 390, which is 30 below the bottom of the recommended block's box at 178 + 82 + 100 =
// 360.
constexpr double listTop = blockY + 212;
constexpr double firstCardY = 50;
// Boxes are 200 high, so a pitch of 210 leaves a gap of 10 between neighbours.
constexpr double cardPitch = 210;
constexpr double listEndRoom = 30;
constexpr double backingY = 82;
constexpr double backingHeight = 200;
constexpr double textLeft = -140;
constexpr double progressY = 112;
constexpr double buttonX = 190;
constexpr double buttonY = 132;
constexpr double recommendedLift = 15;
constexpr int titleColor = 4;
constexpr int tipColor = 11;
constexpr int reachedColor = 6;
constexpr int shortColor = 9;
constexpr int doneColor = 7;
constexpr int anyPlot = 1000;
constexpr int lastBuildingType = 99;

Ref<const TaskRow> designOf(const TaskRecord& task) {
    return taskMod::getTaskCfg(HOME, task);
}

// A task without a design row, or with a RowId other than these two, gets no card.
bool isListed(const Ref<const TaskRow>& row) {
    return row && (row->RowId == homeTaskRow::recommended || row->RowId == homeTaskRow::normal);
}

/// The strip under the heading of a card or of the recommended block, with its box below.
void addCardBacking(const Group& parent, const std::string& title, const std::string& strip) {
    uiMod::createRegularNinePatchImage({.parent = parent, .y = backingY, .width = 600, .height = backingHeight});
    imageMod::create(parent, "uncompressed", 1, strip, {0, 0});
    uiMod::plainText(
        {.parent = parent, .x = -250, .str = title, .size = 22, .color = titleColor, .anchor = Anchor::left});
}

// A MasterId below 1 becomes 1, so the number in a portrait's name is at least 1.
int masterId() {
    return std::max(runtime::data::Role.MasterId, 1);
}

Image buildingImage(const Group& parent, int type) {
    return display::newImage(parent, fmt::format("assets/unpack/icon/building/icon_building_{}.png", type));
}

}  // namespace

// The recommended row has its own frame and shows a face for type 0 or 1000, or else a building.
// Other rows show a building for types 1 to 99 and a role head otherwise. Only that normal
// building icon uses `scale`; the other branches keep 1.2.
Group createTaskIcon(const Group& parent, std::optional<int> rowId, int jumpBuildingType, double scale) {
    const auto icon = display::newGroup(parent);
    if (rowId == homeTaskRow::recommended) {
        imageMod::create(icon, "box", 1, "box_head_bg1")->setScale(1.2);
        if (jumpBuildingType == 0 || jumpBuildingType == anyPlot) {
            // A master whose portrait image doesn't exist gets head_photo1.
            const ImageRef photo{"icon", 2, fmt::format("head_photo{}", masterId())};
            const auto face = imageMod::exists(photo) ? imageMod::create(icon, photo)
                                                      : imageMod::create(icon, "icon", 2, "head_photo1");
            face->setScale(1.2);
        } else {
            buildingImage(icon, jumpBuildingType)->setScale(1.2);
        }
        return icon;
    }
    if (jumpBuildingType >= 1 && jumpBuildingType <= lastBuildingType) {
        display::newImage(icon, "assets/unpack/icon/frame/box_bg.png");
        buildingImage(icon, jumpBuildingType);
        display::newImage(icon, "assets/unpack/icon/frame/top_bg_1.png");
        icon->setScale(scale);
    } else {
        headMod::newRoleHead({.parent = icon, .masterId = masterId()})->setScale(1.2);
    }
    return icon;
}

// The row is stored first because isRecommended() reads it, and both groups are made before
// update(), which sets their visibility. The recommended card draws no backing, since the tab's
// block already has one.
void TaskCard::build(const Row<TaskRecord>& task, const Ref<const TaskRow>& design) {
    taskData = task;
    row = design;
    if (!isRecommended()) addCardBacking(this, "普通任务", "box_mission_top_2");
    createTaskIcon(this, row->RowId, row->JumpBuildingType)->setPosition(-215, 92);
    uiMod::plainText({.parent = this,
                      .x = textLeft,
                      .y = 56,
                      .str = row->TaskComment,
                      .size = 21,
                      .color = dialogParts::headingColor,
                      .anchor = Anchor::left,
                      .width = 300});
    dialogParts::addLabel(this, {textLeft, progressY}, "进度:", 22);
    taskParts::addDetailButton(this, {262, 36}, [this] { openDetail(); });
    addRunningGroup();
    addDoneGroup();
    update();
}

void TaskCard::addRunningGroup() {
    running_ = display::newGroup(this);
    const double first = textLeft + 62;
    // Without progress pairs there are no numbers to show, so a plain "not done" label stands in
    // their place.
    if (taskData->CProgress.empty()) {
        dialogParts::addLabel(running_, {first, progressY}, "未完成", 22, shortColor);
    }
    // Pairs run left to right, each placed 30 past the width of the one before: the first is at
    // -140 + 62 = -78, and if it is 50 wide the next is at 2. A pair at 3/3 takes reachedColor,
    // one at 2/3 shortColor.
    double x = first;
    for (const auto& pair : taskData->CProgress) {
        const auto text =
            dialogParts::addLabel(running_, {x, progressY}, fmt::format("{}/{}", pair.current, pair.target), 22,
                                  pair.current >= pair.target ? reachedColor : shortColor);
        x += text->width() + 30;
    }
    const bool isDonation = row->TaskType == enums::taskType::DONATE;
    // A donation passes a callback that marks the record COMPLETE and switches the card to its
    // done look. Other tasks pass none, and their card switches when the tab hears taskAchieve.
    const auto go = [this, isDonation] {
        if (!isDonation) return taskMod::taskConvert(HOME, *taskData);
        taskMod::taskConvert(HOME, *taskData, owned(this, [this] {
                                 taskData->Status = enums::taskStatus::COMPLETE;
                                 update();
                             }));
    };
    myWidget::textButton({.parent = running_,
                          .x = buttonX,
                          .y = buttonY,
                          .text = isDonation ? "捐  献" : "立即前往",
                          .size = 22,
                          .scaleNum = 1.4,
                          .onRelease = go});
}

// Built for unfinished tasks too, so that update() only has to flip visibility. The light's timer
// therefore starts with the card, whether or not the chest shows.
void TaskCard::addDoneGroup() {
    done_ = display::newGroup(this);
    dialogParts::addLabel(done_, {textLeft + 62, progressY}, "已完成", 24, doneColor);
    // The chest stands at y 132 - 15 = 117 on the recommended card and at 132 - 12 = 120 on a
    // normal one.
    const Point place{buttonX, isRecommended() ? buttonY - recommendedLift : buttonY - 12};
    const auto light = imageMod::create(done_, "uncompressed", 1, "awardBox_light", place);
    light->setScale(1.1);
    chest_ =
        gameUiMod2::awardBoxClick({.parent = done_, .x = place.x, .y = place.y, .finishListener = [this] { claim(); }});
    // Half a degree every 10 ms makes a full turn in about 7.2 seconds. The handle is kept for
    // stopLight(), and nothing restarts the light after that.
    lightTimer_ = timer::every(light, 10ms, [light] { light->rotation += 0.5; });
}

// Reads only Status; the progress labels keep the numbers they were built with.
void TaskCard::update() {
    const bool isDone = taskData->Status == enums::taskStatus::COMPLETE;
    done_->isVisible = isDone;
    running_->isVisible = !isDone;
}

// The chest opens at once, before the reply. The card stays in the tab until onClaimed hands the
// reply to cardClaimed().
void TaskCard::claim() {
    chest_->setOpen();
    taskMod::submitTask(
        HOME,
        {.id = taskData->Id, .listener = owned(this, [this](const taskMod::ClaimReply& reply) { onClaimed(reply); })});
}

void TaskCard::openDetail() {
    // Empty awards or progress are passed as nullopt rather than as empty lists.
    const auto detail = awardDialog::create(
        parent(), {.name = row->TaskComment,
                   .status = taskData->Status,
                   .jumpBuildingType = row->JumpBuildingType,
                   .awardY = 150,
                   .awardSet = row->Award.empty() ? std::nullopt : std::optional(row->Award),
                   .ProgressSet = taskData->CProgress.empty() ? std::nullopt : std::optional(taskData->CProgress)});
    // The card sits in the slot or in the list's content, so the loop climbs the parents to the
    // tab itself. If no ancestor is a HomeTasksTab, the card's direct parent is used.
    auto tab = parent();
    while (tab && !tab.as<HomeTasksTab>()) tab = tab->parent();
    taskParts::showDetail(tab ? tab : parent(), row->TaskName, detail);
}

// The slot, the tip and the list must exist before the first addCard(), which parents cards to
// them and hides the tip.
void HomeTasksTab::build() {
    addList(listTop, listEndRoom);
    const auto block = display::newGroup(this, {cardX, blockY});
    addCardBacking(block, "推荐任务", "box_mission_top_1");
    emptyTip_ = uiMod::plainText({.parent = block, .y = 92, .str = "暂无任务", .size = 24, .color = tipColor});
    slot_ = display::newGroup(block);
    scrollView->addExtra(block);

    for (const auto& task : taskModel::getHomeTaskData()) addCard(task);
    placeNormalCards();
    eventManager::addEventListener(
        events::taskAchieve, listening_.start(this), [this](const events::TaskChange& event) {
            // Events of other task types are ignored, as are ids that have no card here.
            if (event.taskType != HOME) return;
            const auto card =
                std::ranges::find_if(cards_, [&](const auto& each) { return each->taskData->Id == event.id; });
            if (card != cards_.end()) (*card)->update();
        });
}

// Adds to the lists but places nothing, so callers run placeNormalCards() afterwards. While a
// recommended card is held, a further recommended task is skipped altogether.
void HomeTasksTab::addCard(const Row<TaskRecord>& task) {
    const auto design = designOf(*task);
    if (!isListed(design)) return;
    const bool isRecommended = design->RowId == homeTaskRow::recommended;
    if (isRecommended && recommended_) return;

    const auto card = display::make<TaskCard>(isRecommended ? slot_ : scrollView->content(), task, design);
    card->onClaimed = [this, card](const taskMod::ClaimReply& reply) { cardClaimed(card, reply); };
    cards_.push_back(card);
    if (isRecommended) {
        recommended_ = card;
        emptyTip_->isVisible = false;
    } else {
        normal_.push_back(card);
        scrollView->insertInto(card);
    }
}

// Position follows the order in normal_: the third card stands at 50 + 2 * 210 = 470.
void HomeTasksTab::placeNormalCards() {
    for (std::size_t index = 0; index < normal_.size(); ++index) {
        normal_[index]->setPosition(cardX, firstCardY + static_cast<double>(index) * cardPitch);
    }
    // The list's padding is the room under the last card's box.
    const double cards = static_cast<double>(normal_.size());
    // Three cards give 50 + 420 + 82 + 100 = 652. An empty list needs its own case, as the formula
    // would give 22 instead of 0.
    scrollView->setScrollHeight(cards > 0 ? firstCardY + (cards - 1) * cardPitch + backingY + backingHeight / 2 : 0);
}

// The old card leaves first: addCard() would refuse a new recommended task while recommended_ is
// still set. The tip shown here is hidden again if the reply brings such a task.
void HomeTasksTab::cardClaimed(const Shared<TaskCard>& card, const taskMod::ClaimReply& reply) {
    card->stopLight();
    std::erase(normal_, card);
    if (recommended_ == card) {
        recommended_ = {};
        emptyTip_->isVisible = true;
    }
    std::erase(cards_, card);
    display::remove(card);
    for (const auto& task : reply.NewTaskList) {
        // The model's own record is preferred to the reply's copy with the same Id, which serves
        // only when the model has none. The test against end() needs both getHomeTaskData() calls
        // to give the same container.
        const auto live =
            std::ranges::find(taskModel::getHomeTaskData(), task->Id, [](const auto& each) { return each->Id; });
        addCard(live != taskModel::getHomeTaskData().end() ? *live : task);
    }
    placeNormalCards();
}

// With kind 1 the test holds for the recommended card; with kind 2 it is false == false for the
// normal ones.
void HomeTasksTab::cancelTimer(std::optional<int> kind) {
    for (const auto& card : cards_) {
        if (!kind || (*kind == 1) == card->isRecommended()) card->stopLight();
    }
}

// Ends only the taskAchieve listening; the chest lights are stopped through cancelTimer().
void HomeTasksTab::removeTab() {
    listening_.stop();
}

Shared<HomeTasksTab> create(const Group& parent) {
    return display::make<HomeTasksTab>(parent);
}

}  // namespace factionMissionDialog
