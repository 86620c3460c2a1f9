/*
 * A fixture for tests of the core, whose state is global and would otherwise leak from one test to
 * the next. Construction makes the temporary folder and copies the build settings, SetUp points
 * the globals at them, and TearDown undoes it.
 */
#pragma once

#include <gmock/gmock.h>

#include "base/files.h"
#include "base/json.h"
#include "core/buildSettings.h"
#include "core/event/eventManager.h"
#include "core/hooks.h"
#include "core/net/netModule.h"
#include "core/runtime/runtime.h"
#include "core/tables/getSettingMod.h"
#include "core/updater/loaderMod.h"
#include "platform/clock.h"
#include "platform/engine.h"
#include "platform/folders.h"

/// Gives a test an empty documents folder, a virtual clock and modules loaded afresh, as at a start, and puts the core
/// back as it was afterwards.
class CoreTest : public testing::Test {
protected:
    void SetUp() override {
        // Unloaded here as well as in TearDown, because a test without this fixture may have
        // loaded modules before.
        loaderMod::unloadAll();
        getSettingMod::unloadAll();
        folders::setDocuments(documents);
        deviceClock::useVirtual(1'700'000'000);
    }

    void TearDown() override {
        engine::shutDown();
        eventManager::clean();
        hooks = {};
        buildSettings() = settings_;
        netModule::setTransport({});
        loaderMod::unloadAll();
        getSettingMod::unloadAll();
        runtime::resetRoleData();
        runtime::alreadyLogin = false;
        runtime::SysTime.clear();
        runtime::afterLoginSecond = 0;
        runtime::sessionId.clear();
        folders::setDocuments({});
        files::removeTree(documents);
    }

    static Value parse(std::string_view text) { return json::decode(text).value(); }

    const std::string documents = files::createTemporaryFolder().value();

private:
    // A copy taken before the test body runs, so TearDown can restore whatever the test changed.
    const BuildSettings settings_ = buildSettings();
};
