// What the prologue shows over every scene: the unseen mask, the speech box and the countdown of the exit.
#include <fmt/format.h>

#include "core/globals.h"
#include "core/hooks.h"
#include "game/common/awardGain.h"
#include "game/dungeon/model/localDungeonMod.h"
#include "game/dungeon/model/localDungeonView.h"
#include "game/dungeon/screens/picturePreload.h"
#include "platform/shapes.h"
#include "platform/tween.h"
#include "ui/media/imageMod.h"
#include "ui/media/musicMod.h"
#include "ui/widgets/colors.h"
#include "ui/widgets/labels.h"
#include "ui/widgets/maskLayer.h"

namespace {

// Low enough that the portrait standing behind it shows the speaker's shoulders; its top stays where the loading
// screen's line is covered.
constexpr Size boxSize{600, 160};
// This is the box's centre: its lower edge lies 106 above the foot of the screen, its centre 186
// above.
constexpr double boxY = SCREEN_H - 106 - boxSize.height / 2;
constexpr double lineWidth = 400;
constexpr Millis popInTime = 200ms;
constexpr Millis firstPopInDelay = 100ms;

Shape mask;
/// Whether a portrait has popped in since the prologue's tables were last emptied.
bool hasShownPortrait = false;

/// The box at the foot of the screen, with the speaker's portrait beside the line.
class SpeechBox : public display::GroupObject {
public:
    void build() {
        // The tap belongs to the blocker, not to the box picture, so the player need not hit the
        // box to go on.
        uiMod::createTouchBlocker(this)->onTap([] {
            musicMod::play(sounds::click);
            localDungeonMod::tapSpeechBox();
        });
        // Created before the box picture, so that portraits put into it later are still drawn
        // behind the box.
        portraitSeat_ = display::newGroup(this);
        imageMod::create(this, "box", 1, "prologue_speech_box", {HALF_W, boxY});
        namePlate_ = display::newGroup(this);
        imageMod::create(namePlate_, "other", 1, "boss_name_plate");
        name_ = uiMod::strokeText({.parent = namePlate_, .size = 22, .color1 = 13});
        line_ =
            uiMod::plainText({.parent = this, .size = 22, .color = 1, .anchor = Anchor::topLeft, .width = lineWidth});
    }

    void show(const DialogRow& row) {
        toFront();
        // Any value other than "left" puts the speaker on the right.
        const bool isLeft = row.Direction == "left";
        const double boxLeft = HALF_W - boxSize.width / 2;
        const double boxTop = boxY - boxSize.height / 2;
        line_->setText(row.Content);
        // The player's own lines stand out from the others'.
        uiMod::setFontColor(line_, row.IsRole ? 16 : 1);
        // The line is 400 wide in a box of 600: beside a left portrait it runs from 170 to 570,
        // beside a right one from 30 to 430, which leaves 170 for the figure on either side.
        line_->setPosition({isLeft ? boxLeft + 170 : boxLeft + 30, boxTop + 48});
        name_->setText(row.Name);
        namePlate_->setPosition(Point{isLeft ? boxLeft + 100 : boxLeft + boxSize.width - 100, boxTop} +
                                Point{row.NameX, row.NameY});
        showPortrait(row, isLeft, {isLeft ? boxLeft : boxLeft + boxSize.width, boxTop + boxSize.height});
    }

private:
    void showPortrait(const DialogRow& row, bool isLeft, Point corner) {
        // DeltaX is mirrored, so a positive value moves the portrait towards the middle from both
        // sides: 20 means 20 to the right on the left, 20 to the left on the right.
        const Point place = corner + Point{isLeft ? row.DeltaX : -row.DeltaX, row.DeltaY};
        // Compares the number together with IsRole, since the same number may mean an npc's
        // picture in one row and go with the player in another. The first row matches nothing, as
        // shownImage_ is still empty.
        const bool isSame = shownImage_ == std::pair(row.ImgId, row.IsRole);
        if (!isSame) {
            portraitSeat_->removeChildren();
            portrait_ = display::newImage(portraitSeat_, dungeonPictures::portraitOf(row.IsRole, row.ImgId));
            shownImage_ = {row.ImgId, row.IsRole};
        }
        // Done for an unchanged portrait too, because the same speaker may move to the other side
        // between two rows.
        uiMod::setAnchor(portrait_, isLeft ? Anchor::bottomLeft : Anchor::bottomRight);
        portrait_->setPosition(place);
        if (isSame) return;
        portrait_->setScale(0.6);
        // The exchange returns the old flag and sets it: the first portrait waits 100 ms, later
        // ones start at once. The flag lives outside the box, so a box built anew does not bring
        // the wait back; forgetPortraits does.
        tween::to(portrait_, {.time = popInTime,
                              .delay = std::exchange(hasShownPortrait, true) ? Millis{} : firstPopInDelay,
                              .scale = 1,
                              .easing = easing::outBack});
    }

    Group portraitSeat_;
    Image portrait_;
    Group namePlate_;
    StrokeText name_;
    Text line_;
    std::optional<std::pair<int, bool>> shownImage_;
};

Shared<SpeechBox> speechBox;
Group countdown;
StrokeText countdownTime;

void showMask() {
    // The old mask goes first; otherwise its handle would be overwritten and removeMask could no
    // longer reach it.
    display::remove(mask);
    mask = uiMod::createTouchBlocker(globalGroup());
}

void showRow(DialogRow row) {
    // One box serves successive rows, which lets it recognise a repeated speaker; it is built
    // again if it has been removed.
    if (!display::exists(speechBox)) speechBox = display::make<SpeechBox>(globalGroup());
    speechBox->show(row);
}

void showCountdown(int seconds) {
    // The frame and its text are built once, and later calls rewrite just the seconds.
    if (!display::exists(countdown)) {
        countdown = display::newGroup(globalGroup(), SCREEN_CENTER);
        imageMod::create(countdown, "box", 1, "box_tips_1");
        uiMod::strokeText({.parent = countdown, .y = -16, .str = "战斗进行中。滑动屏幕可以观看友军战况。", .size = 22});
        countdownTime = uiMod::strokeText({.parent = countdown, .y = 16, .size = 22, .color1 = 13});
    }
    countdownTime->setText(fmt::format("(剩余{}秒)", seconds));
}

}  // namespace

// Fills the slots of localDungeonView, so that the prologue's model can drive these screens
// without including them. A slot added there for a screen here needs its assignment in this list.
const hookWiring::Answer answer{[] {
    localDungeonView::showMask = showMask;
    localDungeonView::removeMask = [] { display::remove(mask); };
    localDungeonView::showDialogRow = showRow;
    localDungeonView::removeSpeechBox = [] { display::remove(speechBox); };
    localDungeonView::forgetPortraits = [] { hasShownPortrait = false; };
    localDungeonView::showCountdown = showCountdown;
    localDungeonView::removeCountdown = [] { display::remove(countdown); };
    localDungeonView::showAwards = [](Awards awards, std::function<void()> done) {
        gameUiMod::showNewGettAwardEffect({.itemList = std::move(awards), .listFinish = std::move(done)});
    };
}};
