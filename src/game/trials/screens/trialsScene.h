#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "game/trials/model/trialsMod.h"

class ChapterMapObject;

/// What the trials overlay offers the pieces that it holds.
class TrialsView : public trialsMod::ChapterView {
public:
    /// Brings the chapter's button to the strip's middle; `onDone` gets its place on the screen.
    virtual void scrollChapter(int chapter, std::optional<Millis> time, std::function<void(Point)> onDone) = 0;
    virtual void selectChapterBtn(int chapter) = 0;
    virtual Shared<ChapterMapObject> getMapGroup(int chapter) = 0;
    virtual std::vector<Shared<ChapterMapObject>> getMapGroups() = 0;
    virtual void setArrowInSection(int chapter, int section) = 0;
    /// The layer over the maps that popups and the battle preparation join.
    virtual Group viewGroup() = 0;
};

/// The overlay, while it is the one shown.
TrialsView* trialsView();
