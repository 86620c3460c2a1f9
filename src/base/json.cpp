/*
 * Converts between JSON text and Value, using nlohmann::json for parsing and printing. Decoding
 * feeds parser events to Builder, which assembles the Value without an intermediate document. When
 * bounds are set, Cutter first reduces the text and the same parse reads what it leaves; otherwise
 * the text is parsed as it stands. Encoding goes the other way, through a Document that dump
 * prints.
 */
#include "base/json.h"

#include <nlohmann/json.hpp>

#include "base/jsonCutter.h"

namespace json {
namespace {

using Document = nlohmann::json;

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
        // The name of the field now being read. It waits here while a nested value is built, until
        // add takes it.
        std::string key;
    };

    // Puts a finished value where it belongs: into the innermost open container, or into `result`
    // when none is open.
    bool add(Value value) {
        if (open_.empty()) {
            result = std::move(value);
        } else if (auto& parent = open_.back(); parent.value.isList()) {
            parent.value.push(std::move(value));
        } else {
            // Keys mostly come in order, and a key given twice keeps its last value.
            auto& fields = parent.value.editFields();
            // An unchanged size after try_emplace shows that the key was there already, so the
            // value is assigned over the old one. For {"a":1,"a":2} the result is 2.
            const std::size_t before = fields.size();
            const auto field = fields.try_emplace(fields.end(), std::move(parent.key), std::move(value));
            if (fields.size() == before) field->second = std::move(value);
        }
        return true;
    }

    bool open(Value container) {
        open_.push_back({std::move(container), {}});
        // Returning false stops the parser, so a container nested one deeper than maxDepth ends
        // the decoding.
        return open_.size() <= maxDepth;
    }

    // A container joins its parent only when it is complete. It must leave the stack first, so
    // that add sees the parent as the innermost one.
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
        // Whole numbers are written without a fraction: 3.0 becomes 3, while 2.5 differs from its
        // integer form and stays a floating-point number.
        const bool whole = static_cast<double>(value.asInt64()) == value.asNumber();
        return whole ? Document(value.asInt64()) : Document(value.asNumber());
    }
    // Only the root and list items come out as null, where dropping an item would shift those
    // after it; absent fields are skipped below.
    if (value.isAbsent()) return nullptr;
    auto document = value.isList() ? Document::array() : Document::object();
    for (const auto& item : value.items()) document.push_back(toDocument(item));
    for (const auto& [key, field] : value.fields()) {
        if (!field.isAbsent()) document[key] = toDocument(field);
    }
    return document;
}

std::string dump(const Value& value, int indent) {
    // An indent of -1 prints everything on one line. The replace handler keeps invalid UTF-8 from
    // throwing.
    return toDocument(value).dump(indent, ' ', false, Document::error_handler_t::replace);
}

std::optional<Value> parse(std::string_view text) {
    Builder builder;
    if (!Document::sax_parse(text, &builder)) return std::nullopt;
    return std::move(builder.result);
}

// Compares with the defaults, so setting one limit is enough to bring in the Cutter.
bool isBounded(const Bounds& bounds) {
    const Bounds none;
    return bounds.items != none.items || bounds.textBytes != none.textBytes || bounds.entries != none.entries ||
           bounds.bytes != none.bytes;
}

}  // namespace

Reader::Reader(const Bounds& bounds) : cutter_(isBounded(bounds) ? std::make_unique<Cutter>(bounds) : nullptr) {}
Reader::Reader(Reader&&) noexcept = default;
Reader& Reader::operator=(Reader&&) noexcept = default;
// Defaulted here rather than in the header, where Cutter is only declared: unique_ptr needs the
// complete type to delete it.
Reader::~Reader() = default;

void Reader::feed(std::string_view piece) {
    if (cutter_) {
        cutter_->feed(piece);
    } else {
        whole_.append(piece);
    }
}

std::optional<Value> Reader::finish() && {
    if (!cutter_) return parse(whole_);
    const auto cut = cutter_->finish();
    // An empty result from the Cutter means that it refused the text, so nothing is parsed.
    return cut ? parse(*cut) : std::nullopt;
}

std::optional<Value> decode(std::string_view text, const Bounds& bounds) {
    // Without bounds a Reader would only copy the text into `whole_` before parsing it.
    if (!isBounded(bounds)) return parse(text);
    Reader reader(bounds);
    reader.feed(text);
    return std::move(reader).finish();
}

std::string encode(const Value& value) {
    return dump(value, -1);
}

std::string encodeIndented(const Value& value) {
    return dump(value, 1);
}

}  // namespace json
