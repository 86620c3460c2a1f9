#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "game/shop/model/goodsRecords.h"
#include "game/trials/model/trialsMod.h"
#include "platform/display.h"

/// What the trials screens share: the cloud cover, the chapter scroll, the challenge offer, the guide arrow, the
/// chapter-opened effect and the result of a fight.
namespace trialsUi {

struct NotesOptions {
    std::string title;
    std::vector<std::string> lines;
    double height = 0;
    /// The first line's top.
    double top = HALF_H;
    /// The lines' width; they stand centred across the screen.
    double width = 480;
    double gap = 12;
};
/// A bubble popup of rules or notes, each line wrapped to the width.
void showNotes(const NotesOptions& options);

/// The clouds close over the screen; `onCovered` runs once they do.
void trialsChangeEffectShow(std::function<void()> onCovered = {});
/// The clouds part. Without clouds it does nothing and says so.
bool trialsChangeEffectHide(std::function<void()> onGone = {});
void trialsChangeEffectClean();

/// The chapter's description, unrolled after `delay`; a tap closes it once it has.
Group createChapterInfo(int chapter, Millis delay = {});

/// Offers to restore a challenge with the item, or to buy one. `onClose` runs before a trip to the recharge screen;
/// `afterUse` after the item was used, in place of its gain banner.
void showBuyAtkNumBox(std::function<void()> onClose = {}, std::function<void()> afterUse = {});

/// The one arrow over the section to play next, shared by the chapter maps.
Group getDownArrow();
void setDownArrow(int chapter, int section);
std::optional<trialsMod::Place> getDownArrowChapterSection();
/// Removes the arrow's picture and keeps its target.
void cleanDownArrowGroup();
void cleanDownArrow();

/// Over the open trials overlay only: the chapter's number stamps in and flies to its button.
void chapterUnlockEffect(int chapter);
/// A chapter's opening takes the place of the award banners.
void showTrialsFightResult(bool won, const Awards& awards = {}, std::optional<int> openedChapter = {});

}  // namespace trialsUi
