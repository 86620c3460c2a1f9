/*
 * Draws the wine parties of the chat and carries out their actions. A notice becomes a card, whose
 * tap asks for a drink, or a line of thanks. The picker holds a new party: from the row of wines
 * through one wine's box to the invitation request. A shared Picker ties row, box and close
 * handlers together, while a card keeps its state in which of its marks is visible. Both ways out
 * of the picker end in the caller's showField.
 */
#include "game/mail/screens/chatParty.h"

#include <fmt/format.h>

#include <map>
#include <memory>

#include "core/globals.h"
#include "game/common/awardGain.h"
#include "game/common/dialogParts.h"
#include "game/common/drinkEffects.h"
#include "game/mail/model/drinkMod.h"
#include "game/rules/buildingMod.h"
#include "game/shop/model/goodsAwards.h"
#include "platform/owner.h"
#include "platform/scrollView.h"
#include "platform/timer.h"
#include "platform/tween.h"
#include "ui/media/imageMod.h"
#include "ui/widgets/buttons.h"
#include "ui/widgets/labels.h"
#include "ui/widgets/maskLayer.h"
#include "ui/widgets/popups.h"
#include "ui/widgets/toast.h"

namespace chatParty {
namespace {

constexpr const char* pulseTag = "drinkPulse";
constexpr int wines[] = {1, 2};
constexpr double wineGap = 130;
constexpr double rowWidth = 555;
constexpr double restingScale = 0.7;
constexpr double chosenScale = 0.8;

bool isKnownWine(int wine) {
    return drinkMod::getDrinkers(wine).has_value();
}

std::string wineIcon(int wine) {
    return fmt::format("assets/unpack/icon/drink/icon_drink_{}.png", wine);
}

// A piece flagged true is replaced by the host's name, and its own text is not used: id 4 with
// host A reads 来，【A】，干了这杯酒！ Id 1 must stay, as thanksLine falls back to it for an id not listed
// here.
const std::map<int, std::vector<std::pair<std::string, bool>>> thanks{
    {1, {{"", true}, {"的酒真是醇厚，我已不胜酒力。", false}}},
    {2, {{"真是不可多得的好酒！多谢", false}, {"", true}, {"！", false}}},
    {3, {{"喝了", false}, {"", true}, {"的酒，腰也不酸了，腿也不疼了！", false}}},
    {4, {{"来，", false}, {"", true}, {"，干了这杯酒！", false}}},
    {5, {{"多谢", false}, {"", true}, {"请酒，日后必定为卿两肋插刀！", false}}},
};

/// The picker's row of wines, and the box of the one chosen.
struct Picker {
    Group layer;
    PickerOptions options;
    std::map<int, Group> icons;
    std::map<int, Image> glows;
    Group box;
    // Not reset when a box closes, so it counts only while isBoxOpen() is true.
    int shownWine = 0;

    // Wine 0 matches no icon and so puts the whole row back to rest. Both maps must hold the same
    // wines.
    void select(int wine) {
        for (const auto& [each, icon] : icons) {
            icon->setScale(each == wine ? chosenScale : restingScale);
            glows[each]->isVisible = each == wine;
        }
    }

    // Asks the display rather than testing the handle, because the handle stays set after the box
    // is closed.
    bool isBoxOpen() const { return display::exists(box); }
};

/// The pulse of a card's tap-to-drink mark: down to 95 % and back, each in a second, until the overlay closes.
void pulse(const Image& mark) {
    // Both halves carry the tag, so cancelling it reaches the mark in whichever half it is. The
    // loop has no end of its own: the second half's completion calls pulse again.
    tween::to(mark, {.time = 1000ms, .scale = 0.95, .tag = pulseTag, .onComplete = [mark] {
                         tween::to(mark, {.time = 1000ms, .scale = 1, .tag = pulseTag, .onComplete = [mark] {
                                              pulse(mark);
                                          }});
                     }});
}

/// The button that holds the party: the invitation goes out once the box and the picker are gone.
void addUseButton(const PopupBox& box, int wine, bool isShort, const std::shared_ptr<Picker>& picker) {
    myWidget::textButton({.parent = box,
                          .x = HALF_W,
                          .y = HALF_H + 120,
                          .text = "使   用",
                          .isGray = isShort,
                          .onRelease = [wine, picker, box] {
                              const PickerOptions options = picker->options;
                              // Given an empty owner and not the layer, because the layer is
                              // removed below before the timer fires; the copied options likewise
                              // serve the request and its reply without the picker. lastMsg is
                              // asked for only when the timer fires, and is 0 without the
                              // callback.
                              timer::after(Owner(), 1ms, [wine, options] {
                                  const std::int64_t lastMsg = options.lastMsg ? options.lastMsg() : 0;
                                  drinkMod::requestInviteDrink(wine, lastMsg, [options](const ChatPage& page) {
                                      if (options.takeMessages) options.takeMessages(page.MsgList);
                                  });
                              });
                              box->removeGroup();
                              picker->layer->removeSelf();
                              if (options.showField) options.showField();
                          }});
}

/// The box of one wine, with the button that holds the party.
void showInfoBox(int wine, const std::shared_ptr<Picker>& picker) {
    if (picker->isBoxOpen() && picker->shownWine == wine) return;
    if (picker->isBoxOpen()) display::remove(picker->box);
    // Comes after the old box's removal, so that a reset by its close listener during the removal
    // cannot undo the new highlight.
    picker->select(wine);
    picker->shownWine = wine;
    // Without a mask of its own the box leaves the row tappable, so another wine can be chosen
    // while it is open. The listener holds the picker weakly and does nothing once it is gone.
    const auto box = gameUiMod::createPopupBoxBg(
        {.height = 420, .titleText = "请酒", .isNeedMask = false, .closeListener = [weak = std::weak_ptr(picker)] {
             if (const auto kept = weak.lock()) kept->select(0);
         }});
    picker->box = box;
    display::newImage(box, wineIcon(wine), {HALF_W - 170, HALF_H - 70})->setScale(0.8);
    uiMod::plainText({.parent = box,
                      .x = HALF_W - 100,
                      .y = HALF_H - 110,
                      .str = drinkMod::wineName(wine),
                      .size = 26,
                      .color = 9,
                      .anchor = Anchor::left});
    const int drinkers = drinkMod::getDrinkers(wine).value_or(0);
    const int each = drinkMod::getPerAward(wine).value_or(0);
    uiMod::mulColorText({.parent = box,
                         .x = HALF_W - 100,
                         .y = HALF_H - 60,
                         .strs = {"使用后可请世界内的", std::to_string(drinkers), "人饮酒，饮酒者将获得",
                                  std::to_string(each), "元宝奖励"},
                         .colors = {15, 15, 15, 9, 15},
                         .size = 22,
                         .width = 300});
    dialogParts::addDivider(box, {HALF_W, HALF_H - 5}, 460);
    // A party uses one item: a count of 3 shows 1/3, a count of 0 shows 1/0 in colour 9 above a
    // grey button.
    const std::int64_t count = drinkMod::getCount(wine);
    uiMod::mulColorText({.parent = box,
                         .x = HALF_W - 220,
                         .y = HALF_H + 40,
                         .strs = {"本次消耗道具：", fmt::format("1/{}", count)},
                         .colors = {7, count <= 0 ? 9 : 7},
                         .size = 24});
    addUseButton(box, wine, count <= 0, picker);
}

/// Drinking at the party, once the hall is high enough and the card still offers it.
void drink(const PartyNotice& notice, const CardOptions& options, const Image& tap, const Image& drunk) {
    // Tested first, so a low hall gets this message even on a card already drunk from. The 5 in
    // the text is written out, not taken from hallLevelToDrink.
    if (buildingMod::getMainBuildingLevel() < drinkMod::hallLevelToDrink) {
        return gameUiMod::showMsgPopup("正殿5级后方可饮酒");
    }
    // The tap mark doubles as the record that the drink is still on offer.
    if (!tap->isVisible) return;
    drinkMod::requestDrink(notice.PartyId, [options, tap, drunk](const DrinkReply& reply) {
        if (reply.status) {
            // The field stays hidden during the clink; afterDrinking runs from the clink's restore
            // callback. The awards are booked from the reply before the clink is created.
            options.hideField();
            goodsMod::awardAllGoods(reply.Awards);
            tap->isVisible = false;
            drunk->isVisible = true;
            gameUiMod::createCupClink({.restore =
                                           [after = options.afterDrinking](int) {
                                               if (after) after();
                                           },
                                       .itemList = reply.Awards});
        } else if (reply.Info == "Ended") {
            gameUiMod::showMsgPopup("此酒已被饮完，城主去别家饮酒吧！");
        }
    });
}

}  // namespace

// Lays the card out from its top-left corner and returns it before the reply on its state is
// needed; until that comes, the card shows as drinkable.
Group partyCard(const CardOptions& options) {
    const PartyNotice& notice = options.notice;
    const Group card = display::newGroup(options.parent);
    if (isKnownWine(notice.ItemId)) {
        display::newImage(card, fmt::format("assets/unpack/box/drink_bg_{}.png", notice.ItemId), {cardWidth / 2, 75});
        display::newImage(card, wineIcon(notice.ItemId), {60, 75})->setScale(0.8);
        imageMod::create(card, "text", 1, fmt::format("text_drink_{}", notice.ItemId), {cardWidth / 2, 30});
    } else {
        display::newRoundedRect(card, {cardWidth / 2, 75}, {cardWidth, 150}, 16, Color::rgb(120, 40, 24));
    }
    uiMod::plainText({.parent = card,
                      .x = 110,
                      .y = 80,
                      .str = "今朝有酒今朝醉，诸君，请共饮此杯！",
                      .size = 22,
                      .color = 9,
                      .anchor = Anchor::left,
                      .width = 380});
    const Point markAt{cardWidth - 90, 125};
    const Image tap = imageMod::create(card, "other", 1, "text_tap_drink", markAt);
    const Image drunk = imageMod::create(card, "other", 1, "has_drinked", markAt);
    const Image ended = imageMod::create(card, "other", 1, "drink_finished", markAt);
    drunk->isVisible = ended->isVisible = false;
    pulse(tap);
    // A true status leaves the drink on offer. Otherwise the tap mark goes and Info picks its
    // replacement; a value other than Drank or Ended leaves no mark, and later taps stop at the
    // visibility test in drink.
    drinkMod::requestIsDrinked(notice.PartyId, owned(card, [tap, drunk, ended](const DrinkCheckReply& reply) {
                                   if (reply.status) return;
                                   tap->isVisible = false;
                                   drunk->isVisible = reply.Info == "Drank";
                                   ended->isVisible = reply.Info == "Ended";
                               }));
    // notice refers into the caller's options; capturing it by value gives the tap handler its own
    // copy.
    card->onTap([notice, options, tap, drunk] { drink(notice, options, tap, drunk); });
    return card;
}

// Texts and colours grow in step, since they pair up by position. TextId 5, host A and an award of
// 20 give 多谢, 【A】, 请酒，日后必定为卿两肋插刀！ and +20元宝 in colours 15, 7, 15 and 9. For the host, TextId is
// ignored.
Group thanksLine(const Group& parent, const PartyNotice& notice) {
    std::vector<std::string> texts;
    std::vector<int> colors;
    const std::string host = "【" + notice.Host + "】";
    if (notice.HostFlag) {
        texts = {"人生得意须尽欢，莫使金樽空对月！"};
        colors = {15};
    } else {
        const auto pieces = thanks.find(notice.TextId);
        for (const auto& [text, isHost] : pieces == thanks.end() ? thanks.at(1) : pieces->second) {
            texts.push_back(isHost ? host : text);
            colors.push_back(isHost ? 7 : 15);
        }
    }
    // Added to the host's line too, and left out for a wine without a known award.
    if (const auto each = drinkMod::getPerAward(notice.ItemId)) {
        texts.push_back(fmt::format("+{}元宝", *each));
        colors.push_back(9);
    }
    // Laid out from its top-left corner, as every other bubble's content, so that the row puts it inside its bubble.
    return uiMod::mulColorText({.parent = parent,
                                .x = 0,
                                .y = 15,
                                .strs = texts,
                                .colors = colors,
                                .size = 24,
                                .anchor = Anchor::topLeft,
                                .width = 400});
}

void openWinePicker(const PickerOptions& options) {
    const Group layer = display::newGroup(globalGroup());
    // Held by the row's taps, so that it lives as long as the picker.
    const auto picker = std::make_shared<Picker>(Picker{.layer = layer, .options = options});
    uiMod::createMaskLayer({.parent = layer, .alpha = 0.7, .onRelease = [weak = std::weak_ptr(picker)] {
                                const auto kept = weak.lock();
                                if (!kept || kept->isBoxOpen()) return;
                                // Waits 1 ms so that the mask is not removed from inside its own
                                // tap handler; the strong pointer keeps the picker alive until
                                // then.
                                timer::after(kept->layer, 1ms, [kept] {
                                    kept->layer->removeSelf();
                                    if (kept->options.showField) kept->options.showField();
                                });
                            }});
    const double stripY = SCREEN_H - 150;
    display::newImage(layer, "assets/unpack/bg/drink_bg.png", {HALF_W, stripY});
    dialogParts::addSideArrows(layer, stripY, rowWidth / 2 + 20);
    const auto row = widget::newScrollView({.parent = layer,
                                            .x = HALF_W,
                                            .y = stripY,
                                            .width = rowWidth,
                                            .height = 180,
                                            .verticalScrollDisabled = true,
                                            .friction = 0.8});
    // Centres exactly two wines: 277.5 - 65 puts them at 212.5 and 342.5, either side of the row's
    // middle. A third would land at 472.5, so this start depends on the number of wines.
    double x = rowWidth / 2 - wineGap / 2;
    for (const int wine : wines) {
        const Group icon = display::newGroup(row->content(), {x, 90});
        const Image glow = imageMod::create(icon, "other", 1, "activate_skill_select");
        glow->isVisible = false;
        display::newImage(icon, "assets/unpack/icon/frame/box_round_bg.png");
        display::newImage(icon, fmt::format("assets/unpack/icon/drink/icon_bg_{}.png", wine));
        display::newImage(icon, wineIcon(wine));
        imageMod::create(icon, "text", 1, fmt::format("text_item_drink_{}", wine), {0, 60});
        icon->setScale(restingScale);
        icon->onTap([wine, picker] { showInfoBox(wine, picker); });
        picker->icons[wine] = icon;
        picker->glows[wine] = glow;
        x += wineGap;
    }
}

void cancelTransition() {
    // The cards share one tag, so a single call stops the pulses of them all.
    tween::cancelTag(pulseTag);
}

}  // namespace chatParty
