/*
 * Lays out the role card with three martial track rows beneath it, 170 apart. Each row is a box
 * with a TrackPanel over it and a button on the right. The tiandao button opens a popup that is
 * handed a redraw callback, whereas the other two show a table and leave the tab as it is.
 */
#include "game/role/screens/roleDetailDialog.h"

#include "game/role/screens/roleCard.h"
#include "game/role/screens/tianDaoPopup.h"
#include "game/role/screens/trackPanel.h"
#include "ui/widgets/buttons.h"
#include "ui/widgets/ninePatch.h"

namespace roleDetailDialog {
namespace {

using martialTracks::Track;

constexpr double buttonX = 556;

class DetailsTab : public display::GroupObject {
public:
    void build() {
        card_ = display::make<RoleCard>(this);
        addTianDaoRow(657);
        addTableRow(Track::wudao, 827);
        addTableRow(Track::badao, 997);
    }

private:
    // Creates the box before the panel so that the panel's content lies on top. The panel is
    // returned for callers that must refresh it later; the table rows ignore it.
    Shared<TrackPanel> addRow(Track track, double y) {
        uiMod::createRegularNinePatchImage(
            {.parent = this, .x = HALF_W, .y = y, .imgPath = uiMod::contentBox2Path, .width = 612, .height = 144});
        return display::make<TrackPanel>(this, track, Point{36, y});
    }

    void addTianDaoRow(double y) {
        const auto panel = addRow(Track::tiandao, y);
        // Refreshes the leadership on the card along with the row, since both are shown at once.
        // The panel is captured by value, so the handle outlives this method.
        const auto redraw = [this, panel] {
            panel->update();
            card_->updateLeadership();
        };
        myWidget::createButton(
            {.parent = this, .x = buttonX, .y = y, .defaultFile = "btn_track_up", .onRelease = [this, redraw] {
                 showTianDaoPopup(this, redraw);
             }});
    }

    void addTableRow(Track track, double y) {
        addRow(track, y);
        myWidget::createButton({.parent = this,
                                .x = buttonX,
                                .y = y,
                                .defaultFile = "btn_info",
                                .onRelease = [track] { showExpTable(track); }})
            ->setScale(1.25);
    }

    Shared<RoleCard> card_;
};

}  // namespace

Group create(const Group& parent) {
    return display::make<DetailsTab>(parent);
}

}  // namespace roleDetailDialog
