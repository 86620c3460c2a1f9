#pragma once

#include <gtest/gtest.h>

#include "platform/engine.h"

/// Gives a test an empty group, and clears the engine afterwards.
class StageTest : public testing::Test {
protected:
    void TearDown() override { engine::shutDown(); }

    /// Steps of a millisecond, so that what is measured is the effect's time and not the frame's.
    static void wait(Millis span) {
        for (Millis passed{}; passed < span; passed += 1ms) engine::step(1ms);
    }

    /// A listener that counts its calls in `calls`.
    std::function<void()> counter() {
        return [this] { ++calls; };
    }

    Group view = display::newGroup();
    int calls = 0;
};
