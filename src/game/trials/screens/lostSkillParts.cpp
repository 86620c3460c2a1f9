// The lost-skill hall, its class heads and its attribute panel.
#include "game/trials/screens/lostSkillParts.h"

#include <fmt/format.h>

#include <cmath>

#include "core/common/numbers.h"
#include "game/common/dialogParts.h"
#include "game/common/smallWidgets.h"
#include "game/trials/sceneNames.h"
#include "platform/scene.h"
#include "platform/tween.h"
#include "ui/media/imageMod.h"
#include "ui/media/musicMod.h"
#include "ui/media/textEffects.h"
#include "ui/widgets/colors.h"
#include "ui/widgets/effectScrollView.h"
#include "ui/widgets/labels.h"
#include "ui/widgets/tabPanel.h"

namespace lostSkillParts {

void ClassHeadObject::build(int jobId) {
    frame_ = display::newImage(this, "assets/unpack/other/head_choose.png");
    frame_->isVisible = false;
    light_ = display::newImage(this, "assets/unpack/icon/trials/icon_trials_light.png");
    light_->setScale(0.75);
    // Portrait, star and rank share one group so that `focus` can scale them together, apart from
    // the frame, the light and the arrow.
    face_ = display::newGroup(this);
    display::newImage(face_, fmt::format("assets/unpack/other/head_{}.png", jobId));
    display::newImage(face_, "assets/unpack/other/star_frame.png", {0, 56});
    star_ = display::newImage(face_, "assets/unpack/other/star.png", {-18, 56});
    rank_ = uiMod::plainText({.parent = face_, .x = 2, .y = 56, .str = ": 0", .size = 18, .anchor = Anchor::left});
    dot_ = imageMod::create(this, "other", 1, "num_red_point", {40, -40});
    dot_->isVisible = false;
    arrow_ = imageMod::create(this, "other", 1, "arrow", {0, 96});
    arrow_->setScale(0.6);
    arrow_->rotation = -90;
    arrow_->isVisible = false;
    update(0);
}

void ClassHeadObject::focus(bool isFocused) {
    frame_->isVisible = isFocused;
    arrow_->isVisible = isFocused;
    light_->setScale(isFocused ? 0.8 : 0.75);
    face_->setScale(isFocused ? 1.1 : 1);
}

// An absent value leaves its part as it was: `update(0)` touches only rank and star. The fills are
// cleared first and set again for rank 0 alone, so a class that has risen loses them.
void ClassHeadObject::update(std::optional<int> rank, std::optional<bool> redPoint) {
    if (rank) {
        rank_->setText(fmt::format(": {}", *rank));
        uiMod::cancelFillColor(rank_);
        uiMod::cancelFillColor(star_);
        if (*rank == 0) {
            uiMod::setFillColor(rank_);
            uiMod::setFillColor(star_);
        }
    }
    if (redPoint) dot_->isVisible = *redPoint;
}

// Head 1 starts out focused without a call of `onChoose`, so the caller has to show class 1
// itself. Afterwards `onChoose` gets the class, counted from 1, when the choice changes; tapping
// the focused head does nothing.
std::vector<ClassHead> addHeads(const Group& parent, double y, std::function<void(int)> onChoose) {
    std::vector<ClassHead> heads;
    auto current = std::make_shared<int>(1);
    for (int jobId = 1; jobId <= lostSkillMod::jobCount; ++jobId) {
        auto head = display::make<ClassHeadObject>(parent, jobId);
        // Spaces four heads evenly around the middle: 1 to 4 lie at -225, -75, 75 and 225 from
        // `HALF_W`.
        head->setPosition(HALF_W + 150.0 * (jobId - 2.5), y);
        heads.push_back(head);
    }
    // A second loop, because each handler copies the list of heads and the copy must hold all of
    // them; within the first loop head 1 would know only itself.
    for (int jobId = 1; jobId <= lostSkillMod::jobCount; ++jobId) {
        heads[static_cast<std::size_t>(jobId - 1)]->onTap([heads, current, jobId, onChoose] {
            if (*current == jobId) return;
            musicMod::play(sounds::tabClick);
            heads[static_cast<std::size_t>(*current - 1)]->focus(false);
            heads[static_cast<std::size_t>(jobId - 1)]->focus(true);
            *current = jobId;
            onChoose(jobId);
        });
    }
    heads.front()->focus(true);
    return heads;
}

// `amount` is handed back through the reference so that the caller can change the number later;
// the line does not follow the essence by itself. Picture and number are placed by the label's
// measured width.
Group addEssenceLine(const Group& parent, Point left, Text& amount) {
    auto line = display::newGroup(parent, left);
    auto label = dialogParts::addLabel(line, {}, "绝学精华: ", 22, 3);
    imageMod::create(line, "other", 1, "essence_small", {label->width() + 16, 0});
    amount = dialogParts::addLabel(line, {label->width() + 36, 0}, common::groupDigits(lostSkillMod::getEssenceNum()),
                                   22, 3);
    return line;
}

}  // namespace lostSkillParts

// The values and the power are kept as the base from which the next `update` reckons its gains.
// `jobId` counts from 1, as `write` subtracts one for the class name.
void SkillAttributesObject::build(int jobId, std::array<double, 4> values, std::int64_t power) {
    jobId_ = jobId;
    values_ = values;
    power_ = power;
    powerText_ = uiMod::strokeText({.parent = this, .size = 24, .color1 = 3, .anchor = Anchor::left});
    for (std::size_t index = 0; index < rows_.size(); ++index) {
        rows_[index] = uiMod::strokeText({.parent = this,
                                          .y = 40 + 34.0 * static_cast<double>(index),
                                          .size = 18,
                                          .color1 = 14,
                                          .anchor = Anchor::left});
    }
    write();
}

// Writes each row as name, colon, value and then the two bonuses in brackets. `update` cuts the
// row at the first opening bracket and rebuilds the name and colon itself, so the two must change
// together.
void SkillAttributesObject::write() {
    using lostSkillParts::attributeNames;
    using lostSkillParts::bonusNames;
    powerText_->setText(
        fmt::format("{}绝学战力：{}", lostSkillParts::classNames[static_cast<std::size_t>(jobId_ - 1)], power_));
    for (std::size_t index = 0; index < rows_.size(); ++index) {
        const double value = values_[index];
        rows_[index]->setText(fmt::format("{}:{:g}({}+{:g}%{}+{:g}%)", attributeNames[index], value,
                                          bonusNames[index][0], lostSkillMod::getAtrAdd(value, lostSkillMod::Bonus::a),
                                          bonusNames[index][1],
                                          lostSkillMod::getAtrAdd(value, lostSkillMod::Bonus::b)));
    }
}

// Works out the gains before it overwrites the members and saves the old numbers, which the
// effects need as their start. Only rises are listed; an attribute that stays or falls gets no
// line.
void SkillAttributesObject::update(std::int64_t power, const std::array<double, 4>& values) {
    std::vector<std::string> gains;
    for (std::size_t index = 0; index < values.size(); ++index) {
        const double gain = values[index] - values_[index];
        if (gain > 0) gains.push_back(fmt::format("{}: +{:g}", lostSkillParts::attributeNames[index], gain));
    }
    showGains(gains);
    const auto shown = values_;
    const std::int64_t shownPower = power_;
    values_ = values;
    power_ = power;
    write();
    using lostSkillParts::attributeNames;
    animations::numEffect(
        powerText_,
        {.beginNum = static_cast<double>(shownPower),
         .endNum = static_cast<double>(power),
         .prefix = fmt::format("{}绝学战力：", lostSkillParts::classNames[static_cast<std::size_t>(jobId_ - 1)]),
         .suffix = ""});
    for (std::size_t index = 0; index < rows_.size(); ++index) {
        // `write` has already put in the new bonuses, so they stand still while the value counts.
        // From 12 to 15 both ends are whole and no decimals are shown; from 12 to 12.5 one decimal
        // is.
        const std::string text = rows_[index]->text();
        const std::string prefix = std::string(attributeNames[index]) + ":";
        const auto open = text.find('(');
        const bool isWhole = shown[index] == std::floor(shown[index]) && values[index] == std::floor(values[index]);
        animations::numEffect(rows_[index], {.beginNum = shown[index],
                                             .endNum = values[index],
                                             .prefix = prefix,
                                             .suffix = open == std::string::npos ? "" : text.substr(open),
                                             .precision = isWhole ? 0 : 1});
    }
}

// Keeps one effect at a time: a running one is cancelled and its group removed here, because the
// removal at its end belongs to the cancelled tween. With no gains the picture still plays,
// without lines.
void SkillAttributesObject::showGains(const std::vector<std::string>& gains) {
    constexpr auto tag = "skillEffect";
    constexpr auto mask = "assets/unpack/other/wudao_lvup_spark_mask.png";
    tween::cancelTag(tag);
    display::remove(effect_);
    // Hung on the panel's parent, so the panel's own position does not shift what is placed at
    // `SCREEN_CENTER`.
    effect_ = display::newGroup(parent());
    auto picture = display::newImage(effect_, "assets/unpack/other/hecheng_effect.png", SCREEN_CENTER);
    picture->setMask(mask);
    picture->maskX = -400;
    constexpr Millis pictureTime = 100ms;
    constexpr Millis linesTime = 600ms;
    tween::to(picture, {.time = pictureTime, .maskX = 0, .tag = tag});
    auto lines = display::newGroup(effect_, SCREEN_CENTER);
    for (std::size_t index = 0; index < gains.size(); ++index) {
        uiMod::strokeText({.parent = lines,
                           .y = -20 + 40.0 * static_cast<double>(index),
                           .str = gains[index],
                           .size = 26,
                           .color1 = 16});
    }
    lines->setMask(mask);
    lines->maskRotation = 45;
    lines->maskX = -400;
    lines->maskY = -300;
    // The lines come once the picture is whole, and the whole stays a second once they are.
    tween::to(lines, {.time = linesTime, .delay = pictureTime, .maskX = 0, .maskY = 0, .tag = tag});
    // The handler holds this group itself, not the member, which a later call may replace. The
    // fade begins after 100 + 600 + 1000 = 1700 ms and the group goes at 1900 ms.
    const Group effect = effect_;
    tween::to(
        effect,
        {.time = 200ms, .delay = pictureTime + linesTime + 1000ms, .alpha = 0.1, .tag = tag, .onComplete = [effect] {
             effect->removeSelf();
         }});
}

namespace {

class UniqueSkillScene : public scenes::SceneWith<trialsScenes::UniqueSkillParams> {
    void create() override {
        panel_ = tabPanel::createTabPanel({.parent = this,
                                           .tabCfg = {{"绝   学"}, {"仓   库"}},
                                           .titleImg = "text_title_lostskill",
                                           .bgImgPath = "assets/unpack/bg/lostskill_bg.jpg",
                                           .isNotTopBg = true,
                                           .isCloseEffect = true});
        panel_->addCreateFunc(1, lostSkillDialog::create);
        panel_->addCreateFunc(2, lostSkillStorage::create);
        // Ids other than 2 open the first tab. The create functions are registered beforehand, so
        // the content can be built here.
        panel_->showTabContent(params.showTabId == 2 ? 2 : 1);
        panel_->enterEffect();
    }

    // The light timers are cancelled separately from the first tab, as its `removeTab` leaves them
    // running.
    void willHide() override {
        panel_->removeTabContent(1);
        gameUiMod::mainUiGroupEffect(false);
        gameUiMod2::cancelViewEffect();
        lostSkillDialog::cancelTimer();
    }

    TabPanel panel_;
};

// Constructing this constant ties the scene class to its door, though nothing else here refers to
// it.
const scenes::Entry<UniqueSkillScene> entry{trialsScenes::uniqueSkill};

}  // namespace
