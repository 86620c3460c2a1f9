#pragma once

#include <cstdint>
#include <string>

#include "core/globals.h"
#include "game/inn/model/innAction.h"
#include "game/rules/runtimeLookups.h"
#include "tests/support/displayTree.h"
#include "tests/support/requestTest.h"

/// Requests of the escort run, with its state and the inn's cache cleared after each test.
class EscortRequestTest : public RequestTest {
protected:
    void TearDown() override {
        runtime::longmenCache = {};
        expressMod::cleanData();
        RequestTest::TearDown();
    }

    /// Asks for the run's state and answers it with these fields.
    void receiveState(const std::string& fields) {
        innAction::askEscortState();
        answer(R"({"actionId": 12101})", R"({"Stat": 0, )" + fields + "}");
    }

    static std::int64_t bagCount(enums::goodsType type, int id) {
        const auto entry = logicMod::getItemInfo(type, id);
        return entry ? entry->Count : 0;
    }
};

/// An escort test that opens screens: they are taken down after each test.
class EscortScreenTest : public EscortRequestTest {
protected:
    void TearDown() override {
        globalGroup()->removeChildren();
        EscortRequestTest::TearDown();
    }

    static void wait(Millis span) { pass(span); }
};
