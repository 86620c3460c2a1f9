#include "tools/drive/ledger.h"

#include <fmt/format.h>

#include <map>

#include "base/json.h"
#include "core/runtime/runtime.h"
#include "game/rules/marchRecords.h"
#include "game/rules/runtimeLookups.h"
#include "game/world/model/watchTowerMod.h"

namespace drive {
namespace {

using Names = std::initializer_list<const char*>;

class Ledger {
public:
    void enter(const std::string& name, const Value& client, const Value& server) { figures_[name] = {client, server}; }

    // Rows are paired by their keys and not by their position, under names such as `guards 3
    // Count`. If two rows of one side share all their keys, the later one overwrites the earlier.
    void enterRows(const std::string& table, const Value& client, const Value& server, Names keys, Names fields) {
        for (const int side : {0, 1}) {
            for (const Value& row : (side == 0 ? client : server).items()) {
                std::string name = table;
                for (const char* key : keys) name += " " + row[key].asText();
                for (const char* field : fields) figures_[name + " " + field][side] = row[field];
            }
        }
    }

    std::string differences() const {
        std::string lines;
        for (const auto& [name, sides] : figures_) {
            if (textOf(sides[0]) == textOf(sides[1])) continue;
            lines +=
                fmt::format("{}: {} in the client, {} in the stand-in\n", name, textOf(sides[0]), textOf(sides[1]));
        }
        return lines;
    }

private:
    /// What is absent or empty counts as 0.
    static std::string textOf(const Value& figure) {
        // A value with elements is compared as its whole JSON text, so the order of the elements
        // matters.
        return figure.size() > 0 ? json::encode(figure) : figure.asText("0");
    }

    std::map<std::string, std::array<Value, 2>> figures_;
};

}  // namespace

std::string disagreements(standin::Game& game) {
    using namespace runtime::data;
    const Value& server = game.data;
    Ledger ledger;
    for (const char* field : {"Gold", "Iron", "Wood", "Stone", "Food", "GameGold", "CurrentPower", "RoleLevel",
                              "RoleCurrentExp", "BadaoLevel", "BadaoExp", "TotalFightExp", "X", "Y"}) {
        ledger.enter(field, record::field(Role, field), game.role(field));
    }
    ledger.enterRows("guards", record::write(TbDisciple), server["TbDiscipleData"], {"DiscipleType"},
                     {"Count", "RepairCount", "Total"});
    ledger.enterRows("item", record::write(TbItem), server["TbItemData"], {"ItemType", "ItemId"}, {"Count"});
    ledger.enterRows("tower", record::write(TbWatchTower), server["TbWatchTower"], {"Id"}, {"X", "Status", "Durable"});
    ledger.enterRows("enemy", record::write(TbEnemyFight), server["EnemyFightList"], {"Id"}, {"Status"});

    Value marches = server["TbFightRecord"];
    for (const Value& spy : server["TbSpyRecord"].items()) marches.push(spy);
    ledger.enterRows("march", record::write(TbFightRecord), marches, {"Id"}, {"Status", "ArmyNumList"});
    return ledger.differences();
}

}  // namespace drive
