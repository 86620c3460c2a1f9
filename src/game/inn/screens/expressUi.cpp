/*
 * Supplies what the escort panels and dialogs share: the cart sprite, the endless road, the black
 * wipe between two views, the coloured notice sentences, award rows and a few popups. The display
 * pieces are built under a group passed in by the caller, while the wipe and the popups find their
 * own place. Colours for cart levels come from one lookup in the model, so a level looks alike in
 * notices and messages. A road keeps its own timer, and its user must pause it while hidden and
 * clean it at the end.
 */
#include "game/inn/screens/expressUi.h"

#include <fmt/format.h>

#include "core/globals.h"
#include "game/common/battleDoors.h"
#include "game/common/goodsIcon.h"
#include "game/common/headCards.h"
#include "game/common/model/playerCard.h"
#include "game/common/playerDialog.h"
#include "game/inn/model/innAction.h"
#include "game/shop/model/goodsMod.h"
#include "platform/scene.h"
#include "platform/shapes.h"
#include "platform/timer.h"
#include "platform/tween.h"
#include "ui/media/imageMod.h"
#include "ui/media/musicMod.h"
#include "ui/widgets/labels.h"
#include "ui/widgets/maskLayer.h"
#include "ui/widgets/toast.h"

namespace expressUi {
namespace {

// The wipe begins four screen widths to the right and leaves as far to the left, which keeps the
// sheet and its edges out of sight at both ends.
constexpr double wipeStart = 4 * SCREEN_W;
constexpr double edgeScale = 5.1;
constexpr Millis wipePause = 100ms;

// The anchor is the image's right side, so a plain edge reaches left from x, and the negative
// scale of a mirrored one turns it to reach right. Placed 5 inside the sheet, each overlaps the
// black and leaves no gap.
Image newEdge(const Group& wipe, double x, double y, bool isMirrored) {
    const auto edge = imageMod::create(wipe, "other", 1, "express_change_edge", {x, y});
    edge->setAnchor(1, 0);
    edge->setScale(isMirrored ? -edgeScale : edgeScale, edgeScale);
    return edge;
}

Group newWipe(const Group& layer) {
    const auto wipe = display::newGroup(layer, {wipeStart, 0});
    display::newRect(wipe, SCREEN_CENTER, SCREEN_SIZE, Color::black());
    // Two pieces, one below the other, cover the height of each side.
    for (const double y : {0.0, 765.0}) {
        newEdge(wipe, 5, y, false);
        newEdge(wipe, SCREEN_W - 5, y, true);
    }
    // Hidden until the first tween starts, so a delay before the wipe shows nothing.
    wipe->isVisible = false;
    return wipe;
}

std::string awardText(const Award& award) {
    return goodsMod::getNewGoodsName(award) + "x" + std::to_string(award.Count);
}

// Items take the colour of the cart level equal to their own level, with 1 for an item that has
// none; every other kind of award has the fixed colour 4.
int awardColor(const Award& award) {
    if (award.Type != enums::goodsType::VALUE_ITEM) return 4;
    const auto level = goodsMod::getItemCfg(award.Type, award.Id).ItemLv.value_or(1);
    return expressMod::getCarLevelColorName(level).colorId;
}

Group sentence(std::vector<std::string> strs, std::vector<int> colors, const SentenceOptions& options) {
    return uiMod::mulColorText({.parent = options.parent,
                                .x = options.x,
                                .y = options.y,
                                .strs = std::move(strs),
                                .colors = std::move(colors),
                                .size = 22,
                                .width = options.oneLine ? 500.0 : 440.0,
                                .lineNum = options.oneLine ? 1 : 0});
}

}  // namespace

// Gives the cart a sprite from the start, since setStatus() uses sprite_ without a test.
void DartCarObject::build() {
    setQuality(1);
}

void DartCarObject::setQuality(int level) {
    // An unchanged level keeps the running sprite; panels set the level at every redraw, which
    // would otherwise restart the animation each time.
    if (level == quality) return;
    // The sprite's name is taken from the CartLevel value, while quality keeps the number as it
    // was given, so that the test above compares like with like.
    const CartLevel shown = level;
    if (sprite_) sprite_->removeSelf();
    sprite_ = sprNewMod::createSprite(this, "express_carriage_" + std::to_string(shown.value), {},
                                      {.sequence = status_, .removeAtEnd = false});
    // The new sprite takes over the stored status, so a standing cart goes on standing after a
    // change of level.
    sprite_->setSequence(status_);
    sprite_->play();
    quality = level;
}

void DartCarObject::setStatus(const std::string& name) {
    status_ = name;
    sprite_->setSequence(name);
    sprite_->play();
}

DartCar createDartCar(const Group& parent, Point position) {
    auto car = display::make<DartCarObject>(parent);
    car->setPosition(position);
    return car;
}

// Sweeps a black sheet over the screen, runs midListener while it covers everything, then sweeps
// it away and runs listener. With a time of 1000 ms and no delay, the sheet arrives at 500 ms,
// rests for 100 ms and is gone at 1100 ms, so the pause comes on top of the given time.
void dialogChangeEffect(const WipeOptions& options) {
    const auto overlay = expressMod::getExpressScene();
    // The wipe goes into the escort overlay when one is shown, and into the global group when
    // there is none or the caller asks for it.
    const Group layer = overlay && !options.insertGlobal ? Group(overlay) : globalGroup();
    // Touches stay blocked from the call, delay included, until the sheet has left.
    const auto mask = uiMod::createTouchBlocker(layer);
    const auto wipe = newWipe(layer);
    const Millis half = options.time / 2;
    const auto finish = [mask, wipe, listener = options.listener] {
        // The listener runs before the blocker goes, so the player cannot tap anything until it
        // has done its work.
        if (listener) listener();
        mask->removeSelf();
        wipe->removeSelf();
    };
    const auto sweepOn = [wipe, half, tag = options.tag, finish] {
        tween::to(wipe, {.time = half, .delay = wipePause, .x = -wipeStart, .tag = tag, .onComplete = finish});
    };
    tween::to(wipe, {.time = half,
                     .delay = options.delay,
                     .x = 0,
                     .tag = options.tag,
                     .onStart = [wipe] { wipe->isVisible = true; },
                     .onComplete =
                         [mid = options.midListener, sweepOn] {
                             // The view is swapped here, behind the full black, and before the
                             // second half is started.
                             if (mid) mid();
                             sweepOn();
                         }});
}

// Lines the images up from the screen's centre to the right. At least two copies are needed to
// close the loop, so a single path is used twice. paths must not be empty, as the index is taken
// modulo its size.
void RollBgObject::build(const std::vector<std::string>& paths, double speed) {
    speed_ = speed;
    const std::size_t count = std::max<std::size_t>(paths.size(), 2);
    for (std::size_t index = 0; index < count; ++index) {
        const auto copy = display::newImage(this, paths[index % paths.size()]);
        if (copies_.empty()) {
            copy->setPosition(SCREEN_CENTER);
        } else {
            const auto& before = copies_.back();
            // Each copy overlaps the one before by a pixel to hide the seam. With both 1000 wide
            // and the first centred at 320, the second stands at 320 + 500 + 500 - 1 = 1319, so it
            // begins at 819 where the first ends at 820.
            copy->setPosition(before->x + before->width() / 2 + copy->width() / 2 - 1, HALF_H);
        }
        copies_.push_back(copy);
    }
    timer_ = timer::every(this, 10ms, [this] { step(); });
}

// Moves every copy by one step and sends a copy that has left the screen on the left to the end of
// the row. The check looks at the left side alone, so the speed has to be negative for the road to
// go round.
void RollBgObject::step() {
    for (std::size_t index = 0; index < copies_.size(); ++index) {
        const auto& copy = copies_[index];
        copy->x += speed_;
        if (copy->x > -copy->width() / 2) continue;
        const bool isFirst = index == 0;
        const auto& before = isFirst ? copies_.back() : copies_[index - 1];
        // The first copy follows the last, which has not moved yet in this step, so its coming
        // move is added beforehand. At a speed of -2 the last copy would otherwise slip 2 away,
        // more than the overlap of 1 can hide. For other copies the one before has already moved.
        const double beforeX = isFirst ? before->x + speed_ : before->x;
        copy->x = beforeX + before->width() / 2 + copy->width() / 2 - 1;
    }
}

void RollBgObject::clean() {
    timer::cancel(timer_);
}

void RollBgObject::setRunning(bool isRunning) {
    isRunning ? timer::resume(timer_) : timer::pause(timer_);
}

RollBg createRollBg(const Group& parent, const std::vector<std::string>& paths, double speed) {
    return display::make<RollBgObject>(parent, paths, speed);
}

// Joins the robber's deed, the victim's name, the cart's level and the loot into one sentence.
// strs and colors run side by side, so each string added needs its own colour in the same place.
Group ceateRobText(const EscortNotice& notice, const SentenceOptions& options) {
    const auto look = expressMod::getCarLevelColorName(notice.CarType);
    std::vector<std::string> strs;
    std::vector<int> colors;
    if (notice.NoticeType == static_cast<int>(NoticeKind::aimedRobbery)) {
        strs = {"指定", "劫取"};
        colors = {8, 14};
    } else {
        strs = {"不小心劫取"};
        colors = {14};
    }
    for (auto [str, color] : {std::pair{shownName(notice.ChargeNickName, notice.ChargeAllanceName), 13},
                              std::pair<std::string, int>{"的", 14}, std::pair{look.name, look.colorId},
                              std::pair<std::string, int>{"镖车,劫取对方", 14}}) {
        strs.push_back(std::move(str));
        colors.push_back(color);
    }
    for (std::size_t index = 0; index < notice.AwardList.size(); ++index) {
        const auto& award = notice.AwardList[index];
        const bool isLast = index + 1 == notice.AwardList.size();
        // The separator follows each award but the last. Without awards the sentence ends after
        // its fixed words.
        strs.push_back(awardText(award) + (isLast ? "" : "、"));
        colors.push_back(awardColor(award));
    }
    return sentence(std::move(strs), std::move(colors), options);
}

Group createGetText(const EscortNotice& notice, const SentenceOptions& options) {
    const auto look = expressMod::getCarLevelColorName(notice.CarType);
    return sentence({"领取了", look.name, "镖车，开始押镖旅程。"}, {14, look.colorId, 14}, options);
}

// A notice of any other kind gives an empty group handle, which the caller has to test before use.
Group createNoticeText(const EscortNotice& notice, const SentenceOptions& options) {
    switch (notice.NoticeType) {
        case static_cast<int>(NoticeKind::chanceRobbery):
        case static_cast<int>(NoticeKind::aimedRobbery):
            return ceateRobText(notice, options);
        case static_cast<int>(NoticeKind::cartSetsOut):
            return createGetText(notice, options);
        default:
            return {};
    }
}

void shwoChangeCarMsg(int level, ChangeKind kind) {
    const auto look = expressMod::getCarLevelColorName(level);
    const auto content = display::newGroup();
    imageMod::create(content, "box", 2, "prompt_bg_box");
    const auto words = display::newGroup(content, {0, -60});
    const std::string first = std::string("恭喜") + (kind == ChangeKind::change ? "更换" : "进阶");
    const auto lead =
        uiMod::strokeText({.parent = words, .str = first, .size = 28, .color1 = 1, .anchor = Anchor::right});
    const auto name = uiMod::strokeText({.parent = words, .str = look.name, .size = 28, .color1 = look.colorId});
    const auto tail =
        uiMod::strokeText({.parent = words, .str = "镖车!", .size = 28, .color1 = 1, .anchor = Anchor::left});
    const double half = name->width() / 2;
    // Centres the three pieces as one line, given that lead ends at its x, name is centred on it
    // and tail begins there. For widths of 120, 60 and 80, lead stands at -30 + 20 = -10, name at
    // 20 and tail at 50, so the line runs from -130 to 130.
    lead->x = -half - (tail->width() - lead->width()) / 2;
    name->x = lead->x + half;
    tail->x = name->x + half;
    const auto car = createDartCar(content, {0, 20});
    car->setQuality(level);
    car->setStatus("stand");
    car->setScale(0.6);
    gameUiMod::showMsgPopup({.showGroup = content});
}

void showSaveFormation(std::function<void()> closeListener) {
    battlePrepareDialog::create({.battleType = enums::battleType::SAVE_EXPRESS_FORMATION,
                                 .atkFunc =
                                     [](const FormationRecord& record) {
                                         innAction::saveEscortLineUp(record.embattle,
                                                                     [close = record.closeSetArmy](const Reply&) {
                                                                         gameUiMod::showMsgPopup("押镖阵容保存成功!");
                                                                         if (close) close();
                                                                     });
                                     },
                                 .closeListener = std::move(closeListener)});
}

// Keeps the order and any duplicates; an empty list gives an empty row.
Awards awardsOf(const std::vector<AwardTriple>& triples) {
    Awards awards;
    for (const auto& triple : triples) awards.push_back({.Type = triple.Type, .Id = triple.Id, .Count = triple.Count});
    return awards;
}

void addAwardRow(const Group& parent, Point centre, const Awards& awards, double iconSize, int nameColor) {
    // Six awards or more move closer together. Around a centre of 320, three stand at 220, 320 and
    // 420, while six run from 120 to 520 in steps of 80.
    const double pitch = awards.size() > 5 ? 80 : 100;
    const double first = centre.x - pitch * (static_cast<double>(awards.size()) - 1) / 2;
    for (std::size_t index = 0; index < awards.size(); ++index) {
        const double x = first + pitch * static_cast<double>(index);
        goodsMod::addAwardCell({.parent = parent,
                                .x = x,
                                .y = centre.y,
                                .goods = awards[index],
                                .size = iconSize,
                                .count = goodsMod::CountBadge::unlessZero,
                                .nameAt = {0, iconSize / 2 + 14},
                                .nameSize = 16,
                                .nameColor = nameColor});
    }
}

Object addPlayerHead(const Group& row, double x, int masterId, const std::string& nickName) {
    // A masterId below 1 is raised to 1, so a player without one still gets a portrait.
    const auto head = headMod::newRoleHead({.parent = row, .x = x, .masterId = std::max(masterId, 1)});
    head->onTap([nickName] {
        musicMod::play(sounds::click);
        // The card is asked for by name at each tap, and the dialog opens when it arrives.
        playerCard::requestByName(nickName,
                                  [](const PlayerCard& card) { gameUiMod::showPlayerImformationDialog(card); });
    });
    return head;
}

}  // namespace expressUi
