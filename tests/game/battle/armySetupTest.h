#pragma once

#include <string>
#include <utility>
#include <vector>

#include "game/role/model/buffMod.h"
#include "game/role/model/buffRecords.h"
#include "platform/inspect.h"
#include "tests/game/common/screenTest.h"

/// A screen test of the army set-up and its choosers.
class ArmySetupTest : public CommonScreenTest {
protected:
    /// The texts of the army set-up's header, top to bottom, each with its height below the leadership line.
    static std::vector<std::pair<std::string, double>> rows() {
        double leadership = 0;
        std::vector<std::pair<std::string, double>> found;
        for (const auto& item : inspect::visibleItems()) {
            if (item.kind != inspect::Item::Kind::text || !item.name.ends_with(" : ")) continue;
            const double y = item.object->localToContent().y;
            if (item.name == "统率 : ") leadership = y;
            found.emplace_back(item.name, y);
        }
        for (auto& row : found) row.second -= leadership;
        std::erase_if(found, [](const auto& row) { return row.first == "统率 : "; });
        return found;
    }
};

/// A screen test whose role leads 80, raised by a quarter to 100 a slot, with loads raised by a tenth.
class LeadingArmySetupTest : public ArmySetupTest {
protected:
    void SetUp() override {
        ArmySetupTest::SetUp();
        table("TcRoleUpgrade", R"([{"Level": 1, "Leadership": 80}])");
        role.RoleLevel = 1;
        runtime::tBuffCache["LeaderImprove"].AddValue.percent = 25;
        runtime::tBuffCache[buffMod::getRoleBuffCfg(15)->EffectProp].AddValue.percent = 10;
    }
};
