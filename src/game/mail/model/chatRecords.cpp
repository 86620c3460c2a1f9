#include "game/mail/model/chatRecords.h"

#include <set>

#include "base/json.h"

void fromValue(const Value& value, MessageContent& content) {
    content.text = value.asText();
    const Value fields = content.text.starts_with('{') ? json::decode(content.text).value_or(Value()) : value;
    record::merge(content.report, fields);
    record::merge(content.tags, fields);
    record::merge(content.party, fields);
}

ChatMessages ChatHistory::append(const ChatMessages& newer) {
    auto added = notYetHeld(newer);
    messages_.insert(messages_.end(), added.begin(), added.end());
    return added;
}

ChatMessages ChatHistory::prepend(const ChatMessages& older) {
    auto added = notYetHeld(older);
    messages_.insert(messages_.begin(), added.begin(), added.end());
    return added;
}

ChatMessages ChatHistory::notYetHeld(const ChatMessages& page) const {
    std::set<std::int64_t> held;
    for (const auto& message : messages_) held.insert(message.Id);

    ChatMessages fresh;
    for (const auto& message : page) {
        if (held.insert(message.Id).second) fresh.push_back(message);
    }
    return fresh;
}
