#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

/// What JSON and script modules decode to: absent, a boolean, a number, a text, a list or a map.
/// Reading never throws: what is missing or of another kind gives the fallback, an absent value or no items.
///
///     Value params{{"Position", 105}, {"Cost", Value::list({0, 0, 2300})}};
class Value {
public:
    enum class Kind { absent, boolean, number, text, list, map };
    using List = std::vector<Value>;
    using Map = std::map<std::string, Value, std::less<>>;

    Value();
    Value(std::nullptr_t);
    template <class T>
    requires std::is_arithmetic_v<T> || std::is_enum_v<T> Value(T number)
        : Value(std::same_as<T, bool> ? Kind::boolean : Kind::number, static_cast<double>(number)) {}
    Value(const char* text);
    Value(std::string text);
    Value(std::string_view text);
    Value(List items);
    Value(Map fields);
    Value(std::initializer_list<std::pair<const std::string, Value>> fields);
    Value(const Value& other);
    Value(Value&& other) noexcept;
    Value& operator=(Value other) noexcept;
    ~Value();

    static Value list(std::initializer_list<Value> items = {});
    static Value map();

    Kind kind() const { return kind_; }
    bool isAbsent() const { return kind_ == Kind::absent; }
    bool isBool() const { return kind_ == Kind::boolean; }
    bool isNumber() const { return kind_ == Kind::number; }
    bool isText() const { return kind_ == Kind::text; }
    bool isList() const { return kind_ == Kind::list; }
    bool isMap() const { return kind_ == Kind::map; }

    /// A number, a boolean as 0 or 1, or a text that spells a finite number.
    std::optional<double> toNumber() const;
    double asNumber(double fallback = 0) const;
    /// The whole part, held within the type's range.
    int asInt(int fallback = 0) const;
    std::int64_t asInt64(std::int64_t fallback = 0) const;
    /// A boolean, or whether a number differs from 0.
    bool asBool(bool fallback = false) const;
    /// A text, or a number written out (a whole one without a fraction).
    std::string asText(std::string_view fallback = {}) const;

    const List& items() const;
    const Map& fields() const;
    /// The number of items or fields.
    std::size_t size() const;
    bool has(std::string_view key) const;
    const Value& operator[](std::string_view key) const;
    const Value& get(std::string_view key) const { return (*this)[key]; }
    /// Counted from 0.
    const Value& at(std::size_t index) const;

    /// The writing forms first turn a value of another kind into an empty map or list.
    Value& operator[](std::string_view key);
    List& editItems();
    Map& editFields();
    void push(Value item);
    void erase(std::string_view key);

    /// Absent fields count as missing.
    bool operator==(const Value& other) const;

private:
    Value(Kind kind, double number);

    union Payload {
        double number;
        std::string* text;
        List* list;
        Map* map;
    };

    Kind kind_ = Kind::absent;
    Payload payload_{};
};
