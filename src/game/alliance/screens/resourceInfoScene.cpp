/*
 * Shows one row for each configured resource note, with its icon, name, description and an amount.
 * The create method pairs the notes with three amounts by position and passes each pair to addRow,
 * which draws it inside a group of its own. The amounts are read once, when the scene is created,
 * so an open scene keeps the figures it started with.
 */
#include "core/runtime/runtime.h"
#include "core/tables/clientContent.h"
#include "game/alliance/sceneNames.h"
#include "game/common/goodsIcon.h"
#include "game/rules/allianceRecords.h"
#include "game/rules/numberText.h"
#include "platform/scene.h"
#include "ui/media/imageMod.h"
#include "ui/widgets/board.h"
#include "ui/widgets/labels.h"

namespace {

constexpr double firstRowY = 220;
// Row i is centred on 220 + i * 170, so the first three rows stand at 220, 390 and 560.
constexpr double rowPitch = 170;

/// The alliance's currencies: what each is, and how much of it there is.
class ResourceInfoScene : public scenes::SceneWith<allianceScenes::ResourceParams> {
    void create() override {
        gameUiMod::createBoardBg({.parent = this});
        imageMod::create(this, "text", 1, "text_title_ziyuanshuoming", {HALF_W, 28});
        const auto& member = runtime::data::TbAllianceMember;
        // The order must match that of allianceResourceCfg, because the index is the sole link
        // between a note and its amount.
        const std::array<std::int64_t, 3> amounts{params.bill, member.Bill, member.TotalDonate};
        const auto& notes = clientContent->allianceResourceCfg;
        for (std::size_t i = 0; i < notes.size(); ++i) {
            // A fourth note would show 0 instead of reading past the three amounts; with fewer
            // notes the spare amounts stay off the screen.
            addRow(notes[i], i < amounts.size() ? amounts[i] : 0, firstRowY + static_cast<double>(i) * rowPitch);
        }
    }

    void addRow(const AllianceResourceNote& note, std::int64_t amount, double rowY) {
        const auto row = display::newGroup(this, {HALF_W, rowY});
        imageMod::create(row, "box", 1, "box_list");
        imageMod::create(row, "other", 1, "line_4", {40, -10});
        goodsMod::addAwardCell({.parent = row,
                                .x = -220,
                                .goods = {.Type = note.itemType},
                                .size = 96,
                                .count = goodsMod::CountBadge::none,
                                .name = note.name,
                                .nameAt = {70, -40},
                                .nameSize = 26,
                                .nameColor = 11,
                                .nameAnchor = Anchor::left});
        uiMod::mulColorText({.parent = row,
                             .x = 60,
                             .y = -40,
                             .strs = {"总量 : ", logicMod::transNumToLong(static_cast<double>(amount))},
                             .colors = {15, 7},
                             .size = 22});
        uiMod::plainText({.parent = row,
                          .x = -150,
                          .y = 6,
                          .str = note.desc,
                          .size = 20,
                          .color = 15,
                          .anchor = Anchor::topLeft,
                          .width = 410});
    }
};

const scenes::Entry<ResourceInfoScene> entry{allianceScenes::resourceInfo};

}  // namespace
