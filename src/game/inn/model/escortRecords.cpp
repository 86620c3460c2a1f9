#include "game/inn/model/escortRecords.h"

void fromValue(const Value& value, CartLevel& level) {
    level = value.asInt();
}

Value toValue(const CartLevel& level) {
    return level.value;
}

void fromValue(const Value& value, PresenceFlag& flag) {
    flag.isSet = value != Value(false);
}
