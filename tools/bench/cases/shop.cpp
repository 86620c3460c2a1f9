/*
 * Fills the item table with 200 rows and times the frame in which the bag opens over them. The bag
 * is opened twice and only the second opening is reported.
 */
#include "game/rules/goodsRecords.h"
#include "game/shop/sceneNames.h"
#include "platform/engine.h"
#include "platform/scene.h"
#include "platform/window.h"
#include "tools/bench/bench.h"
#include "tools/drive/rig.h"

namespace {

void fullBag() {
    constexpr int valueItemKinds = 40;
    window::ensureContext();
    drive::Rig rig;
    rig.logIn("midgame");
    runtime::data::TbItem.clear();
    for (int index = 0; index < 200; ++index) {
        // ItemId runs from 1 to 40 and round again: index 39 gives 40 and index 40 gives 1. Count
        // grows from 1 to 200, and Id differs in each row.
        runtime::data::TbItem.push_back(makeRow(BagEntry{.Id = std::to_string(index),
                                                         .ItemType = enums::goodsType::VALUE_ITEM,
                                                         .ItemId = 1 + index % valueItemKinds,
                                                         .Count = 1 + index}));
    }

    // The first opening decodes the pictures.
    shopScenes::bagShop.show();
    bench::measure(90, [](int) { engine::step(); });
    scenes::hideOverlay();

    const auto opening = bench::measure(1, [&](int) {
        shopScenes::bagShop.show();
        engine::step();
    });
    bench::report("opening a bag of 200 kinds", opening.work.percentile(1).count(), 16, "ms");
}

const bench::Case bagCase{"shop.bag", fullBag};

}  // namespace
