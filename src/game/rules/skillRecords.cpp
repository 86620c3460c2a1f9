/*
 * Holds the skill list and reads the rewrite flag.
 */
#include "game/rules/skillRecords.h"

#include "core/runtime/roleData.h"

namespace runtime::data {
ROLE_DATA(TbSkill);
}  // namespace runtime::data

void fromValue(const Value& value, RewriteFlag& flag) {
    // An absent value leaves the flag unset, just as false does.
    flag.isSet = !value.isAbsent() && value != Value(false);
}
