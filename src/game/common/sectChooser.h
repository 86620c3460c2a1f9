#pragma once

#include <vector>

#include "ui/widgets/pageStrip.h"

namespace gameUiMod2 {

/// The heroes of the sects, full screen, to swipe through by their figures or their portraits. All that it runs ends
/// with its removal.
class SectChooser : public display::GroupObject {
public:
    /// The sect on show.
    int curRoleIndex = 1;

    void build(double maskAlpha);

private:
    struct Sect {
        Group captions;
        Object frame;
        Object chosenFrame;
    };

    Object addFigure(int sect);
    Object addPortrait(int sect);
    void addStrips(int count);
    void markChosen(int sect);
    void beginSwipe();
    void endSwipe();
    void fadeOut(const Object& element);

    std::vector<Sect> sects_;
    Group effects_;
    Group arrows_;
    PageStrip figures_;
    PageStrip portraits_;
    bool isSwiping_ = false;
    int sectAtSwipe_ = 1;
};

Shared<SectChooser> createRoleImgView(const Group& parent, double maskAlpha = 0.7);

}  // namespace gameUiMod2
