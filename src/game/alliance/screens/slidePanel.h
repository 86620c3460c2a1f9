#pragma once

#include <functional>
#include <string>

#include "platform/display.h"
#include "ui/widgets/board.h"
#include "ui/widgets/effectScrollView.h"

/// The alliance's panels that slide up over everything: a near-transparent mask, a board and its title.
namespace allianceSlidePanel {

struct Options {
    std::string bgImgPath = "assets/unpack/bg/scene_bg_4.jpg";
    /// Under the title; the board's own when empty.
    std::string titleBgPath;
    /// A frame of the "text" sheet.
    std::string titleImg;
    /// Runs when the close button is pressed, before the slide.
    std::function<void()> onClose;
};

class PanelObject : public display::GroupObject {
public:
    display::Callback<void()> onClose{this};

    void build(const Options& options);
    /// Slides down in 300 ms and removes itself, hearing no more touches from the start; once.
    void close();
    /// The bar along the panel's foot, and a list from `top` down to it.
    EffectScrollView addListOverFoot(double top);

private:
    Board board_;
};

}  // namespace allianceSlidePanel

using SlidePanel = Shared<allianceSlidePanel::PanelObject>;

namespace allianceSlidePanel {

/// In `globalGroup`, sliding up from one screen height below in 300 ms.
SlidePanel open(const Options& options);

/// The name, VIP badge and power lines of a member or applicant, from `left`.
struct LordLines {
    std::string name;
    int vipLv = 0;
    int vipIsActive = 0;
};
void addLordName(const Group& parent, Point left, const LordLines& lord, int color = 1);

}  // namespace allianceSlidePanel
