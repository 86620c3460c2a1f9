#include "game/mail/model/chatRecords.h"

#include <set>

#include "base/json.h"
#include "base/utf8.h"

namespace {

/// Ten times the longest line a player may send: a line beyond it, which no client writes, would be laid out whole,
/// row after row of it, in the list and the ticker.
constexpr std::size_t longestText = 1000;

}  // namespace

void fromValue(const Value& value, MessageContent& content) {
    content.text = value.asText();
    const Value fields = content.text.starts_with('{') ? json::decode(content.text).value_or(Value()) : value;
    record::merge(content.report, fields);
    record::merge(content.tags, fields);
    record::merge(content.party, fields);
    // The line of a player-tags message is drawn as it stands, like a text.
    for (std::string* line : {&content.text, &content.tags.Txt}) {
        if (line->size() > longestText && utf8::length(*line) > longestText)
            *line = utf8::substr(*line, 0, longestText);
    }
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
