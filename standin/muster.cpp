/*
 * Checks a formation slot by slot while moving its troops from the idle counts into the march's
 * two lists of six.
 */
#include "standin/muster.h"

#include "standin/game.h"
#include "standin/rows.h"

namespace standin {

void musterSlots(const Value& formation, Value& march, const std::function<Value&(const Value& type)>& countOf) {
    constexpr int slotCount = 6;
    Value::List types(slotCount, 0);
    Value::List numbers(slotCount, 0);
    require(!formation.items().empty(), "请选择出征的侍卫");
    for (const Value& slot : formation.items()) {
        const int pos = slot["pos"].asInt();
        require(pos >= 1 && pos <= slotCount && slot["num"].asInt() > 0, "阵容有误");
        Value& idle = countOf(slot["type"]);
        require(idle.asInt() >= slot["num"].asInt(), "侍卫不足");
        // Taken at once, so a later slot of the same type sees only the rest: of 50 idle, two
        // slots of 30 fail at the second.
        add(idle, -slot["num"].asNumber());
        types[pos - 1] = slot["type"];
        numbers[pos - 1] = slot["num"];
    }
    merge(march, {{"ArmyTypeList", types}, {"ArmyNumList", numbers}});
}

}  // namespace standin
