/*
 * Lists the servers over the login scene and lets an account without a bound server choose one. A
 * tap on a cell stores the choice and then hides the overlay; hiding calls the opener's callback,
 * which reads the new choice. An account that is already bound sees its server at the top, and the
 * list below is for looking only.
 */
#include "game/login/sceneNames.h"

#include "game/account/model/sdkConfClass.h"
#include "game/login/screens/serverLine.h"
#include "platform/button.h"
#include "platform/scene.h"
#include "platform/scrollView.h"
#include "ui/media/objectEffects.h"
#include "ui/widgets/grid.h"
#include "ui/widgets/labels.h"
#include "ui/widgets/maskLayer.h"

namespace {

constexpr double frameTop = 168;
constexpr double listWidth = 548;
constexpr double listLeft = HALF_W - listWidth / 2;
constexpr double listTop = 440;
constexpr double listHeight = 496;
constexpr double rowHeight = 84;

// Two columns, each half the list wide: the first centre is at 137, 42, and cells lie 274 apart
// across and 84 down. The result is relative to the list's left edge, so a cell placed straight in
// the scene must add listLeft.
Point cellCenter(int index) {
    return uiMod::Grid{{listWidth / 4, rowHeight / 2}, {listWidth / 2, rowHeight}, 2}.at(index);
}

// Used both for the bound server and for the rows of the list. It attaches no tap handler;
// addServers does that where a choice is allowed.
Group createCell(const Group& parent, Point center, const ServerRecord& server) {
    constexpr double margin = 20;
    const auto cell = display::newGroup(parent, center);
    const auto box = display::newImage(cell, "assets/unpack/box/box_server_name_bg.png");
    const auto line = display::make<ServerLine>(cell, server, 22 + addTxtSize);
    line->hideState();
    // Cell coordinates start at the middle of the box, so its left edge is at minus half its
    // width: a box 260 wide starts the line at -110, which leaves the margin of 20.
    line->x = margin - box->width() / 2;
    return cell;
}

class SelectServerScene : public scenes::SceneWith<SelectServerParams> {
public:
    void create() override {
        const bool isBound = sdkConfClass::getCurAccountInfo().RoleStatus != 0;
        uiMod::createMaskLayer({.parent = this});
        addFrame();

        const auto boundHeader = addHeader("当前绑定区服", 262);
        uiMod::plainText({.parent = boundHeader,
                          .x = listWidth - 18,
                          .str = "(一个账号只能绑定一个区服)",
                          .size = 18,
                          .color = 1,
                          .anchor = Anchor::right});
        // Only x comes from the grid, so that the cell lines up with the left column of the list
        // below; its height is fixed under the header.
        if (isBound) createCell(this, {listLeft + cellCenter(0).x, 336}, sdkConfClass::getServerInfo());

        addLegend(addHeader("全部区服", 410));
        addServers(!isBound);
    }

    // Runs however the overlay is hidden, so the close button and a choice both report here. The
    // callback may be empty, and calling an empty std::function would throw.
    void willHide() override {
        if (params.onClose) params.onClose();
    }

private:
    void addFrame() {
        display::newImage(this, "assets/unpack/box/box_select_server_bg.png", SCREEN_CENTER);
        display::newImage(this, "assets/unpack/box/box_brow.png", {HALF_W, frameTop + 14});
        uiMod::strokeText({.parent = this,
                           .x = HALF_W,
                           .y = frameTop + 14,
                           .str = "区服列表",
                           .size = 30,
                           .color1 = 2,
                           .color2 = 12});
        widget::newButton({.parent = this,
                           .x = SCREEN_W - 52,
                           .y = frameTop + 22,
                           .defaultFile = "assets/unpack/button/btn_rect_close.png",
                           .overFile = "assets/unpack/button/btn_rect_close_over.png",
                           .onRelease = [] { scenes::hideOverlay(); }});
    }

    /// The bar's origin is the middle of its left edge.
    Group addHeader(const char* title, double centerY) {
        const auto header = display::newGroup(this, {listLeft, centerY});
        display::newImageRect(header, "assets/unpack/box/box_narrow_list.png", {listWidth, 46}, {listWidth / 2, 0});
        uiMod::plainText({.parent = header, .x = 18, .str = title, .size = 22, .color = 13, .anchor = Anchor::left});
        return header;
    }

    // The lamps and words come from the same table as the server lines, so the legend cannot
    // differ from what it explains. The test state has no entry of its own; it uses the same lamp
    // picture as the good state.
    static void addLegend(const Group& header) {
        const auto addWord = [&header](const char* word, double left) {
            uiMod::plainText(
                {.parent = header, .x = left, .str = word, .size = 18, .color = 1, .anchor = Anchor::left});
        };
        addWord("区服状态:", 204);
        // Lamps stand at 312, 394 and 476, each with its word 16 further right, which keeps the
        // last word's start at 492, within the bar's 548.
        double lampX = 312;
        for (const auto state : {ServerState::good, ServerState::full, ServerState::maintenance}) {
            const auto& look = serverStateLook(state);
            display::newImageRect(header, look.image, {24, 24}, {lampX, 0});
            addWord(look.label, lampX + 16);
            lampX += 82;
        }
    }

    void addServers(bool canChoose) {
        const auto list = widget::newScrollView({.parent = this,
                                                 .left = listLeft,
                                                 .top = listTop,
                                                 .width = listWidth,
                                                 .height = listHeight,
                                                 .bottomPadding = 20,
                                                 .horizontalScrollDisabled = true});
        int index = 0;
        for (const auto& server : sdkConfClass::getRouteData().Root.servers) {
            // The index rises for each server, tappable or not, so cells fill the rows from left
            // to right in the order of the route data.
            const auto cell = createCell(list->content(), cellCenter(index++), server);
            if (!canChoose) continue;
            // Copies the id, because the tap comes long after the loop and must not depend on the
            // record still being there.
            const auto choose = [id = server.id] {
                // The choice must be stored before the overlay is hidden, since hiding leads to
                // the callback that redraws the server's name.
                sdkConfClass::setSID(id);
                scenes::hideOverlay();
            };
            cell->onTap([cell, choose] { animations::imgBtnEffect(cell, choose); });
        }
    }
};

const scenes::Entry<SelectServerScene> entry{loginScenes::serverList};

}  // namespace
