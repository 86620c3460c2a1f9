#include "base/json.h"

#include <nlohmann/json.hpp>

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

std::optional<Value> decode(std::string_view text) {
    Builder builder;
    if (!Document::sax_parse(text, &builder)) return std::nullopt;
    return std::move(builder.result);
}

std::string encode(const Value& value) {
    return dump(value, -1);
}

std::string encodeIndented(const Value& value) {
    return dump(value, 1);
}

}  // namespace json
