/*
 * Shows dialogs for fixed buildings and bandit forts, built directly on the global group. A tap on
 * a tile is resolved to its fixed object, whose two ids go to the common entry; that entry picks
 * the fort's box, the building's panel or a plain message, in this order. The building's panel
 * comes in two frames, depending on whether people are listed for it, and a tap on one of them
 * lays a talk view over it. Nothing is kept between calls: the button and touch handlers hold the
 * group they close.
 */
#include "game/world/sceneNames.h"

#include <fmt/format.h>

#include "base/random.h"
#include "core/globals.h"
#include "game/common/dialogParts.h"
#include "game/common/headCards.h"
#include "game/dungeon/model/dungeonMod.h"
#include "game/world/model/crossServerMod.h"
#include "game/world/model/worldLookups.h"
#include "platform/timer.h"
#include "ui/media/imageMod.h"
#include "ui/media/musicMod.h"
#include "ui/widgets/buttons.h"
#include "ui/widgets/grid.h"
#include "ui/widgets/maskLayer.h"
#include "ui/widgets/popups.h"
#include "ui/widgets/toast.h"

namespace buildingInfoDialog {
namespace {

// Compared with the dialog id that showBuilding receives, not with the object id of the tapped
// piece.
constexpr int capitalId = 1;

/// `start` is the middle of the first line's left end; the lines stand 30 points apart.
void addLines(const Group& parent, Point start, const std::string& text, int unitsPerLine) {
    uiMod::cutLines({.parent = parent,
                     .x = start.x,
                     .y = start.y,
                     .str = text,
                     .units = static_cast<double>(unitsPerLine),
                     .size = 23,
                     .color = dialogParts::bodyColor});
}

/// Waits a frame, so that the closing touch reaches nothing beneath.
void closeSoon(const Group& view) {
    timer::after(view, 1ms, [view] { view->removeSelf(); });
}

/// The fort's dungeon: its description, whether it runs, and the way in.
void addDungeonBlock(const PopupBox& box, const DungeonEntry& dungeon, double top) {
    addLines(box, {95, top}, dungeon.Desc, 36);
    // An empty DungeonId means that the dungeon has not been opened; the state text, its colour,
    // the button and its action all follow from this.
    const bool isRunning = !dungeon.DungeonId.empty();
    uiMod::plainText({.parent = box,
                      .x = 95,
                      .y = top + 52,
                      .str = isRunning ? "进行中..." : "未开启",
                      .size = 22,
                      .color = isRunning ? dialogParts::enoughColor : dialogParts::shortColor,
                      .anchor = Anchor::left});
    // The ids are copied, because the handler runs after showFort has returned and its dungeon
    // entry is gone.
    const auto enter = [box, cfgId = dungeon.CfgId, dungeonId = dungeon.DungeonId] {
        box->removeGroup();
        // A dungeon not yet opened has no id of its own, so it is addressed by its configuration;
        // a running one is entered by its id.
        if (dungeonId.empty()) {
            dungeonMod::openDungeon(cfgId);
        } else {
            dungeonMod::enterDungeon(dungeonId);
        }
    };
    myWidget::textButton(
        {.parent = box, .x = 440, .y = top + 52, .text = isRunning ? "进入副本" : "开启副本", .onRelease = enter});
}

void showFort(const DungeonFortRow& fort) {
    const auto dungeon = dungeonMod::getDungeonDataByFortId(fort.Id);
    constexpr double dungeonHeight = 150;
    // With a dungeon the box is 150 higher, so what stands above the block moves up by 75 and what
    // stands below moves down by 75. The dividers then lie at 557 and 707 with the block between
    // them, starting at 590. Without a dungeon the shift is 0, and the one divider is at 632.
    const double shift = dungeon ? -dungeonHeight / 2 : 0;
    const auto box = gameUiMod::createPopupBoxBg(
        {.parent = globalGroup(), .height = 390 + (dungeon ? dungeonHeight : 0), .titleText = fort.Name});
    const Point picturePlace{180, 510 + shift};
    imageMod::create(box, "box", 3, "building_bg", picturePlace);
    imageMod::create(box, "building", 1, fmt::format("main_building_{}", fort.ImgId), picturePlace)->setScale(0.72);
    addLines(box, {315, 450 + shift}, "    " + fort.Desc, 20);
    if (dungeon) {
        imageMod::create(box, "other", 1, "line_4", {HALF_W, 632 + shift});
        addDungeonBlock(box, *dungeon, 665 + shift);
    }
    // The sign of the shift turns here: from this divider on, things belong to the lower part of
    // the box.
    imageMod::create(box, "other", 1, "line_4", {HALF_W, 632 - shift});
    myWidget::textButton({.parent = box,
                          .x = HALF_W,
                          .y = 695 - shift,
                          .text = "确   定",
                          .isInk = myWidget::Backing::ink,
                          .onRelease = [box] { box->removeGroup(); }});
}

void showTalk(int npcId, const WorldNpcRow& npc) {
    const auto view = display::newGroup(globalGroup());
    const auto close = [view] {
        musicMod::play(sounds::closeClick);
        closeSoon(view);
    };
    uiMod::createMaskLayer({.parent = view, .onRelease = close});
    uiMod::setAnchor(imageMod::create(view, "box", 3, "npc_talk_box", {HALF_W, 400}), Anchor::top);
    // Each opening draws a line at random. The test for an empty list comes first, so that the
    // pick has something to choose from; a person without lines, or whose line has no text, says
    // "……".
    const std::string line = npc.Content.empty() ? "" : crossServerMod::getWorldNpcDialogue(rng::pick(npc.Content));
    addLines(view, {75, 480}, line.empty() ? "……" : line, 24);
    headMod::newNpcIcon({.parent = view, .x = 510, .y = 510, .npcId = npcId, .isShowDesc = true});
}

// Lays out those who have a configuration and are marked to appear. Places are counted apart from
// the list, so someone left out leaves no gap: of three ids with the second hidden, the third
// takes place 1.
void addPeople(const Group& panel, const std::vector<int>& npcIds) {
    constexpr int perRow = 3;
    int place = 0;
    for (const int id : npcIds) {
        const auto npc = crossServerMod::getWorldNpcConfig(id);
        if (!npc || npc->IsAppear == 0) continue;
        const auto icon = headMod::newNpcIcon({.parent = panel, .npcId = id});
        // The icon has to exist before it is placed, since its height sets the distance of the
        // rows. The start lies one column of 140 left of the middle, which centres the three
        // columns.
        icon->setPosition(uiMod::Grid{{HALF_W - 140, HALF_H + 110}, {140, icon->height()}, perRow}.at(place));
        // Takes its own copies of id and npc, as the tap comes long after the loop has moved on.
        icon->onTap([id, npc] {
            musicMod::play(sounds::click);
            showTalk(id, *npc);
        });
        ++place;
    }
}

/// The small frame stands the picture on its backdrop; the large one has none.
void addDescription(const Group& panel, int buildingId, const WorldBuildingRow& building, Point shift,
                    bool hasBackdrop) {
    // The positions below are relative to this group, so the shift moves picture, title and text
    // together: with {-40, 130} the picture stands at 155, 565 instead of 195, 435.
    const auto description = display::newGroup(panel, shift);
    constexpr Point picturePlace{195, 435};
    if (hasBackdrop) imageMod::create(description, "box", 3, "building_bg", picturePlace);
    imageMod::create(description, "box", 3, buildingId == capitalId ? "small_building_1" : "small_building_2",
                     picturePlace);
    dialogParts::addLabel(description, {325, 355}, building.Title, 32, dialogParts::headingColor);
    addLines(description, {325, 410}, building.Desc, 19);
}

// Without people a small frame is enough, and a touch on the mask closes it. With people the mask
// gets no handler, and the close button does that work. Both ways use the same delayed closing.
void showBuilding(int buildingId, const WorldBuildingRow& building) {
    const auto panel = display::newGroup(globalGroup());
    const auto close = [panel] { closeSoon(panel); };
    if (building.NpcId.empty()) {
        uiMod::createMaskLayer({.parent = panel, .onRelease = close});
        imageMod::create(panel, "box", 3, "npc_mission_box", SCREEN_CENTER);
        return addDescription(panel, buildingId, building, {-40, 130}, true);
    }
    uiMod::createMaskLayer({.parent = panel});
    imageMod::create(panel, "box", 3, "wm_building_box_1", {HALF_W, HALF_H + 20});
    display::newImage(panel, "assets/unpack/box/wm_building_box_2.png", {HALF_W, HALF_H + 45});
    imageMod::create(panel, "box", 3, "sword", {HALF_W, 240});
    myWidget::closeButton(panel, {580, 240}, close);
    addDescription(panel, buildingId, building, {}, false);
    addPeople(panel, building.NpcId);
}

}  // namespace

// The fort comes first, whatever the ids say. Next is the dialog id; if it has no configuration,
// the object's own warning is shown, and a fixed text if the object has none either. With
// buildingId 12 and dialogId 3, building 3 is shown if it is configured, otherwise the warning of
// 12.
void create(const Options& options) {
    if (options.fortCfg) return showFort(*options.fortCfg);
    if (const auto building = crossServerMod::getWorldForceBuildingConfig(options.dialogId)) {
        return showBuilding(options.dialogId, *building);
    }
    const auto building = crossServerMod::getWorldForceBuildingConfig(options.buildingId);
    gameUiMod::showMsgPopup(building ? building->WarningMsg : "此处不可搬迁");
}

void openAt(int x, int y) {
    const auto object = worldMapLogicMod::getWorldResource(x, y);
    // A rich resource or scenery on the tile ends here as well; getWorldResource finds those
    // before a building, so a building beneath them is not opened.
    if (!object || object->kind != worldMapLogicMod::FixedObject::Kind::building) return;
    create({.buildingId = object->id, .dialogId = object->dialogId});
}

}  // namespace buildingInfoDialog
