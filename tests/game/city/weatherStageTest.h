#pragma once

#include "game/common/weatherMod.h"
#include "platform/shapes.h"
#include "tests/support/modelTest.h"

/// A city map of 3072 × 2048 with its weather layers. The weather outlives a login, so each test starts it as a new
/// run would.
class WeatherStageTest : public ModelTest {
protected:
    void SetUp() override {
        ModelTest::SetUp();
        weatherMod::forget();
        map = display::newGroup();
        display::newRect(map, {}, {3072, 2048});
        stage = {map, display::newGroup(map), display::newGroup()};
    }

    void TearDown() override {
        weatherMod::forget();
        ModelTest::TearDown();
    }

    Group map;
    weatherMod::Stage stage;
};
