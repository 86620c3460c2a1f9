#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "base/record.h"
#include "base/utf8.h"

/// A list that the server sends and a screen draws a row or an icon for each: only its first `Kept` entries are read,
/// however many it holds.
template <class T, std::size_t Kept>
struct FirstOf : std::vector<T> {
    using std::vector<T>::vector;
    static constexpr std::size_t kept = Kept;
};

template <class T, std::size_t Kept>
void fromValue(const Value& value, FirstOf<T, Kept>& list) {
    list.clear();
    for (const Value* item : record::detail::itemsOf(value)) {
        if (list.size() == Kept) return;
        list.push_back(record::read<T>(*item));
    }
}

template <class T, std::size_t Kept>
Value toValue(const FirstOf<T, Kept>& list) {
    return record::write(static_cast<const std::vector<T>&>(list));
}

/// A text that the server sends and a screen lays out in a box of its own: only its first `Kept` characters are
/// kept, however long it is, so that it is laid out as quickly as the texts that the box is made for.
template <std::size_t Kept>
struct FirstChars : std::string {
    using std::string::string;
    FirstChars(std::string text) : std::string(std::move(text)) {}  // NOLINT(google-explicit-constructor): a text
    static constexpr std::size_t kept = Kept;
};

/// A name of a lord or an alliance in a row: more than twice the longest that the game lets either take.
using ShownName = FirstChars<32>;
/// A date or a time of day, which takes 19 characters.
using ShownDate = FirstChars<32>;

template <std::size_t Kept>
void fromValue(const Value& value, FirstChars<Kept>& text) {
    std::string read = value.asText();
    if (read.size() > Kept && utf8::length(read) > Kept) read = utf8::substr(read, 0, Kept);
    static_cast<std::string&>(text) = std::move(read);
}

template <std::size_t Kept>
Value toValue(const FirstChars<Kept>& text) {
    return Value(static_cast<const std::string&>(text));
}
