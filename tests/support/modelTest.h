#pragma once

#include <gtest/gtest.h>

#include "base/json.h"
#include "core/common/dates.h"
#include "core/net/pushMod.h"
#include "core/runtime/runtime.h"
#include "core/runtime/serverClock.h"
#include "core/tables/getSettingMod.h"
#include "game/city/model/events.h"
#include "platform/engine.h"

/// A role without anything, a server clock that stands still, and the shipped tables until a test replaces one.
class ModelTest : public testing::Test {
protected:
    void SetUp() override {
        runtime::resetRoleData();
        runtime::SysTime = "2024-03-10 12:00:00";
        runtime::afterLoginSecond = 0;
        runtime::report = {};
    }

    void TearDown() override {
        engine::shutDown();
        eventManager::clean();
        // A screen that a test opens may listen to pushes, as the HUD does, until the logout.
        pushMod::clean();
        getSettingMod::unloadAll();
        runtime::resetRoleData();
        runtime::SysTime.clear();
        runtime::afterLoginSecond = 0;
        runtime::report = {};
    }

    template <class T>
    static T fromJson(std::string_view text) {
        return record::read<T>(json::decode(text).value());
    }

    template <class T>
    static void load(T& target, std::string_view text) {
        target = fromJson<T>(text);
    }

    static void table(const std::string& name, std::string_view rows) {
        getSettingMod::replaceTable(name, json::decode(rows).value());
    }

    /// The date text of that many seconds from now.
    static std::string in(std::int64_t seconds) { return common::secToDate(serverClock::now() + seconds); }

    static void passSeconds(std::int64_t seconds) { runtime::afterLoginSecond += seconds * 1000; }

    /// Notes each of these events in `heard`, as "buildingLvUp 105".
    void listenTo(std::initializer_list<eventManager::Event<events::AtPosition>> wanted) {
        for (const auto event : wanted) {
            eventManager::addEventListener(event, noOwner, [this, event](const events::AtPosition& payload) {
                heard.push_back(std::string(event.name) + " " + std::to_string(payload.position));
            });
        }
    }

    RoleRecord& role = runtime::data::Role;
    std::vector<std::string> heard;
};
