/*
 * Gives a test a known lord and a fresh point cache, and clears the cache and the transport
 * afterwards. Requests pile up in `sent`, while map data comes in through report, which saves it
 * straight into mapDataMod.
 */
#pragma once

#include <gmock/gmock.h>

#include "core/net/netModule.h"
#include "game/rules/allianceRecords.h"
#include "game/rules/buildingRecords.h"
#include "game/world/model/areaData.h"
#include "game/world/model/horizon.h"
#include "game/world/model/mapDataMod.h"
#include "tests/game/common/screenTest.h"

/// The lord "me" at (200, 200), on open land, and a server that answers when told to.
class WorldTest : public CommonScreenTest {
protected:
    void SetUp() override {
        ModelTest::SetUp();
        role.RoleGuid = "me";
        role.X = role.Y = 200;
        // The listener is dropped, so no request is answered by itself.
        netModule::setTransport([this](const Value& data, netModule::Listener) { sent.push_back(data); });
        mapDataMod::initMapData();
    }

    void TearDown() override {
        mapDataMod::cleanAllData(true);
        // The transport holds this fixture's pointer and must not outlive it.
        netModule::setTransport({});
        ModelTest::TearDown();
    }

    static void report(std::string_view area) { mapDataMod::saveMapData(fromJson<AreaData>(area)); }
    static void joinAlliance() { runtime::data::TbAllianceMember.AllianceId = "ours"; }

    std::vector<Value> sent;
};
