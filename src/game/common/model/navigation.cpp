/*
 * Wraps a tab id in a `Value` under the key `showTabId` and returns it type-erased.
 */
#include "game/common/model/navigation.h"

#include "base/value.h"

namespace convertMod {

std::any tabParams(int tabId) {
    return Value{{"showTabId", tabId}};
}

}  // namespace convertMod
