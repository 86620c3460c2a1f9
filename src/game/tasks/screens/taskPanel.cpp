/*
 * Draws the home task bar, which shows the recommended task and, when tapped, either jumps to it
 * or claims its award. build lays out the parts once and ends with update; update, act and claim
 * each look the task up afresh, so no stale record is kept. A shared flag and a list of weak
 * pointers let setIsShowTaskPanel switch the bars on screen without keeping them alive.
 */
#include "game/tasks/screens/taskPanel.h"

#include "core/hooks.h"
#include "game/common/mapScenes.h"
#include "game/dungeon/model/localDungeonView.h"
#include "game/tasks/model/taskMod.h"
#include "game/tasks/screens/taskJump.h"
#include "platform/scene.h"
#include "platform/tween.h"
#include "ui/media/imageMod.h"
#include "ui/media/musicMod.h"
#include "ui/media/objectEffects.h"
#include "ui/media/particleMod.h"

namespace taskPanel {
namespace {

/// The prologue keeps the bar away until its awards have been shown.
bool isTaskPanelShown = true;
/// The bars on screen, so that hiding them needs no bar to be asked.
std::vector<std::weak_ptr<TaskBar>> bars;

using enums::taskBusinessType::HOME;

constexpr Point place{252, 962};
constexpr Point iconPlace{-208, 0};
constexpr double textLeft = -156;

Row<TaskRecord> recommendedTask() {
    return findRow(runtime::data::TbHomeTask, &TaskRecord::RowId, homeTaskRow::recommended);
}

// No task at all counts as not achieved, so callers can test this first without a null check.
bool isAchieved(const Row<TaskRecord>& task) {
    return task && task->Status == enums::taskStatus::COMPLETE;
}

}  // namespace

void TaskBar::build() {
    setPosition(place);
    const auto window = display::newGroup(this);
    window->setMask("assets/unpack/other/notice_mask.png");
    // Only the backing and the two texts live in this masked group. The icon and the chest hang on
    // the bar itself, so they stay put when slideContentIn moves the content.
    content_ = display::newGroup(window);
    const auto backing = imageMod::create(content_, "uncompressed", 1, "task_bar");
    backing->onTouch([] {});
    backing->onTap([this] {
        musicMod::play(sounds::click);
        animations::imgBtnEffect(this, owned(this, [this] { act(); }));
    });
    text_ = uiMod::plainText({.parent = content_, .x = textLeft, .color = 13, .anchor = Anchor::left});
    status_ = uiMod::strokeText({.parent = content_, .x = 190, .size = 19, .anchor = Anchor::right});

    imageMod::create(this, "other", 1, "task_next", iconPlace + Point{39, 0})->rotation = 90;
    icon_ = imageMod::create(this, "icon", 1, "task_icon", iconPlace);
    reward_ = display::newGroup(this, iconPlace);
    reward_->setScale(0.7);
    particleMod::create(reward_, particleMod::Kind::homeGiftEffect);
    // The claim hangs on the chest's finish listener, so a tap on the chest and a tap on the bar,
    // which act forwards to it, end in the same claim.
    chest_ = gameUiMod2::awardBoxClick({.parent = reward_, .finishListener = [this] { claim(); }});
    update();
}

void TaskBar::update() {
    const auto task = recommendedTask();
    const auto design = task ? taskMod::getTaskCfg(HOME, *task) : nullptr;
    text_->setText(design ? design->TaskComment : "暂无任务");

    const bool isDone = isAchieved(task);
    // The chest and the icon share one place, so exactly one of them is visible at a time.
    reward_->isVisible = isDone;
    icon_->isVisible = !isDone;
    status_->setText(!task ? "" : isDone ? "已完成" : "立即前往");
    status_->setFontColor(isDone ? 6 : 19, 12);
}

void TaskBar::change(const std::string& sceneName) {
    // Both conditions must hold: lifting the flag does not bring the bar up in a scene other than
    // home.
    isVisible = isTaskPanelShown && sceneName == mapScenes::home;
}

void setIsShowTaskPanel(bool isShown) {
    isTaskPanelShown = isShown;
    // Dropping expired entries first is what lets the loop use the result of lock without a null
    // check.
    std::erase_if(bars, [](const auto& bar) { return bar.expired(); });
    for (const auto& each : bars) {
        const auto bar = each.lock();
        // A bar can be taken off the display while something still holds it, so being alive is not
        // enough.
        if (!bar->isRemoved()) bar->change(scenes::currentName());
    }
}

void TaskBar::act() {
    const auto task = recommendedTask();
    if (isAchieved(task)) {
        // As a tap on the chest: it is squeezed, opens and claims.
        chest_->tapObject->dispatchTap();
    } else if (task) {
        taskMod::taskConvert(HOME, *task);
    }
}

void TaskBar::claim() {
    const auto task = recommendedTask();
    if (!task) return;
    // Passed on as the submission's closeListener rather than run here, so the chest stays open
    // until then.
    const auto showNext = [this] {
        chest_->close();
        slideContentIn();
    };
    taskMod::submitTask(HOME, {.id = task->Id, .closeListener = owned(this, showNext)});
}

void TaskBar::slideContentIn() {
    // The content jumps 350 to the left of its resting place and glides back to 0 within 300 ms.
    content_->x = -350;
    tween::to(content_, {.time = 300ms, .x = 0, .easing = easing::outCubic});
}

Shared<TaskStrip> newTaskPanel(const Group& parent) {
    auto bar = display::make<TaskBar>(parent);
    // A bar that is gone would keep its memory for as long as it is listed, and each HUD makes one.
    std::erase_if(bars, [](const auto& each) { return each.expired(); });
    bars.push_back(bar.pointer());
    return bar;
}

}  // namespace taskPanel

// Assigns the function to localDungeonView's hook, through which that module can reach the bars.
const hookWiring::Answer answer{[] { localDungeonView::setIsShowTaskPanel = taskPanel::setIsShowTaskPanel; }};
