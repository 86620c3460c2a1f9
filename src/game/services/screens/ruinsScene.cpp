/*
 * Draws the scene for a lord in exile and leads from there back to the world map. create() lays
 * down the background, the city with its name plate, the guide's message and one button, in that
 * order. The button asks gateData to rebuild and hands it leave(), which announces the success and
 * changes the scene. The static entry at the end ties the class to serviceScenes::ruins.
 */
#include <fmt/format.h>

#include "core/runtime/runtime.h"
#include "game/common/dialogParts.h"
#include "game/common/flagMod.h"
#include "game/common/mapScenes.h"
#include "game/common/roleParts.h"
#include "game/rules/allianceRecords.h"
#include "game/services/model/gateData.h"
#include "game/services/sceneNames.h"
#include "platform/scene.h"
#include "ui/media/imageMod.h"
#include "ui/media/musicMod.h"
#include "ui/widgets/buttons.h"
#include "ui/widgets/sceneChange.h"
#include "ui/widgets/toast.h"

namespace {

using namespace runtime::data;

constexpr int highlightColor = uiMod::palette::brightGreen;

/// What a lord in exile finds in place of the home city.
class RuinsScene : public scenes::Scene {
    void create() override {
        display::newImageRect(this, "assets/unpack/bg/ruins_bg.jpg", SCREEN_SIZE, SCREEN_CENTER);
        addCity();
        addMessage();
        myWidget::textButton(
            {.parent = this, .x = HALF_W, .y = 1040, .text = "重建主城", .isRed = true, .onRelease = [this] {
                 gateData::rebuildAfterExile(owned(this, leave));
             }});
    }

    // The flag needs an alliance id, and the prefix also needs a short name. With the short name
    // "ABC" and the nickname "Lin" the plate reads "(ABC)Lin"; without an alliance it reads "Lin".
    void addCity() {
        ruinsDialog::addCityPicture(this, {HALF_W, 450})->setScale(1.3);
        std::string name = Role.NickName;
        if (!TbAllianceMember.AllianceId.empty()) {
            flagMod::create({.parent = this, .x = 470, .y = 420, .id = TbAlliance.FlagId, .sizeId = 2});
            if (!TbAlliance.ShortName.empty()) name = fmt::format("({}){}", TbAlliance.ShortName, name);
        }
        imageMod::create(this, "other", 1, "world_map_element_name_bg", {HALF_W, 616})->setScale(1.4, 1.2);
        uiMod::plainText(
            {.parent = this, .x = HALF_W, .y = 616, .str = name, .size = 18, .color = highlightColor, .isBold = true});
    }

    void addMessage() {
        imageMod::create(this, "box", 2, "prompt_bg_box", {HALF_W, 860})->setSize({700, 230});
        const auto guide = display::newImage(this, "assets/unpack/npc/npc_0.png", {96, 756});
        guide->setScale(0.6);
        // addCentered places a text by its middle; anchoring it anew makes `left` the left edge,
        // so lines of different length start at the same x.
        const auto addLine = [this](Point left, const char* text, double size = 26, int color = 1) {
            return uiMod::anchored(roleParts::addCentered(this, left, text, size, color), Anchor::left);
        };
        addLine({190, 792}, "城主！", 30);
        addLine({190, 838}, "对不起，你当前处于流亡状态，");
        // The highlighted words need a text of their own, as a text is made with one colour.
        // lineUp sets the place of both, so they are created at an empty point.
        dialogParts::lineUp({addLine({}, "请选择"), addLine({}, "重建主城", 26, highlightColor)}, {190, 880});
        addLine({50, 924}, "重建主城系统将自动随机帮你选择一处地点。");
    }

    // Static, as it uses nothing of the scene it is about to leave.
    static void leave() {
        gameUiMod::showMsgPopup({.text = "重建成功！", .delay = 700ms});
        musicMod::play(sounds::sceneSwitch);
        gameUiMod::changeEffect(mapScenes::world);
    }
};

const scenes::Entry<RuinsScene> entry{serviceScenes::ruins};

}  // namespace
