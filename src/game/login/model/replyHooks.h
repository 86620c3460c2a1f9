#pragma once

#include "core/hooks.h"

/// What the features do about every reply and push, in a fixed order.
namespace replyHooks {

/// Before the reply's callback: the runtime figures that it may change and that the tasks need.
std::any takeSnapshot(const Exchange& exchange);

/// After the callback, whatever the status: stamina, resources, buffs, statuses and skills.
void applyCommonFields(const Value& reply);

void afterReply(const Exchange& exchange);
void afterPush(int commandId, const Value& payload);

}  // namespace replyHooks
