// The targets of the lord's level, the trials, the fight power and the main hall: each tier's awards and its claim.
#include <fmt/format.h>

#include <map>

#include "game/activities/model/activityMod.h"
#include "game/activities/model/welfareRules.h"
#include "game/activities/screens/welfareDialogs.h"
#include "game/activities/screens/welfareTiers.h"
#include "game/common/dialogParts.h"
#include "game/rules/numberText.h"
#include "platform/scrollView.h"
#include "platform/shapes.h"
#include "ui/media/imageMod.h"
#include "ui/media/sounds.h"
#include "ui/widgets/board.h"
#include "ui/widgets/labels.h"
#include "ui/widgets/popups.h"

namespace targetWelfareDialog {
namespace {

namespace palette = uiMod::palette;

using namespace welfareParts;

struct Kind {
    std::string infoTitle;
    std::string tierLabel;
    std::string statusLabel;
    std::string infoText;
};

const std::map<WelfareType, Kind> kinds{
    {WelfareType::roleLevel,
     {"城主进阶",
      "城主等级 : ", "当前城主等级 : ", "可以通过剿灭土匪、提升建筑等级、使用经验丹、完成主城任务来提升城主等级。"}},
    {WelfareType::trials,
     {"试炼通关", "通关 : ", "已通关 : ", "可以通过提升统率、提升侍卫绝学属性等来提升试炼战斗力。"}},
    {WelfareType::fightPower,
     {"战力提升", "战力 : ", "当前战力 : ", "可以通过提升城主战斗力、侍卫战斗力、建造升级建筑和修炼秘籍来提高战力。"}},
    {WelfareType::mainHall,
     {"正殿升级", "正殿等级 : ", "当前正殿等级 : ", "可以通过升级解锁主城关联建筑来解锁升级正殿。"}},
};

constexpr double boardTitleY = 25;
constexpr double statusY = headerBottom - 24;
constexpr double listTop = headerBottom + 10;
constexpr double listBottom = SCREEN_H - 20;
constexpr double iconLeft = -250;
constexpr double iconPitch = 96;
constexpr Point buttonPlace = TierListObject::buttonPlace;

class TargetWelfareObject : public display::GroupObject {
public:
    void build(const Row<WelfareRow>& row) {
        row_ = row;
        kind_ = kinds.at(row->Type);
        if (row->Type == WelfareType::trials && row->Value <= 0) row->Value = 1;
        addBoard();
        addStatus();
        display::make<TierListObject>(
            this, TierListObject::Options{.row = row,
                                          .top = listTop,
                                          .bottom = listBottom,
                                          .addRow = [this](TierListObject& list, int tier, const Group& box) {
                                              addTier(list, tier, box);
                                          }});
        if (row->Attention == WelfareRow::unopened) activityMod::unReadToRead(row->Type);
    }

private:
    std::string shown(std::int64_t value) const {
        return row_->Type == WelfareType::trials ? welfareRules::sectionName(value) : std::to_string(value);
    }

    void addBoard() {
        const auto type = static_cast<int>(row_->Type);
        // The toolkit's board: its painted title plate and its close button at the top-right corner.
        const auto board = gameUiMod::createBoardBg(
            {.parent = this, .bgImgPath = "assets/unpack/bg/scene_bg_5.jpg", .closeListener = [this] { close(); }});
        const Point bannerCenter{HALF_W, headerTop + headerHeight / 2};
        display::newImage(this, "assets/unpack/bg/alliance_basic_setting_bg.jpg", bannerCenter);
        display::newImage(this, fmt::format("assets/unpack/other/activity_bg_{}.jpg", type), bannerCenter);
        imageMod::create(this, "other", 1, "welfare_header_rim", {HALF_W, headerBottom});
        imageMod::create(board->topBgGroup, "text", 3, fmt::format("text_title_activity_{}", type),
                         {HALF_W, boardTitleY});
        myWidget::createButton({.parent = this,
                                .x = 50,
                                .y = headerTop + 44,
                                .defaultFile = "btn_info",
                                .audioIndex = sounds::click.index,
                                .onRelease = [kind = kind_] { showInfo(kind); }});
    }

    static void showInfo(const Kind& kind) {
        const auto popup = gameUiMod::showBubblePopup({.height = 300, .title = kind.infoTitle});
        uiMod::plainText({.parent = popup->content(),
                          .x = 80,
                          .y = HALF_H - 40,
                          .str = kind.infoText,
                          .size = 22,
                          .color = dialogParts::bodyColor,
                          .anchor = Anchor::topLeft,
                          .width = 480});
    }

    void addStatus() {
        display::newRect(this, {HALF_W, statusY}, {SCREEN_W, 48}, Color::black())->alpha = 0.7;
        uiMod::strokeText({.parent = this,
                           .x = 20,
                           .y = statusY,
                           .str = kind_.statusLabel + shown(row_->Value),
                           .size = 22,
                           .color1 = palette::light,
                           .color2 = palette::outline,
                           .anchor = Anchor::left});
        clock_ = imageMod::create(this, "other", 1, "welfare_clock", {0, statusY});
        auto left = welfareRules::secondsLeft(row_->EndTime);
        const auto text = uiMod::strokeText({.parent = this,
                                             .x = SCREEN_W - 20,
                                             .y = statusY,
                                             .str = logicMod::transSecond(left),
                                             .size = 22,
                                             .color1 = palette::green,
                                             .color2 = palette::outline,
                                             .anchor = Anchor::right});
        const auto placeClock = [clock = clock_, text] { clock->x = text->x - text->contentWidth() - 20; };
        placeClock();
        timer::repeatWhile(this, 1000ms, [text, placeClock, left]() mutable {
            if (--left > 0) {
                text->setText(logicMod::transSecond(left));
                placeClock();
                return true;
            }
            text->setText("已结束");
            placeClock();
            return false;
        });
    }

    void addTier(TierListObject& list, int tier, const Group& box) {
        const auto& step = row_->tiers[tier - 1];
        uiMod::strokeText({.parent = box,
                           .x = -270,
                           .y = -56,
                           .str = kind_.tierLabel + shown(step.target),
                           .size = 24,
                           .color1 = palette::title,
                           .color2 = palette::outline,
                           .anchor = Anchor::left});
        for (std::size_t i = 0; i < step.awards.size(); ++i) {
            addAwardIcon({.parent = box,
                          .position = {iconLeft + iconPitch * static_cast<double>(i), 22},
                          .goods = step.awards[i]});
        }
        switch (step.state) {
            case ClaimState::notReached:
                addClaimButton(box, buttonPlace, ClaimLook::grey, sounds::closeClick.index);
                break;
            case ClaimState::claimable:
                list.addClaim(tier, box);
                break;
            case ClaimState::claimed:
                TierListObject::addStamp(box);
                break;
        }
    }

    void close() { closeDialog(this); }

    Row<WelfareRow> row_;
    Kind kind_;
    Image clock_;
};

}  // namespace

Group create(const Group& parent, const Row<WelfareRow>& welfareData, const Business&) {
    return display::make<TargetWelfareObject>(parent, welfareData);
}

}  // namespace targetWelfareDialog
