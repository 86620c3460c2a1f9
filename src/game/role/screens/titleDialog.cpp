/*
 * Builds the tab where the lord looks through the titles and chooses one to wear. The tab asks for
 * the title data first and only then draws the worn title and the list of bars. Tapping an owned
 * bar just moves the tick, held in selection_; the button passes that choice to setTitle(), whose
 * callback redraws the worn title. A title gained while the tab is open reaches its bar through
 * the titleAchieve event.
 */
#include "game/role/screens/titleDialog.h"

#include <fmt/format.h>

#include "game/common/dialogParts.h"
#include "game/common/headCards.h"
#include "game/common/roleParts.h"
#include "game/role/model/events.h"
#include "game/role/model/titleMod.h"
#include "platform/scrollView.h"
#include "ui/media/imageMod.h"
#include "ui/media/musicMod.h"
#include "ui/widgets/buttons.h"
#include "ui/widgets/popups.h"

namespace titleDialog {
namespace {

using namespace dialogParts;

constexpr double rowStep = 108;

void addBadge(const Group& parent, const TitleRow& title, Point center) {
    const auto badge = headMod::newTitleBadge(parent, title.Id, center);
    badge->translate(badge->offset.x, badge->offset.y);
}

/// On a bar about the origin: the title at `x`, and at the left end how long it lasts.
Group addTitleDisplay(const Group& bar, const TitleRow& title, double x) {
    const Group shown = display::newGroup(bar);
    addBadge(shown, title, {x, 0});
    imageMod::create(shown, "other", 1, "timelimit" + std::to_string(title.TimeLimit), {-250, -4});
    return shown;
}

// Puts the alliance in front of the holder's name, as in (A)B, or gives just B without an
// alliance; no entry or an empty name reads 暂无.
std::string holderOf(const std::optional<TitleEntry>& entry) {
    if (!entry || entry->NickName.empty()) return "暂无";
    return entry->AllanceName.empty() ? entry->NickName : fmt::format("({}){}", entry->AllanceName, entry->NickName);
}

void showDetails(const TitleRow& title, bool isOwned) {
    constexpr double textX = 92;
    const Group content =
        gameUiMod::showBubblePopup({.height = 600, .title = "称号详情", .titlePadding = 0})->content();
    imageMod::create(content, "box", 1, "box_title_bar", {HALF_W, 402})->setSize({520, 92});
    addBadge(content, title, {HALF_W, 402});

    addHeading(content, 476, "● 称号信息");
    addLabel(content, {textX, 522}, title.isSpecial() ? "称号类型: 特殊称号" : "称号类型: 成就称号", 21);
    addLabel(content, {textX, 554}, isOwned ? "获得状态: 已获得" : "获得状态: 未获得", 21);
    addLabel(content, {textX, 586}, title.isSpecial() ? "时间属性: 限时" : "时间属性: 永久", 21);

    const auto entry = titleMod::getTitleDataFromId(title.Id);
    addHeading(content, 634, title.isSpecial() ? "● 拥有者" : "● 进度");
    if (title.isSpecial()) {
        addLabel(content, {textX, 684}, holderOf(entry), 21);
    } else if (const auto gauge = display::make<roleParts::Gauge>(content, Point{100, 684}, 6, "bar_green"); isOwned) {
        gauge->showFull("已获得");
    } else {
        // No entry or no schedule counts as 0, so a condition of 10 shows 0 / 10.
        const std::int64_t reached = entry && entry->Schedule ? entry->Schedule->Num : 0;
        gauge->show(reached, title.Condition, fmt::format("{} / {}", reached, title.Condition));
    }

    addHeading(content, 734, "● 获得条件");
    uiMod::plainText({.parent = content,
                      .x = textX,
                      .y = 770,
                      .str = title.Describe,
                      .size = 21,
                      .color = bodyColor,
                      .anchor = Anchor::topLeft,
                      .width = 470});
}

// A bar keeps no flags of its own: whether the title is owned or new is read back from the
// visibility of the tick box and the red dot, so hiding either for looks alone would change the
// answers.
class TitleBar : public display::GroupObject {
public:
    void build(const TitleRow& title, double y) {
        constexpr Point tickPlace{238, 0};
        setPosition(HALF_W, y);
        imageMod::create(this, "box", 1, "box_title_bar");
        display_ = addTitleDisplay(this, title, -70);
        // isOwned() is asked at the press, so a title gained after the bar was built shows as
        // owned in its details.
        myWidget::createButton({.parent = this, .x = 150, .defaultFile = "btn_info", .onRelease = [this, title] {
                                    showDetails(title, isOwned());
                                }});
        tickBox_ = imageMod::create(this, "other", 1, "check_bg", tickPlace);
        tick_ = imageMod::create(this, "other", 1, "check", tickPlace);
        redPoint_ = imageMod::create(this, "other", 1, "num_red_point", {-285, -38});
        setOwned(titleMod::getTitleStatus(title.Id));
        setNew(titleMod::judgeTitleIsNew(title.Id));
    }

    bool isOwned() const { return tickBox_->isVisible; }
    bool isNew() const { return redPoint_->isVisible; }
    void setNew(bool isNew) { redPoint_->isVisible = isNew; }
    void setSelected(bool isSelected) { tick_->isVisible = isSelected; }

    void setOwned(bool isOwned) {
        tickBox_->isVisible = isOwned;
        display_->effect = isOwned ? display::Effect::none : display::Effect::grayscale;
    }

private:
    Group display_;
    Image tickBox_;
    Image tick_;
    Image redPoint_;
};

class TitleTab : public display::GroupObject {
public:
    void build() {
        roleParts::addCentered(this, {HALF_W, 160}, "注：称号只在聊天内发言时可见", 22, 2);
        roleParts::addSection(this, 226, "当前称号", "(点击选框选择称号进行更换)");
        const auto heading = roleParts::addSection(this, 402, "全部称号");
        count_ = roleParts::addOutlined(this, {heading->boundsInParent().xMax + 12, 402}, "", 22, roleParts::hintColor);
        const auto wear = [this] { titleMod::setTitle(selection_, owned(this, [this] { drawCurrent(); })); };
        myWidget::textButton({.parent = this, .x = HALF_W, .y = 1070, .text = "更换称号", .onRelease = wear});

        // The bars read each title's status as they are built, so the list waits for the data.
        titleMod::getTitleData(owned(this, [this] {
            drawCurrent();
            addList();
        }));
        eventManager::addEventListener(events::titleAchieve, this,
                                       [this](const events::TitleGained& gained) { markGained(gained.titleId); });
    }

private:
    void drawCurrent() {
        display::remove(current_);
        current_ = display::newGroup(this, {HALF_W, 314});
        imageMod::create(current_, "box", 1, "box_title_bar");
        if (const auto worn = titleMod::getCurTitleData()) {
            addTitleDisplay(current_, *worn, 0);
        } else {
            roleParts::addCentered(current_, {}, "当前未展示任何称号");
        }
    }

    void addList() {
        const auto list = widget::newScrollView(
            {.parent = this, .left = 0, .top = 434, .height = 584, .horizontalScrollDisabled = true});
        auto titles = titleMod::getTcTitle();
        std::ranges::stable_sort(titles, {}, &TitleRow::OrderId);
        // Starting one step too high makes the first bar land on 60 and the next ones on 168 and
        // 276.
        double y = 60 - rowStep;
        for (const auto& title : titles) {
            bars_[title.Id] = display::make<TitleBar>(list->content(), title, y += rowStep);
            // The id is copied because title refers into a local vector that is gone by the time a
            // tap comes.
            bars_[title.Id]->onTap([this, id = title.Id] { pick(id); });
        }
        const auto worn = titleMod::getCurTitleData();
        // Id 0 stands for no selection. This call also settles the tick of each bar, which the
        // bar's own build() leaves untouched.
        select(worn ? worn->Id : 0);
        showCount();
    }

    // A tap on a title not owned does nothing, not even a sound. Tapping the ticked bar again sets
    // the choice back to 0. A new title loses its red dot on the first tap, and newTitleToOld()
    // records that, so the dot and the model stay in step.
    void pick(int id) {
        const auto bar = bars_.at(id);
        if (!bar->isOwned()) return;
        musicMod::play(sounds::commonClick);
        select(selection_ == id ? 0 : id);
        if (!bar->isNew()) return;
        bar->setNew(false);
        titleMod::newTitleToOld(id);
    }

    void select(int id) {
        selection_ = id;
        for (const auto& [each, bar] : bars_) bar->setSelected(each == id);
    }

    void markGained(int id) {
        const auto bar = bars_.find(id);
        // An event that comes before the list exists, or for an id not in it, finds no bar and is
        // dropped; a list built later reads the status itself.
        if (bar == bars_.end()) return;
        bar->second->setOwned(true);
        bar->second->setNew(true);
        showCount();
    }

    void showCount() {
        // The count is taken from the bars and not from the model, so setOwned() has to come
        // before it, as in markGained().
        const auto ownedCount = std::ranges::count_if(bars_, [](const auto& bar) { return bar.second->isOwned(); });
        count_->setText(fmt::format("({}/{})", ownedCount, bars_.size()));
    }

    Group current_;
    StrokeText count_;
    std::map<int, Shared<TitleBar>> bars_;
    int selection_ = 0;
};

}  // namespace

Group create(const Group& parent) {
    return display::make<TitleTab>(parent);
}

}  // namespace titleDialog
