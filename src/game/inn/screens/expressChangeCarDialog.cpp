// Changing the cart on offer with a quality flag, and the two panels that no screen places.
#include "core/globals.h"
#include "core/runtime/runtime.h"
#include "core/tables/getSettingMod.h"
#include "game/common/goodsIcon.h"
#include "game/common/shineEffects.h"
#include "game/inn/model/innAction.h"
#include "game/inn/screens/cartIcon.h"
#include "game/inn/screens/escortDialogs.h"
#include "game/inn/screens/expressScene.h"
#include "game/inn/screens/expressUi.h"
#include "game/rules/numberText.h"
#include "game/shop/model/goodsMod.h"
#include "platform/tween.h"
#include "ui/media/imageMod.h"
#include "ui/widgets/board.h"
#include "ui/widgets/buttons.h"
#include "ui/widgets/labels.h"
#include "ui/widgets/maskLayer.h"
#include "ui/widgets/ninePatch.h"
#include "ui/widgets/popups.h"
#include "ui/widgets/toast.h"

namespace escortDialogs {
namespace {

using getSettingMod::getEnvCfg;

// Used for both the slide in and the slide out.
constexpr Millis slideTime = 300ms;
// Rows start at level 2, so level 1 has no flag row.
constexpr int firstFlagLevel = 2;
constexpr int topLevel = 5;

// A level without a table row gives an empty list, which callers draw as no rewards.
Awards rewardsOf(int level) {
    const auto row = expressMod::getDartCarCfg(level);
    return row ? expressUi::awardsOf(row->Comment) : Awards{};
}

/// "奖励 :" and the rewards, three to a row.
void showRewards(int level) {
    const auto awards = rewardsOf(level);
    // Rounds up to full rows of three and keeps at least one: 4 awards give (4 + 2) / 3 = 2 rows,
    // and none still give 1. Each row after the first adds 130 to the height.
    const int rows = std::max(1, static_cast<int>((awards.size() + 2) / 3));
    const double extra = 130.0 * (rows - 1);
    const auto content = display::newGroup();
    // Moves up by half of the added height, so the content stays centred: HALF_H - 101.5 for one
    // row, HALF_H - 166.5 for two.
    const double top = HALF_H - (203 + extra) / 2;
    uiMod::createRegularNinePatchImage(
        {.parent = content, .x = HALF_W, .y = HALF_H + 20, .width = 500, .height = 203 + extra});
    uiMod::plainText(
        {.parent = content, .x = 110, .y = top - 10, .str = "奖励 :", .size = 22, .color = 11, .anchor = Anchor::left});
    for (std::size_t index = 0; index < awards.size(); ++index) {
        // The cast comes before the subtraction because `index` is unsigned, and 0 - 1 would wrap.
        // Index 4 lands in the middle column of the second row, at HALF_W and top + 220.
        const double x = HALF_W + 140.0 * (static_cast<double>(index % 3) - 1);
        const double y = top + 90 + 130.0 * static_cast<double>(index / 3);
        goodsMod::addAwardCell({.parent = content,
                                .x = x,
                                .y = y,
                                .goods = awards[index],
                                .size = 80,
                                .count = goodsMod::CountBadge::unlessZero,
                                .nameAt = {0, 54},
                                .nameColor = 11});
    }
    gameUiMod::showBubblePopup({.height = 392 + extra, .title = "镖车详情", .showG = content});
}

// Lists one row per flag level and changes the cart on offer to the level chosen. Rows are built
// once by `addRow`; `update` then fills in whatever depends on the flags held and the current
// level, and must run again after either changes.
class ChangeCarDialog : public display::GroupObject {
public:
    display::Callback<void()> updateListener{this};

    void build(const ChangeCarOptions& options) {
        updateListener = options.updateListener;
        uiMod::createTouchBlocker(this);
        board_ = gameUiMod::createBoardBg(
            {.parent = this, .bgImgPath = "assets/unpack/bg/scene_bg_5.jpg", .closeListener = [this] { close(); }});
        imageMod::create(this, "text", 1, "text_title_change_dart_car", {HALF_W, 40});
        gameUiMod::createDialogLight(this, 1060);
        for (int level = firstFlagLevel; level <= topLevel; ++level) addRow(level);
        update();
        // Starts one screen height lower, so that the tween brings the finished dialog in from
        // below.
        y = SCREEN_H;
        tween::to(this, {.time = slideTime, .y = 0});
    }

    void update() {
        const int current = expressMod::getDartCarLevel();
        for (auto& row : rows_) {
            // This local count hides the helper `owned` that is used elsewhere in the class.
            const auto owned = expressMod::getQualityFlagNum(row.level);
            // A change only goes upwards and needs a flag: with the cart at level 3, rows 4 and 5
            // can open, while 2 and 3 stay grey however many flags are held.
            const bool canChange = logicMod::canPay(expressMod::flagPrice(row.level)) && row.level > current;
            row.count->setText(std::to_string(owned) + "/1");
            row.count->setFontColor(canChange ? 1 : 9);
            row.change->isVisible = canChange;
            row.grey->isVisible = !canChange;
        }
    }

private:
    // `change` and `grey` sit at the same spot, and `update` shows exactly one of them.
    struct Row {
        int level = 0;
        StrokeText count;
        ImageButton change;
        ImageButton grey;
    };

    void addRow(int level) {
        // Rows are 230 apart, from y 250 for level 2 to y 940 for level 5.
        const auto row = display::newGroup(this, {HALF_W, 250 + 230.0 * (level - firstFlagLevel)});
        // The pictures are numbered one below the level: level 2 uses `dart_quality_1`.
        display::newImage(row, "assets/unpack/other/dart_quality_" + std::to_string(level - 1) + ".jpg");
        myWidget::createButton({.parent = row,
                                .x = 250,
                                .y = -60,
                                .defaultFile = "btn_info",
                                .overFile = "btn_info_over",
                                .isInk = myWidget::Backing::black,
                                .onRelease = [level] { showRewards(level); }});
        imageMod::create(row, "other", 1, "small_express_flag_" + std::to_string(level), {110, 10});
        Row entry{.level = level};
        // Outlined: the light colour of an open change must read on the bright sky of the level's picture.
        entry.count = uiMod::strokeText({.parent = row, .x = 150, .y = 10, .size = 22, .anchor = Anchor::left});
        entry.change = myWidget::textButton(
            {.parent = row, .x = 200, .y = 64, .text = "更  换", .onRelease = [this, level] { change(level); }});
        entry.grey = myWidget::textButton({.parent = row, .x = 200, .y = 64, .text = "更  换", .isGray = true});
        rows_.push_back(entry);
    }

    // `innAction::changeCart` stores the new level and takes the flag before this callback runs,
    // so the scene's cart and `update` both read fresh values. `close` comes last because it
    // starts the removal of the dialog.
    void change(int level) {
        innAction::changeCart(expressMod::getQualityFlagItemId(level),
                              owned(this, [this, level](const escortActions::CartLevelReply&) {
                                  if (const auto overlay = ExpressSceneObject::current()) overlay->updateSceneDartCar();
                                  expressUi::shwoChangeCarMsg(level, expressUi::ChangeKind::change);
                                  update();
                                  updateListener();
                                  close();
                              }));
    }

    void close() {
        // Both the board's close button and a finished change lead here; the slide starts only if
        // `beginClosing` agrees.
        if (!board_->beginClosing()) return;
        // The dialog removes itself only when the slide has ended, so it stays visible on the way
        // out.
        tween::to(this, {.time = slideTime, .y = SCREEN_H, .onComplete = [this] { removeSelf(); }});
    }

    Board board_;
    std::vector<Row> rows_;
};

// Offers the random upgrade, free until the day's free tries are used up and paid after that.
// `update` works out price and button from the shared counters, which the reply to an upgrade
// renews.
class GoldChangePanel : public display::GroupObject {
public:
    display::Callback<void()> onChanged{this};

    void build(std::function<void()> changed) {
        onChanged = std::move(changed);
        display::newImage(this, "assets/unpack/box/box_express_game_gold_change.jpg");
        imageMod::create(this, "other", 1, "express_flag_red", {-200, 0});
        uiMod::plainText({.parent = this, .x = -200, .y = -4, .str = "元宝随机更换", .size = 20, .color = 21});
        imageMod::create(this, "other", 1, "small_res_6", {-60, 0});
        price_ = uiMod::strokeText({.parent = this, .x = -36, .size = 24, .color1 = 10, .anchor = Anchor::left});
        button_ = myWidget::textButton({.parent = this, .x = 170, .text = "更  换", .onRelease = [this] { change(); }});
        grey_ = myWidget::textButton({.parent = this, .x = 170, .text = "更  换", .isGray = true});
        update();
    }

    void update() {
        const auto price = expressMod::upgradePrice();
        // A missing setting counts as 0, which means no free tries. With a limit of 2, the second
        // try is still free and the third shows the price.
        const bool isFree = expressMod::getTodayFreeRefreshNum() < getEnvCfg("FreeChangeCarTims", 0);
        // Paid tries have their own daily limit, and the player must also be able to pay.
        const bool canPay =
            expressMod::getTodayCostRefreshNum() < getEnvCfg("GoldChangeCarTimes", 0) && logicMod::canPay(price);
        price_->setText(isFree ? "免费" : std::to_string(price.amount));
        button_->isVisible = isFree || canPay;
        grey_->isVisible = !button_->isVisible;
    }

private:
    void change() {
        // The level is known only from the reply, which `upgradeCart` has stored by now, so the
        // message reads it from the state. `onChanged` runs after the panel has been redrawn.
        innAction::upgradeCart(owned(this, [this](const escortActions::UpgradeReply&) {
            if (const auto overlay = ExpressSceneObject::current()) overlay->updateSceneDartCar();
            const auto look = expressMod::getCarLevelColorName(expressMod::getDartCarLevel());
            gameUiMod::showMsgPopup("恭喜!已更换为" + look.name + "镖车!");
            update();
            onChanged();
        }));
    }

    StrokeText price_;
    ImageButton button_;
    ImageButton grey_;
};

// Reward lines that fit in the panel; further rewards are only hinted at.
constexpr int shownRewards = 4;

class CurrentCarPanel : public display::GroupObject {
public:
    void build() { update(); }

    /// Redraws only for another level.
    void update() {
        const int level = expressMod::getDartCarLevel();
        // Rewards and colours follow from the level alone, so an unchanged level needs no work.
        // Any other level clears the children and rebuilds them all.
        if (level == drawn_) return;
        drawn_ = level;
        removeChildren();
        imageMod::create(this, "box", 1, "box_express_change_car_current");
        const auto look = expressMod::getCarLevelColorName(level);
        uiMod::mulColorText({.parent = this,
                             .x = -250,
                             .y = -70,
                             .strs = {"当前镖车等级 : ", look.name},
                             .colors = {4, look.colorId},
                             .size = 24});
        expressMod::createDartCarIcon(this, level, 139, 139)->setPosition(-170, 30);
        uiMod::plainText(
            {.parent = this, .x = -70, .y = -30, .str = "奖励 : ", .size = 22, .color = 4, .anchor = Anchor::left});
        const auto awards = rewardsOf(level);
        for (std::size_t index = 0; index < awards.size() && index < shownRewards; ++index) {
            const auto& award = awards[index];
            std::string line =
                goodsMod::getNewGoodsName(award) + " x" + logicMod::transNum(static_cast<double>(award.Count));
            // Marks the last line when rewards were left out: with 6 awards the fourth line ends
            // in "...", with exactly 4 it does not.
            if (index + 1 == shownRewards && awards.size() > shownRewards) line += "...";
            // Items of type `VALUE_ITEM` take the colour of their own level, counted as 1 when the
            // table gives none; other goods use colour 4.
            const int color =
                award.Type == enums::goodsType::VALUE_ITEM
                    ? expressMod::getCarLevelColorName(goodsMod::getItemCfg(award.Type, award.Id).ItemLv.value_or(1))
                          .colorId
                    : 4;
            uiMod::plainText({.parent = this,
                              .x = 10,
                              .y = -30 + 30.0 * static_cast<double>(index),
                              .str = line,
                              .size = 20,
                              .color = color,
                              .anchor = Anchor::left});
        }
    }

private:
    // Level last drawn. It starts at 0, so the first `update` draws for any level but 0.
    int drawn_ = 0;
};

}  // namespace

// The parent is the global group, so the dialog does not belong to the panel that opened it.
Group openChangeCar(const ChangeCarOptions& options) {
    return display::make<ChangeCarDialog>(globalGroup(), options);
}

Group createGoldChangePanel(const Group& parent, std::function<void()> onChanged) {
    return display::make<GoldChangePanel>(parent, std::move(onChanged));
}

Group createCurrentCarPanel(const Group& parent) {
    return display::make<CurrentCarPanel>(parent);
}

}  // namespace escortDialogs
