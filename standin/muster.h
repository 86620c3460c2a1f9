#pragma once

#include <functional>

#include "base/value.h"

namespace standin {

/// Takes the guards of a formation {type, num, pos} from the idle counts that `countOf` finds by troop type, and lists
/// them by slot in the march. Refuses the request when there are too few.
void musterSlots(const Value& formation, Value& march, const std::function<Value&(const Value& type)>& countOf);

}  // namespace standin
