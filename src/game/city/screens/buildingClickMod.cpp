/*
 * Builds the ring of a special map object and sends its buttons to their scenes. The object's look
 * supplies the labels and pictures, and a tap plays the button's effect before the object's place
 * and the button's number select a scene. The name plate is made on first use and shown again
 * afterwards.
 */
#include "game/city/screens/buildingClickMod.h"

#include "core/runtime/runtime.h"
#include "game/city/screens/actionRing.h"
#include "game/city/screens/homeMapActions.h"
#include "game/common/model/show.h"
#include "game/contest/sceneNames.h"
#include "game/pets/model/petMod.h"
#include "game/role/sceneNames.h"
#include "game/services/sceneNames.h"
#include "ui/media/imageMod.h"
#include "ui/media/musicMod.h"
#include "ui/media/objectEffects.h"

namespace buildingClickMod {
namespace {

using homeMapActions::openOverlay;
using enum scenes::Effect;

constexpr Point ringShift{30, 0};

// Buttons count from 1. The guide is told of the press first, even when no scene opens. Except in
// the pet hall, the place alone decides, so all buttons of such an object lead to the same scene.
// In the pet hall button 2 is tested first and skips the lock query; the other buttons depend on
// it.
void act(int position, int button) {
    constexpr Millis time = 300ms;
    show::buildingGuide(std::to_string(position), button);
    if (position == specialPos::gate) {
        openOverlay(serviceScenes::gate, {.effect = fromBottom, .time = time});
    } else if (position == specialPos::eventsHub) {
        openOverlay(contestScenes::jianghuzhi, {.showTabId = 1}, {.effect = fromBottom, .time = time});
    } else if (position == specialPos::altar) {
        openOverlay(roleScenes::curseSkill, {.effect = slideUp, .time = time});
    } else if (position == specialPos::petHall && button == 2) {
        openOverlay("scene.pet.petFormationScene", {.effect = slideUp, .time = time});
    } else if (position == specialPos::petHall && petMod::getBuildingLockStauts()) {
        openOverlay("scene.pet.petBuildingScene", {.effect = slideUp, .time = time});
    }
}

}  // namespace

Group createHomeMapBuildBtn(const MapBuilding& building) {
    const Point origin = building->position() + ringShift;
    if (building->place == specialPos::eventsHub && runtime::appleVerify) {
        // The caller still needs a group to hold as the ring, so this one is empty: no buttons and
        // no name plate.
        return display::newGroup(building->parent(), origin);
    }
    const auto& look = building->look();
    if (!building->nameGroup()) building->setNamePlate(look.name, origin + look.nameOffset);
    building->showName(true);

    const auto ring = buildingUtil::createRingBacking(building->parent(), origin + building->ringCenter());
    // A label without a picture, or the reverse, gets no slot: three labels and two pictures make
    // two buttons, spaced on the arc as two.
    const auto count = std::min(look.tButtonTxt.size(), look.tButtonImg.size());
    for (std::size_t i = 0; i < count; ++i) {
        const auto slot = buildingUtil::createRingSlot(ring, i, count, look.tButtonTxt[i]);
        // The slot already holds its label, so the picture has to go beneath it.
        imageMod::create(slot, "button", 1, look.tButtonImg[i])->toBack();
        slot->onTouch([] {});
        slot->onTap([slot, position = building->place, button = static_cast<int>(i) + 1] {
            musicMod::play(sounds::click);
            animations::imgBtnEffect(slot, [position, button] { act(position, button); });
        });
    }
    return ring;
}

}  // namespace buildingClickMod
