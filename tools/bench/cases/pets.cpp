/*
 * Times the opening and scrolling of a list of 200 pets and the reveal of a ten-summon. The pets
 * go straight into the client's model after the login. The list is opened twice: once to get the
 * decoding of pictures out of the way, and again for the figure, after which that second list
 * stays open to be dragged.
 */
#include "game/pets/model/petMod.h"
#include "game/pets/sceneNames.h"
#include "game/pets/screens/petListTabs.h"
#include "game/pets/screens/petSummonDialog.h"
#include "platform/engine.h"
#include "platform/input.h"
#include "platform/scene.h"
#include "platform/window.h"
#include "tools/bench/bench.h"
#include "tools/drive/rig.h"

namespace {

constexpr int petCount = 200;
constexpr int kinds = 13;
constexpr int framesPerDrag = 40;

std::vector<Pet> manyPets() {
    std::vector<Pet> pets;
    // The fields cycle with different lengths, so that rows differ. In the power, 37 * index is
    // reduced before 500 is added: index 199 gives 7363 % 4000 = 3363, hence 3863.
    for (int index = 0; index < petCount; ++index) {
        pets.push_back({.BeastId = "pet-" + std::to_string(index),
                        .BeastType = 1 + index % kinds,
                        .BeastQuality = 1 + index % 6,
                        .Level = 1 + index % 40,
                        .Rank = 1 + index % 25,
                        .Class = 1 + index % 18,
                        .Power = 500 + 37 * index % 4000});
    }
    return pets;
}

/// Drags the list up and down by turns.
void drag(int frame) {
    constexpr int fingerFrames = 12;
    const int step = frame % framesPerDrag;
    // Odd and even drags go opposite ways: frame 10 is 400 above the centre and frame 50 is 400
    // below it.
    const double way = frame / framesPerDrag % 2 == 0 ? -1 : 1;
    const Point finger = SCREEN_CENTER + Point{0, 40} * (way * step);
    if (step == 0) input::postTouch(TouchPhase::began, finger);
    if (step > 0 && step <= fingerFrames) input::postTouch(TouchPhase::moved, finger);
    if (step == fingerFrames) input::postTouch(TouchPhase::ended, finger);
}

void petList() {
    window::ensureContext();
    drive::Rig rig;
    rig.logIn("midgame");
    // Without this the pets from the login would add to the 200.
    petMod::getPetList().clear();
    petMod::addNewPetList(manyPets());
    petScenes::petBuilding.show();
    rig.wait(1s);
    // The first list decodes the pictures.
    auto first = petListDialog::create(scenes::overlay());
    bench::measure(90, [](int) { engine::step(); });
    first->removeSelf();
    // Lets the engine finish with the removed list here, outside the frame that is timed next.
    engine::step();

    Group list;
    // Only one frame is measured, so the percentile reported below is simply that frame's work.
    const auto opening = bench::measure(1, [&](int) {
        list = petListDialog::create(scenes::overlay());
        engine::step();
    });
    bench::report("opening the list of 200 pets", opening.work.percentile(1).count(), 16, "ms");
    rig.wait(1s);
    bench::reportFrames("the list of 200 pets scrolled",
                        bench::measure(8 * framesPerDrag,
                                       [](int frame) {
                                           drag(frame);
                                           engine::step();
                                       }),
                        2ms, 3);
}

void tenSummon() {
    window::ensureContext();
    drive::Rig rig;
    rig.logIn("midgame");
    Awards awards;
    // Eleven awards of alternating types: index 6 is a PET_EXP_ITEM with id 3 and count 7.
    for (int index = 0; index < 11; ++index) {
        awards.push_back({.Type = index % 2 == 0 ? enums::goodsType::PET_EXP_ITEM : enums::goodsType::PET_PELLET,
                          .Id = 1 + index % 4,
                          .Count = 1 + index});
    }
    petSummonDialog::createCallAward(petSummonDialog::Kind::ingots, awards, 10, {}, {});
    // Kept short, as the reveal is already playing and is itself what gets measured.
    rig.wait(300ms);
    bench::reportFrames("the ten-summon's reveal", bench::measure(400, [](int) { engine::step(); }), 2ms, 3);
}

const bench::Case listCase{"pets.list", petList};
const bench::Case summonCase{"pets.tenSummon", tenSummon};

}  // namespace
