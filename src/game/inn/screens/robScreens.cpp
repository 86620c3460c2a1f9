// The robberies: the box that starts one, the sequence on the road, and the screens of its outcome.
#include <fmt/format.h>

#include "core/globals.h"
#include "core/runtime/runtime.h"
#include "game/common/goodsIcon.h"
#include "game/common/shineEffects.h"
#include "game/inn/model/innAction.h"
#include "game/inn/screens/expressUi.h"
#include "game/shop/model/goodsMod.h"
#include "platform/audio.h"
#include "platform/shapes.h"
#include "platform/timer.h"
#include "platform/tween.h"
#include "ui/media/imageMod.h"
#include "ui/media/musicMod.h"
#include "ui/widgets/colors.h"
#include "ui/widgets/labels.h"
#include "ui/widgets/maskLayer.h"
#include "ui/widgets/popups.h"

namespace expressUi {
namespace {

using escortActions::Loot;
using escortActions::RobReply;

// Takes a robbery from the question to its outcome. showRobOtherBox asks, sendRobbery sends the
// request, and the reply leads straight to the failure screen or into showRobAnimation, which
// chains its stages through callbacks and then opens a success or failure screen. All of this
// hangs on the global group, so each piece needs its own removal: the sequence goes under the
// closing wipe, an outcome screen at a tap on its mask.
constexpr auto tokenIcon = "assets/unpack/icon/icon_jiebiao.png";
constexpr auto robTag = "robAnimationEffect";
constexpr Millis robWipe = 600ms;
constexpr double robberScale = 0.32;
constexpr Point robbersAt{-100, HALF_H};
// Relative to the robbers' group, so one tween moves all of them. The x values run from -80 to 0:
// when the group stops at 210, the foremost robber stands there and the rearmost at 130.
constexpr Point robberOffsets[] = {{0, 0}, {-60, -40}, {-50, 50}, {-70, 10}, {-5, -40}, {-80, -30}};

// An empty name stays empty even when the reply has an alliance, so callers can test for it and
// pass nullopt on.
std::string targetOf(const RobReply& reply) {
    if (reply.NickName.empty()) return "";
    return shownName(reply.NickName, reply.AllanceName);
}

void addLine(const Group& parent, double y) {
    uiMod::strokeLine({.parent = parent, .x1 = 150, .y1 = y, .x2 = 490, .color1 = {160, 120, 70}});
}

/// "花费 : 劫镖令 [token] 1", or what is owned, in a row about the screen's middle.
void addTokenLine(const Group& parent, double y, const std::string& lead, const std::string& count, int color) {
    const auto text = uiMod::plainText(
        {.parent = parent, .x = 200, .y = y, .str = lead, .size = 22, .color = 7, .anchor = Anchor::left});
    // The icon and the count follow the measured width of the lead. A lead 150 wide puts the icon
    // at 374 and the count at 400.
    const double iconX = text->x + text->width() + 24;
    const auto icon = display::newImage(parent, tokenIcon, {iconX, y});
    icon->setScale(0.4);
    uiMod::plainText(
        {.parent = parent, .x = iconX + 26, .y = y, .str = count, .size = 22, .color = color, .anchor = Anchor::left});
}

// Reads targetName without a test, so it must be set; showRobOtherBox sees to that. With a cart
// type the question is about the target's cart, and without one about a robbery the player
// suffered. hasToken goes back to the caller, which greys the button when it is false.
Group namedContent(const RobOptions& options, bool& hasToken) {
    const auto content = display::newGroup();
    std::string question;
    if (options.carType) {
        question = *options.targetName + (options.carId ? "正在运送" : "领取了") +
                   expressMod::getCarLevelColorName(*options.carType).name + "镖车。是否对他发起";
    } else {
        question = *options.targetName + "," + (options.isAppoint ? "指定" : "不小心") + "劫取我的镖车。是否对他发起";
    }
    uiMod::mulColorText({.parent = content,
                         .x = 128,
                         .y = 395,
                         .strs = {question, "指定劫镖", "?"},
                         .colors = {11, 9, 11},
                         .size = 28,
                         .width = 385});
    const auto tokens = expressMod::getRobTokenNum();
    hasToken = tokens >= 1;
    addTokenLine(content, 485, "花费 : 劫镖令", "1", 7);
    addTokenLine(content, 522, "当前拥有 : 劫镖令", std::to_string(tokens), hasToken ? 7 : 9);
    return content;
}

Group spyContent() {
    const auto content = display::newGroup();
    imageMod::create(content, "button", 1, "btn_express_spy", {170, 440});
    uiMod::plainText(
        {.parent = content, .x = 240, .y = 395, .str = "城主:", .size = 24, .color = 11, .anchor = Anchor::left});
    uiMod::plainText({.parent = content,
                      .x = 240,
                      .y = 450,
                      .str = "距离我方主城不远处,发现形迹可疑镖车。",
                      .size = 24,
                      .color = 11,
                      .anchor = Anchor::left,
                      .width = 300});
    uiMod::mulColorText(
        {.parent = content, .x = 240, .y = 515, .strs = {"是否前往", "劫镖", "?"}, .colors = {11, 9, 11}, .size = 24});
    return content;
}

// Absent fields stay unset, so a spy's request can carry its kind alone. The listener is copied
// into the callback because the options may be gone when the reply comes.
void sendRobbery(const RobOptions& options, Loot kind) {
    escortActions::RobRequest target{.LootType = kind};
    if (options.targetId) target.TargetRid = options.targetId;
    if (options.carId) target.Id = options.carId;
    innAction::rob(target, [listener = options.listener](const RobReply& reply) {
        // LootFlag 0 without a cart type leaves no cart to draw, so the failure screen opens at
        // once. LootFlag 0 with a type still plays the sequence, and the cart gets away at its
        // end.
        if (reply.LootFlag == 0 && !reply.CarType) {
            const auto name = targetOf(reply);
            showRobFaildEffect(name.empty() ? std::nullopt : std::optional(name));
        } else {
            showRobAnimation(reply);
        }
        // Runs after either outcome, and does not wait for the animation, which has only been
        // started by now.
        if (listener) listener();
    });
}

/// The mask that moves across a title, for ever.
void addHighlight(const Image& title) {
    title->setMask("assets/unpack/other/role_mask.png");
    title->maskScaleX = 0.5;
    title->maskX = -180;
    // 95 ticks of 4 take the mask from -180 to 200; the 96th passes the limit and puts it back, so
    // a sweep lasts just under a second. The title owns the timer.
    timer::every(title, 10ms, [title] {
        title->maskX += 4;
        if (title->maskX > 200) title->maskX = -180;
    });
}

Group outcomeFrame(SoundId sound, bool isWin) {
    musicMod::play(sound);
    const auto screen = display::newGroup(globalGroup());
    const auto mask = uiMod::createMaskLayer({.parent = screen, .alpha = 0.9});
    gameUiMod::createRoleShineEffect({.parent = screen, .x = HALF_W, .y = 400, .hideRays = !isWin});
    imageMod::create(screen, "text", 1, isWin ? "text_express_rob_success_1" : "text_express_rob_faild_1",
                     {HALF_W, 440});
    addHighlight(imageMod::create(screen, "text", 1, isWin ? "text_express_rob_success_2" : "text_express_rob_faild_2",
                                  {HALF_W, 440}));
    mask->onTap([screen] { screen->removeSelf(); });
    return screen;
}

// The sequence is removed in the middle of the wipe, when the curtain hides the change. Callers
// open the outcome screen right after this call, without waiting for the wipe. A channel of 0 or
// less is not passed to audio::stop.
void closingWipe(const Group& sequence, int fightChannel) {
    if (fightChannel > 0) audio::stop(fightChannel);
    dialogChangeEffect(
        {.tag = robTag, .time = robWipe, .insertGlobal = true, .midListener = [sequence] { sequence->removeSelf(); }});
}

}  // namespace

void showRobOtherBox(const RobOptions& options) {
    // A place on the road outranks a name: with both carId and targetName the request is a
    // roadside one, though the box still shows the named question.
    const Loot kind = options.carId ? Loot::roadside : options.targetName ? Loot::named : Loot::spy;
    bool canRob = true;
    const auto content = options.targetName ? namedContent(options, canRob) : spyContent();
    addLine(content, 558);
    uiMod::plainText(
        {.parent = content, .x = HALF_W, .y = 585, .str = "(注:劫镖成功获得对方资源)", .size = 20, .color = 15});
    gameUiMod::showConfirmDialog({.title = options.targetName ? "指定劫镖" : "探子报",
                                  .showG = content,
                                  .okText = "劫   镖",
                                  .isGray = !canRob,
                                  .height = 470,
                                  .btnDeltaY = -60,
                                  .okListener = [options, kind] {
                                      // The request starts from a timer, after the dialog's
                                      // handler has returned. The timer has no owner, so the
                                      // closing of the dialog does not cancel it, and the options
                                      // are copied because the caller's object may be gone.
                                      timer::after(noOwner, 1ms, [options, kind] { sendRobbery(options, kind); });
                                  }});
}

// Builds everything hidden. The wipe shows the sequence at its middle and sends the robbers off at
// its end; after 2 s the fight starts, and 1.2 s later comes the success screen, or the cart's
// escape of 1.5 s and the failure screen. The lambdas copy what they use, since this function
// returns before they run, so each must be defined before the one that copies it.
void showRobAnimation(const RobReply& reply) {
    const std::string name = targetOf(reply);
    const int level = reply.CarType.value_or(1);
    const auto sequence = display::newGroup(globalGroup());
    sequence->isVisible = false;
    uiMod::createTouchBlocker(sequence);
    // Unseen under the road and the bars, it spares the drawing of all beneath.
    display::newImage(sequence, "assets/unpack/bg/scene_bg_4.jpg", SCREEN_CENTER);
    const auto road = createRollBg(sequence, nearRoad, -2);
    road->y = -200;
    const auto car = createDartCar(sequence, {330, HALF_H});
    car->setQuality(level);
    car->setScale(0.7);
    const auto robbers = display::newGroup(sequence, robbersAt);
    for (const auto offset : robberOffsets) {
        sprNewMod::playSprite(robbers, "express_rob_man", offset, {.removeAtEnd = false})->setScale(robberScale);
    }
    const auto fight = sprNewMod::createSprite(sequence, "world_battle", {330, HALF_H - 30}, {.removeAtEnd = false});
    fight->setScale(1.5);
    fight->isVisible = false;
    // The bars are added last so that they cover whatever the road, the cart and the fight show
    // outside the strip from y 420 to SCREEN_H - 420.
    display::newRect(sequence, {HALF_W, 210}, {SCREEN_W, 420}, Color::black());
    display::newRect(sequence, {HALF_W, SCREEN_H - 210}, {SCREEN_W, 420}, Color::black());

    const auto awards = reply.AwardList.value_or(Awards{});
    const bool robbed = reply.LootFlag == 1;
    const auto escape = [=](const std::shared_ptr<int>& fightChannel) {
        car->isVisible = true;
        tween::to(car, {.time = 1500ms, .x = 940, .tag = robTag, .onComplete = [=] {
                            closingWipe(sequence, *fightChannel);
                            showRobFaildEffect(name.empty() ? std::nullopt : std::optional(name), level, robbed);
                        }});
    };
    const auto fightScene = [=] {
        const auto fightChannel = std::make_shared<int>(musicMod::play(sounds::fightStarts));
        car->isVisible = false;
        robbers->isVisible = false;
        fight->isVisible = true;
        fight->play();
        road->clean();
        // The fight goes on where it was while the cart gets away; it goes with the sequence.
        timer::after(sequence, 1200ms, [=] {
            // LootFlag 1 with an empty award list also takes the escape. robbed then makes the
            // failure screen say, for a named target, that the cart was already emptied; otherwise
            // it says that the cart got away.
            if (robbed && !awards.empty()) {
                closingWipe(sequence, *fightChannel);
                showRobSuccessEffect(name, awards, level);
            } else {
                escape(fightChannel);
            }
        });
    };
    dialogChangeEffect({.tag = robTag,
                        .time = robWipe,
                        .insertGlobal = true,
                        .midListener = [sequence] { sequence->isVisible = true; },
                        .listener =
                            [robbers, fightScene] {
                                musicMod::play(sounds::armySetsOff);
                                tween::to(robbers, {.time = 2000ms, .x = 210, .tag = robTag, .onComplete = fightScene});
                            }});
}

Group showRobSuccessEffect(const std::string& name, const Awards& awards, int level) {
    const auto screen = outcomeFrame(sounds::victory, true);
    const auto look = expressMod::getCarLevelColorName(level);
    uiMod::mulColorText({.parent = screen,
                         .x = HALF_W,
                         .y = 572,
                         .strs = {"成功劫取", name, "的", look.name, "镖车"},
                         .colors = {14, 8, 14, look.colorId, 14},
                         .size = 28,
                         .anchor = Anchor::center});
    uiMod::plainText({.parent = screen, .x = HALF_W, .y = 650, .str = "●  掠夺战利品", .size = 30, .color = 13});
    uiMod::strokeLine({.parent = screen, .x1 = HALF_W - 182, .y1 = 680, .x2 = HALF_W + 182, .color1 = {200, 160, 90}});
    if (awards.empty()) {
        uiMod::plainText(
            {.parent = screen, .x = HALF_W, .y = 759, .str = "很遗憾,该镖车已被洗劫一空", .size = 24, .color = 14});
    }
    for (std::size_t index = 0; index < awards.size(); ++index) {
        // Two columns, filled row by row: index 0 goes to (224, 759), 1 to (416, 759) and 2 to
        // (224, 909). Dividing after the cast would set odd indexes half a row lower.
        const double x = index % 2 == 0 ? 224 : 416;
        const double y = 759 + 150 * static_cast<double>(index / 2);
        goodsMod::addAwardCell({.parent = screen,
                                .x = x,
                                .y = y,
                                .goods = awards[index],
                                .size = 108,
                                .count = goodsMod::CountBadge::unlessZero,
                                .nameSize = 24,
                                .nameColor = 14});
    }
    return screen;
}

// The first match wins: without a name the level and emptied do not count, and without a level
// emptied does not. sendRobbery passes no level, so it gets one of the first two messages. Each
// branch keeps strs and colors equally long, as they are paired by position.
Group showRobFaildEffect(const std::optional<std::string>& name, std::optional<int> level, bool emptied) {
    const auto screen = outcomeFrame(sounds::defeat, false);
    uiMod::setFillColor(screen);
    std::vector<std::string> strs;
    std::vector<int> colors;
    if (!name) {
        strs = {"可疑镖车的踪迹已经消失。"};
        colors = {14};
    } else if (!level) {
        strs = {"很遗憾", *name, "当前没有押镖!"};
        colors = {14, 8, 14};
    } else if (emptied) {
        strs = {"很遗憾", *name, "的镖车已被洗劫一空!"};
        colors = {14, 8, 14};
    } else {
        strs = {*name, "速度真快,让他跑了!"};
        colors = {8, 14};
    }
    uiMod::mulColorText({.parent = screen,
                         .x = HALF_W,
                         .y = 650,
                         .strs = strs,
                         .colors = colors,
                         .size = 28,
                         .anchor = Anchor::center,
                         .width = 385});
    return screen;
}

}  // namespace expressUi
