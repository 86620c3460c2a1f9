#include "base/json.h"

#include <nlohmann/json.hpp>

#include <array>
#include <cctype>
#include <cstring>

namespace json {
namespace {

using Document = nlohmann::json;

constexpr std::size_t maxDepth = 64;

/// Builds the value straight from the parser's events, so that depth is refused before it costs anything.
class Builder : public nlohmann::json_sax<Document> {
public:
    Value result;

    bool null() override { return add({}); }
    bool boolean(bool flag) override { return add(flag); }
    bool number_integer(number_integer_t number) override { return add(number); }
    bool number_unsigned(number_unsigned_t number) override { return add(number); }
    bool number_float(number_float_t number, const string_t&) override { return add(number); }
    bool string(string_t& text) override { return add(std::move(text)); }
    bool binary(binary_t&) override { return false; }
    bool start_object(std::size_t) override { return open(Value::map()); }
    bool start_array(std::size_t) override { return open(Value::list()); }
    bool end_object() override { return close(); }
    bool end_array() override { return close(); }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override { return false; }
    bool key(string_t& name) override {
        open_.back().key = std::move(name);
        return true;
    }

private:
    struct Container {
        Value value;
        std::string key;
    };

    bool add(Value value) {
        if (open_.empty()) {
            result = std::move(value);
        } else if (auto& parent = open_.back(); parent.value.isList()) {
            parent.value.push(std::move(value));
        } else {
            parent.value[parent.key] = std::move(value);
        }
        return true;
    }

    bool open(Value container) {
        open_.push_back({std::move(container), {}});
        return open_.size() <= maxDepth;
    }

    bool close() {
        Value finished = std::move(open_.back().value);
        open_.pop_back();
        return add(std::move(finished));
    }

    std::vector<Container> open_;
};

/// Copies a JSON text but what lies beyond the bounds, so that the parser never meets it. Scanning passes over a
/// long text with `memchr`, which costs far less than the parser's reading of it.
class Cutter {
public:
    Cutter(std::string_view text, const Bounds& bounds) : in_(text), bounds_(bounds) { out_.reserve(text.size()); }

    /// Nothing when the text is nested too deeply.
    std::optional<std::string> run() {
        while (at_ < in_.size()) {
            switch (in_[at_]) {
                case '"':
                    copyText();
                    break;
                case '[':
                case '{':
                    if (entries_.size() == maxDepth) return std::nullopt;
                    entries_.push_back(1);
                    out_ += in_[at_++];
                    break;
                case ']':
                case '}':
                    if (!entries_.empty()) entries_.pop_back();
                    out_ += in_[at_++];
                    break;
                case ',':
                    if (!entries_.empty() && entries_.back()++ >= bounds_.items) {
                        at_ = closingOf(at_ + 1);
                    } else {
                        out_ += in_[at_++];
                    }
                    break;
                default:
                    copyPlain();
            }
        }
        return std::move(out_);
    }

private:
    static constexpr std::array<bool, 256> structural = [] {
        std::array<bool, 256> marks{};
        for (const unsigned char mark : std::string_view("\"[]{},")) marks[mark] = true;
        return marks;
    }();

    static constexpr std::array<bool, 256> nesting = [] {
        std::array<bool, 256> marks{};
        for (const unsigned char mark : std::string_view("\"[]{}")) marks[mark] = true;
        return marks;
    }();

    void copyPlain() {
        const std::size_t from = at_;
        while (at_ < in_.size() && !structural[static_cast<unsigned char>(in_[at_])]) ++at_;
        out_.append(in_.substr(from, at_ - from));
    }

    /// Where the text that opens at `quote` ends: its closing quote, or the end of the input.
    std::size_t endOfText(std::size_t quote) const {
        for (std::size_t from = quote + 1;;) {
            const void* found = std::memchr(in_.data() + from, '"', in_.size() - from);
            if (!found) return in_.size();
            const auto end = static_cast<std::size_t>(static_cast<const char*>(found) - in_.data());
            std::size_t slashes = 0;
            while (in_[end - 1 - slashes] == '\\') ++slashes;
            if (slashes % 2 == 0) return end;
            from = end + 1;
        }
    }

    /// How many of a text's escaped bytes stay: whole escapes, whole characters, and no half of a surrogate pair.
    std::size_t keptBytes(std::string_view escaped) const {
        std::size_t kept = 0;
        std::size_t lastEscape = std::string_view::npos;
        while (kept < escaped.size()) {
            const std::size_t step = escaped[kept] != '\\'                                   ? 1
                                     : kept + 1 < escaped.size() && escaped[kept + 1] == 'u' ? 6
                                                                                             : 2;
            if (kept + step > bounds_.textBytes) break;
            if (step > 1) lastEscape = kept;
            kept += step;
        }
        while (kept > 0 && kept < escaped.size() && (static_cast<unsigned char>(escaped[kept]) & 0xC0) == 0x80) --kept;
        const auto isHighSurrogate = [&](std::size_t at) {
            if (at + 6 != kept || escaped[at + 1] != 'u') return false;
            const auto digit = [&](std::size_t index) {
                return std::tolower(static_cast<unsigned char>(escaped[index]));
            };
            return digit(at + 2) == 'd' &&
                   std::string_view("89ab").find(static_cast<char>(digit(at + 3))) != std::string_view::npos;
        };
        if (lastEscape != std::string_view::npos && isHighSurrogate(lastEscape)) kept = lastEscape;
        return kept;
    }

    void copyText() {
        const std::size_t end = endOfText(at_);
        const auto escaped = in_.substr(at_ + 1, end - at_ - 1);
        out_ += '"';
        out_.append(escaped.size() > bounds_.textBytes ? escaped.substr(0, keptBytes(escaped)) : escaped);
        if (end < in_.size()) out_ += '"';
        at_ = end + 1;
    }

    /// Passes over the rest of a list or map from `from`, to its closing bracket.
    std::size_t closingOf(std::size_t from) const {
        const auto* bytes = reinterpret_cast<const unsigned char*>(in_.data());
        int depth = 1;
        for (std::size_t at = from; at < in_.size(); ++at) {
            if (!nesting[bytes[at]]) continue;
            if (bytes[at] == '"') {
                at = endOfText(at);
            } else if (bytes[at] == '[' || bytes[at] == '{') {
                ++depth;
            } else if (--depth == 0) {
                return at;
            }
        }
        return in_.size();
    }

    std::string_view in_;
    Bounds bounds_;
    std::string out_;
    /// For each open list or map, the entries begun so far.
    std::vector<std::size_t> entries_;
    std::size_t at_ = 0;
};

Document toDocument(const Value& value) {
    if (value.isBool()) return value.asBool();
    if (value.isText()) return value.asText();
    if (value.isNumber()) {
        const bool whole = static_cast<double>(value.asInt64()) == value.asNumber();
        return whole ? Document(value.asInt64()) : Document(value.asNumber());
    }
    if (value.isAbsent()) return nullptr;
    auto document = value.isList() ? Document::array() : Document::object();
    for (const auto& item : value.items()) document.push_back(toDocument(item));
    for (const auto& [key, field] : value.fields()) {
        if (!field.isAbsent()) document[key] = toDocument(field);
    }
    return document;
}

std::string dump(const Value& value, int indent) {
    return toDocument(value).dump(indent, ' ', false, Document::error_handler_t::replace);
}

}  // namespace

std::optional<Value> decode(std::string_view text, const Bounds& bounds) {
    const bool isBounded = bounds.items != Bounds{}.items || bounds.textBytes != Bounds{}.textBytes;
    const auto cut = isBounded ? Cutter(text, bounds).run() : std::string();
    if (isBounded && !cut) return std::nullopt;
    Builder builder;
    if (!Document::sax_parse(isBounded ? std::string_view(*cut) : text, &builder)) return std::nullopt;
    return std::move(builder.result);
}

std::string encode(const Value& value) {
    return dump(value, -1);
}

std::string encodeIndented(const Value& value) {
    return dump(value, 1);
}

}  // namespace json
