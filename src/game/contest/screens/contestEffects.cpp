/*
 * Plays the contest's showpieces over whatever screen is up: the closing ceremony, the red warning
 * flash, flying scores, the player's battle result and chat barrage lines. The ceremony is a chain
 * of callbacks: the dragon's head shakes in, the end title is stamped on, the dragon moves up, the
 * plates open one after another, and the mail line fades in last. A shared `Ceremony` carries the
 * state through that chain, and a tap is ignored until its end. Tweens are grouped by tag, so an
 * effect can be stopped without a handle on each tween. The red screen and the last barrage id
 * outlive single calls, as variables of this unit.
 */
#include "game/contest/screens/contestEffects.h"

#include "base/random.h"
#include "core/globals.h"
#include "game/common/barrageEffect.h"
#include "game/common/chatContent.h"
#include "game/common/flagMod.h"
#include "game/common/headCards.h"
#include "game/contest/model/crossRealmMod.h"
#include "game/contest/model/lineUp.h"
#include "game/contest/model/pvpMod.h"
#include "game/mail/model/chatText.h"
#include "platform/scene.h"
#include "platform/shapes.h"
#include "platform/timer.h"
#include "platform/tween.h"
#include "ui/media/effectChains.h"
#include "ui/media/imageMod.h"
#include "ui/media/musicMod.h"
#include "ui/media/sprNewMod.h"
#include "ui/widgets/labels.h"
#include "ui/widgets/maskLayer.h"
#include "ui/widgets/popups.h"

namespace pvpUi {
namespace {

// Every tween of the ceremony carries this tag. Some of them loop without end, so closing depends
// on cancelling the tag; a tween added without it would go on after the root is removed.
constexpr auto endTag = "hegemonyEndEffect";
constexpr auto redTag = "redScreen";
constexpr auto flyTag = "scoreFly";
/// The room of a chat line in the barrage, in the units of `common::countLen`.
constexpr double barrageLineLength = 30;

// Kept between flashes and reused by `createRedScreen`; `cleanRedScreen` removes it and drops the
// reference.
Image redScreen;
// Id of the last message that flew, so the same message handed over twice in a row flies once.
std::int64_t lastBarrageId = -1;

// Picks the overlay first, then the current scene, and falls back to the global group, so the
// ceremony has a parent even between scenes.
Group ceremonyParent() {
    if (const auto overlay = scenes::overlay()) return overlay;
    if (const auto scene = scenes::current()) return scene;
    return globalGroup();
}

// Stands in for an empty name, so a plate without a winner still shows a word instead of a blank.
std::string orNone(const std::string& text) {
    return text.empty() ? "无" : text;
}

// Only a missing rank turns into the word; a rank of 0 would be printed as "0".
std::string orNone(const std::optional<int>& rank) {
    return rank ? std::to_string(*rank) : "无";
}

/// A pulse between half and full size, for ever.
void pulse(const Object& star) {
    star->setScale(0.5);
    star->alpha = 0.7;
    const auto leg = Millis(rng::between(200, 600));
    tween::to(star, {.time = leg, .scale = 1, .alpha = 1, .iterations = 0, .tag = endTag, .onRepeat = [] {}});
}

// One breath is a fade out and a fade in of equal length, 400 to 700 ms each. The second fade
// calls the function again, so every breath draws a new length and several halos drift out of
// step. Nothing here ends the loop but cancelling `endTag`.
void breathe(const Object& halo) {
    const auto leg = Millis(100 * rng::between(4, 7));
    tween::to(halo, {.time = leg, .alpha = 0, .tag = endTag, .onComplete = [halo, leg] {
                         tween::to(halo,
                                   {.time = leg, .alpha = 1, .tag = endTag, .onComplete = [halo] { breathe(halo); }});
                     }});
}

/// A title under a mask that slides open, its stars, and the content that fades in below it.
class TitlePlateObject : public display::GroupObject {
public:
    // Filled by the caller after `build`, which creates it hidden; `show` reveals it once the
    // title is uncovered.
    Group content;

    void build(const std::string& title) {
        static constexpr std::array<std::array<double, 3>, 6> stars{
            {{-150, -20, 0.8}, {-110, 18, 0.5}, {150, -18, 0.7}, {112, 20, 0.5}, {-40, -34, 0.4}, {60, 30, 0.45}}};
        // Each entry is x, y and size. `pulse` then sets its own scale from 0.5 to 1, so the size
        // set here is replaced as soon as the pulse starts.
        for (const auto& [starX, starY, size] : stars) {
            const auto star = imageMod::create(this, "other", 1, "vip_start", {starX, starY});
            star->setScale(size);
            pulse(star);
        }
        // The title, its light and its halo go into the masked group and are uncovered together.
        // The mask starts 220 to the left and `show` slides it to 0. The sweep is added to the
        // plate itself, so the mask does not clip it.
        masked_ = display::newGroup(this);
        masked_->setMask("assets/unpack/other/wudao_lvup_text_mask.png");
        masked_->maskX = -220;
        imageMod::create(masked_, "text", 3, title);
        light_ = imageMod::create(masked_, "text", 3, title + "_light");
        halo_ = imageMod::create(masked_, "other", 1, "hegemony_text_halo");
        sweep_ = imageMod::create(this, "other", 1, "hege_mony_text_move_light", {-75, 0});
        content = display::newGroup(this, {0, 55});
        content->isVisible = false;
    }

    void show(std::function<void()> done) {
        // The sweep shares the 200 ms of the mask's slide: 15 of 22 parts, about 136 ms, to travel
        // 150 points, then 7 of 22, about 64 ms, to fade. Both therefore end at about the same
        // moment.
        tween::to(sweep_, {.time = Millis(200.0 * 15 / 22), .x = sweep_->x + 150, .tag = endTag, .onComplete = [this] {
                               tween::to(sweep_, {.time = Millis(200.0 * 7 / 22), .alpha = 0, .tag = endTag});
                           }});
        tween::to(light_, {.time = 200ms, .alpha = 0, .tag = endTag});
        // The halo starts breathing only when the mask is fully open. `done` is called as the
        // content begins its 300 ms fade, not after it, so the next plate opens while this one's
        // text is still appearing.
        tween::to(masked_, {.time = 200ms, .maskX = 0, .tag = endTag, .onComplete = [this, done] {
                                breathe(halo_);
                                content->isVisible = true;
                                content->alpha = 0;
                                tween::to(content, {.time = 300ms, .alpha = 1, .tag = endTag});
                                if (done) done();
                            }});
    }

private:
    Group masked_;
    Image light_;
    Image halo_;
    Image sweep_;
};

using TitlePlate = Shared<TitlePlateObject>;

TitlePlate createTitlePlate(const Group& parent, const std::string& title) {
    return display::make<TitlePlateObject>(parent, title);
}

// Offsets are measured from the middle of the plate's content group, so 0, 0 centres the text
// under the title.
Text plateText(const Group& content, const std::string& text, double textX = 0, double textY = 0) {
    return uiMod::plainText({.parent = content, .x = textX, .y = textY, .str = text, .size = 30, .color = 16});
}

// Held by shared pointer, because the callbacks that use it run long after `showHegemonyEndEffect`
// has returned.
struct Ceremony {
    Group root;
    std::vector<TitlePlate> plates;
    Text mailLine;
    // True only between the end of the mail line's fade and the closing tap; the mask ignores taps
    // at other times.
    bool isFinished = false;
};

// Opens plate `next` and passes itself on as that plate's `done`, so the plates go strictly in
// order. With three plates the calls run 0, 1, 2, and the call with 3 shows the mail line instead,
// whose finished fade allows the closing tap.
void playPlates(const std::shared_ptr<Ceremony>& ceremony, std::size_t next) {
    if (next == ceremony->plates.size()) {
        ceremony->mailLine->isVisible = true;
        ceremony->mailLine->alpha = 0;
        tween::to(ceremony->mailLine, {.time = 500ms, .alpha = 1, .tag = endTag, .onComplete = [ceremony] {
                                           ceremony->isFinished = true;
                                       }});
        return;
    }
    ceremony->plates[next]->isVisible = true;
    ceremony->plates[next]->show([ceremony, next] { playPlates(ceremony, next + 1); });
}

/// The dark mask that closes the ceremony with a tap once it has played.
void addCloseMask(const std::shared_ptr<Ceremony>& ceremony, std::function<void()> onClose) {
    uiMod::createMaskLayer({.parent = ceremony->root, .alpha = 0.9, .onRelease = [ceremony, onClose] {
                                if (!ceremony->isFinished) return;
                                // Cleared at once, so a second tap before the timer fires cannot
                                // close the ceremony again or run `onClose` twice.
                                ceremony->isFinished = false;
                                // The mask is a child of the root, so removal waits for a timer
                                // rather than happening inside the mask's own touch handler. The
                                // timer has no owner, which keeps it independent of the root it is
                                // about to remove.
                                timer::after(noOwner, 1ms, [ceremony, onClose] {
                                    // Comes before the removal, so the endless star and halo
                                    // tweens let go of their objects.
                                    tween::cancelTag(endTag);
                                    display::remove(ceremony->root);
                                    if (onClose) onClose();
                                });
                            }});
}

struct DragonHead {
    Image ghost;
    Group head;
    std::vector<Object> eyes;
    Image light;
};

/// The dragon's head, its glowing eyes and its light, and the ghost that grows from it, all hidden.
DragonHead addDragonHead(const Group& dragon) {
    // The ghost is created before the head group and so lies behind it, showing only as it grows
    // past the head's edges.
    DragonHead parts;
    parts.ghost = imageMod::create(dragon, "other", 2, "dragon_head");
    parts.ghost->alpha = 0.7;
    parts.ghost->setScale(1.2);
    parts.ghost->isVisible = false;
    parts.head = display::newGroup(dragon);
    parts.head->isVisible = false;
    imageMod::create(parts.head, "other", 2, "dragon_head");
    // Gives a mirrored pair: the eyes sit at x -35 and 35, each turned by the same 70 degrees
    // outwards.
    for (const double turn : {-70.0, 70.0}) {
        const auto eye = sprNewMod::playSprite(parts.head, "hegemony_eye_light", {turn * 0.5, -10},
                                               {.loopCount = 0, .removeAtEnd = false});
        eye->rotation = turn;
        eye->isVisible = false;
        parts.eyes.push_back(eye);
    }
    // Needs no hiding of its own, since it belongs to the hidden head group. It starts at 0.3, so
    // it already glows faintly when the head appears and is then raised to full.
    parts.light = imageMod::create(parts.head, "other", 2, "dragon_head_light");
    parts.light->alpha = 0.3;
    return parts;
}

/// The three plates of the winners and of the player's own rank, and the line about the mail, all hidden.
void addPlates(const std::shared_ptr<Ceremony>& ceremony, const ContestReply& reply, bool isHegemony) {
    const Group& root = ceremony->root;
    // The order is fixed: plate 0 is the winning side, plate 1 the best player, plate 2 the
    // player's own rank. The code below fills them by index, so a change of order has to be made
    // in both places.
    const std::array<std::string, 3> plateTitles =
        isHegemony ? std::array<std::string, 3>{"text_hegemony_top_alln", "text_hegemony_top_player",
                                                "text_hegemony_top_self_rank"}
                   : std::array<std::string, 3>{"text_hegemony_top_winner", "text_hegemony_top_best",
                                                "text_hegemony_top_self_rank"};
    for (std::size_t index = 0; index < plateTitles.size(); ++index) {
        const auto plate = createTitlePlate(root, plateTitles[index]);
        // The plates stand 165 apart, at y 500, 665 and 830. The dragon moves up before the first
        // one opens.
        plate->setPosition(HALF_W, 500 + 165 * double(index));
        plate->isVisible = false;
        ceremony->plates.push_back(plate);
    }
    const auto& winner = ceremony->plates[0]->content;
    // A hegemony contest is won by an alliance, shown with its flag, or flag 1 if the reply names
    // none; any other contest is won by a server, which has only a name.
    if (isHegemony) {
        flagMod::create({.parent = winner, .x = -120, .id = reply.AllianceFirstFlag.value_or(1), .sizeId = 2});
        plateText(winner, orNone(reply.AllianceFirst), 20);
    } else {
        plateText(winner, orNone(reply.WinServer));
    }
    const auto& best = ceremony->plates[1]->content;
    const auto bestHead = isHegemony ? reply.RoleFirstHead : reply.MvpHead;
    // With a portrait at -120 the name moves 20 to the right to balance it; without one the name
    // stays centred.
    if (bestHead) headMod::newRoleHead({.parent = best, .x = -120, .masterId = *bestHead})->setScale(0.75);
    plateText(best, orNone(isHegemony ? reply.RoleFirst : reply.Mvp), bestHead ? 20 : 0);
    const auto& own = ceremony->plates[2]->content;
    plateText(own, "排名 : " + orNone(reply.RoleRank));
    // The alliance rank goes 40 below the personal one and is shown for hegemony contests only.
    if (isHegemony) plateText(own, "联盟排名 : " + orNone(reply.AllianceRank), 0, 40);
    ceremony->mailLine = uiMod::plainText(
        {.parent = root, .x = HALF_W, .y = SCREEN_H - 70, .str = "*奖励将通过邮件发送", .size = 24, .color = 13});
    ceremony->mailLine->isVisible = false;
}

/// The contest's end title over its plaque, with its ghost and its light, all hidden.
struct EndTitle {
    Image plaque;
    Image ghost;
    Image title;
    Image light;
};

EndTitle addEndTitle(const Group& dragon, bool isHegemony) {
    EndTitle parts;
    parts.plaque = imageMod::create(dragon, "box", 1, "box_top_1", {0, 120});
    parts.plaque->isVisible = false;
    const std::string titleName = isHegemony ? "text_hegemony_end" : "text_cross_end";
    // Same picture and place as the title, but created first, so the ghost lies behind it and
    // shows only while it grows from 1.2 to 1.6.
    parts.ghost = imageMod::create(dragon, "text", 3, titleName, {0, 120});
    parts.ghost->alpha = 0.7;
    parts.ghost->setScale(1.2);
    parts.ghost->isVisible = false;
    parts.title = imageMod::create(dragon, "text", 3, titleName, {0, 120});
    parts.title->isVisible = false;
    parts.light = imageMod::create(dragon, "text", 3, "text_hegemony_end_light", {0, 120});
    parts.light->isVisible = false;
    return parts;
}

/// The plaque lands, the title shakes onto it and sheds its ghost and light; then `afterTitle`.
void stampEndTitle(const Group& parent, const EndTitle& parts, const std::function<void()>& afterTitle) {
    parts.plaque->isVisible = true;
    // The plaque drops from three times its size in 30 ms, and the title appears only when it has
    // landed. The callbacks capture by value, so they hold their own copies of `parts` and
    // `afterTitle`; references to the parameters would dangle by the time they run.
    tween::from(parts.plaque,
                {.time = 30ms, .scale = 3, .tag = endTag, .onComplete = [=] {
                     parts.title->isVisible = true;
                     animations::apply8(
                         parts.title,
                         {.parent = parent,
                          .tag = endTag,
                          .shakeRange = 10,
                          .accelerate = 20,
                          .midListener =
                              [=] {
                                  parts.ghost->isVisible = true;
                                  tween::to(parts.ghost, {.time = 500ms, .scale = 1.6, .alpha = 0, .tag = endTag});
                                  parts.light->isVisible = true;
                                  parts.light->alpha = 0;
                                  tween::to(
                                      parts.light,
                                      {.time = 240ms, .alpha = 1, .tag = endTag, .onComplete = [light = parts.light] {
                                           tween::to(light, {.time = 300ms, .alpha = 0, .tag = endTag});
                                       }});
                              },
                          .listener = afterTitle});
                 }});
}

}  // namespace

void showHegemonyEndEffect(const ContestReply& reply, std::function<void()> onClose) {
    // Read once and handed down, so the title, the plates and their content agree on one kind even
    // if the contest changes during the ceremony.
    const bool isHegemony = pvpMod::getPvpType() == ContestKind::hegemony;
    const Group parent = ceremonyParent();
    auto ceremony = std::make_shared<Ceremony>();
    const auto root = display::newGroup(parent);
    ceremony->root = root;
    // Added before anything else in the root, so the dark mask lies behind the dragon and the
    // plates.
    addCloseMask(ceremony, std::move(onClose));

    const auto dragon = display::newGroup(root, {HALF_W, 330});
    const auto fire =
        sprNewMod::playSprite(dragon, "hegemony_dragon_fire", {0, -40}, {.loopCount = 0, .removeAtEnd = false});
    fire->setScale(2.2);
    fire->isVisible = false;
    const DragonHead dragonHead = addDragonHead(dragon);
    const Image ghostHead = dragonHead.ghost;
    const Group head = dragonHead.head;
    const std::vector<Object> eyes = dragonHead.eyes;
    const Image headLight = dragonHead.light;
    const EndTitle title = addEndTitle(dragon, isHegemony);

    // The plates are built hidden before the animation starts, so `playPlates` finds the list
    // complete when the title has landed.
    addPlates(ceremony, reply, isHegemony);

    const auto afterTitle = [ceremony, dragon, fire] {
        // Raises the dragon by 160, from y 330 to 170, to clear room for the plates. The fire and
        // the first plate wait for the move to end.
        tween::to(dragon, {.time = 100ms, .y = dragon->y - 160, .tag = endTag, .onComplete = [ceremony, fire] {
                               fire->isVisible = true;
                               playPlates(ceremony, 0);
                           }});
    };
    const auto stampTitle = [parent, title, afterTitle] { stampEndTitle(parent, title, afterTitle); };
    head->isVisible = true;
    // The title is stamped 120 ms after this midpoint, while the eyes and the ghost are still
    // playing. The eyes light up once the head's light is at full, and that light stays for half a
    // second before fading. The timer belongs to the root.
    animations::apply8(head, {.parent = parent, .tag = endTag, .shakeRange = 10, .accelerate = 20, .midListener = [=] {
                                  tween::to(headLight,
                                            {.time = 200ms, .alpha = 1, .tag = endTag, .onComplete = [=] {
                                                 for (const auto& eye : eyes) eye->isVisible = true;
                                                 tween::to(headLight,
                                                           {.time = 300ms, .delay = 500ms, .alpha = 0, .tag = endTag});
                                             }});
                                  ghostHead->isVisible = true;
                                  tween::to(ghostHead, {.time = 1000ms, .scale = 1.6, .alpha = 0, .tag = endTag});
                                  timer::after(root, 120ms, stampTitle);
                              }});
}

void createRedScreen() {
    // Drops a flash that is waiting or under way, so repeated attacks restart the three seconds
    // instead of piling up. With calls at 0 and 2 s, the red begins at 5 s.
    tween::cancelTag(redTag);
    // The image is reused while it still exists and made anew if it has gone from the display.
    if (!display::exists(redScreen)) redScreen = display::newImage(globalGroup(), "assets/unpack/other/red_screen.png");
    redScreen->setPosition(HALF_W, HALF_H);
    // A flash cut short may have left the image partly visible, so it is set back to clear before
    // the new wait.
    redScreen->alpha = 0;
    tween::to(redScreen, {.time = 200ms, .delay = 3000ms, .alpha = 1, .tag = redTag, .onComplete = [] {
                              tween::to(redScreen, {.time = 600ms, .alpha = 0, .tag = redTag});
                          }});
}

void cleanRedScreen() {
    tween::cancelTag(redTag);
    // Stops the flights started by `scoreFly` as well, since they use a tag of their own.
    tween::cancelTag(flyTag);
    display::remove(redScreen);
    redScreen = nullptr;
}

void scoreFly(const ScoreFlight& flight) {
    const auto& target = flight.target;
    // Passing `yPos` gives the flight a fixed resting height; without it, the target's present
    // height is taken as the place to return to.
    const double rest = flight.yPos.value_or(target->y);
    const double scale = target->xScale;
    target->y = rest;
    // The tag is common to all targets, so a new flight also ends one that is under way on another
    // object.
    tween::cancelTag(flyTag);
    // With a rest of 100 and a scale of 1, the target goes to 95 at 1.6 times its size in 200 ms,
    // then fades while rising to 65 in 600 ms, and is put back at 100 while invisible.
    tween::to(target, {.time = 200ms,
                       .y = rest - 5,
                       .scale = scale * 1.6,
                       .alpha = 1,
                       .tag = flyTag,
                       .onComplete = [target, rest, scale] {
                           tween::to(target, {.time = 600ms,
                                              .y = rest - 35,
                                              .scale = scale,
                                              .alpha = 0,
                                              .tag = flyTag,
                                              .onComplete = [target, rest] { target->y = rest; }});
                       }});
}

void battleResult(const ContestBattle& result) {
    const auto content = display::newGroup();
    const bool hasWon = result.result.winner != "A";
    display::newImage(content, "assets/unpack/box/hegemony_battle_result_bg.png", SCREEN_CENTER);
    imageMod::create(content, "text", 3, hasWon ? "text_hegemony_battle_win" : "text_hegemony_battle_lose",
                     {HALF_W, HALF_H - 120});
    const auto line = [&](const std::string& text, double lineY) {
        uiMod::plainText({.parent = content, .x = HALF_W, .y = lineY, .str = text, .size = 28, .color = 1});
    };
    const auto role = pvpMod::getPvpRoleData();
    if (result.result.winner == "B") {
        musicMod::play(sounds::victory);
        // The manor's name and score come from the player's role data, not from the battle result,
        // so that data must be up to date first. If no manor is held, or it has no row, both lines
        // are left out.
        if (const auto manor = role.Occupy.value_or(0) > 0 ? pvpMod::getPvpManorCfg(*role.Occupy) : nullptr) {
            line("恭喜你占领了" + manor->Name, HALF_H - 20);
            line("积分+" + std::to_string(manor->AttackScore), HALF_H + 50);
        }
    } else {
        musicMod::play(sounds::defeat);
        const auto found = result.dead_stat.find("A");
        // A side without an entry in `dead_stat` counts as no losses, so the line reads 0 instead
        // of failing.
        const auto killed = found == result.dead_stat.end() ? 0 : pvpMod::totalDisciple(found->second);
        line("击退敌方侍卫 : " + std::to_string(killed), HALF_H - 20);
        if (result.GainScore) line("获得积分 : " + std::to_string(*result.GainScore), HALF_H + 50);
    }
    const auto popup =
        gameUiMod::showBubblePopup({.titlePadding = 0, .showG = content, .needBg = false, .alpha = 0.01});
    // Made after the popup, because the tap has to close it, and sent to the back so it does not
    // cover the text. It is almost invisible but takes taps over the screen.
    uiMod::createMaskLayer({.parent = content, .alpha = 0.01, .onRelease = [popup] { popup->removeGroup(); }})
        ->toBack();
}

Group barrageLine(const ChatMessage& message) {
    std::string text;
    // Line breaks are dropped rather than replaced, since the barrage has a single line; a break
    // would push the rest of the text out of it.
    for (char c : message.Content.text) {
        if (c != '\n' && c != '\r') text.push_back(c);
    }
    return chatMod::createContentGroup({.parent = globalGroup(),
                                        .tSplitMsg = chatMod::splitStrMsg(text),
                                        .colorId = 1,
                                        .nMaxLen = barrageLineLength,
                                        .nMaxLine = 1,
                                        .isNotSkip = true});
}

void createFly(const ChatMessage& message, Millis delay) {
    if (message.Channel != ChatChannel::expedition) return;
    if (scenes::currentName() != pvpMod::sceneName) return;
    if (pvpMod::getActivityStatus() != ContestStatus::starting) return;
    if (message.Id == lastBarrageId || pvpMod::getPvpType() != ContestKind::expedition) return;
    // Stored only after every check has passed, so a message refused for its scene or status can
    // still fly if it is handed over later. Only the latest id is kept: 7, 7 flies once, but 7, 8,
    // 7 flies three times.
    lastBarrageId = message.Id;
    const auto line = barrageLine(message);
    const bool isOwnServer = crossRealmMod::isOwnServer(message.ServerId);
    animations::barrageEffect({.masterId = message.Image,
                               .showG = line,
                               .time = 6000ms,
                               .delay = delay,
                               .boxImgId = isOwnServer ? 2 : 4,
                               .noPause = true});
}

}  // namespace pvpUi
