#include "base/json.h"

#include <nlohmann/json.hpp>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include <array>
#include <bit>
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
            // Keys mostly come in order, and a key given twice keeps its last value.
            auto& fields = parent.value.editFields();
            const std::size_t before = fields.size();
            const auto field = fields.try_emplace(fields.end(), std::move(parent.key), std::move(value));
            if (fields.size() == before) field->second = std::move(value);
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

std::optional<Value> parse(std::string_view text) {
    Builder builder;
    if (!Document::sax_parse(text, &builder)) return std::nullopt;
    return std::move(builder.result);
}

bool isBounded(const Bounds& bounds) {
    const Bounds none;
    return bounds.items != none.items || bounds.textBytes != none.textBytes || bounds.entries != none.entries ||
           bounds.bytes != none.bytes;
}

/// Passes over the rest of a cut list or map, a piece at a time: a block of 64 bytes at once where the processor
/// allows, and byte by byte where escapes are. Brackets inside its texts count for nothing.
class Skipper {
public:
    /// Begins with one list or map open, just past an entry that is cut.
    void start() {
        depth_ = 1;
        isInText_ = false;
        isEscapeOpen_ = false;
    }

    /// Where the closing bracket lies in `piece` from `at`, or nothing when the piece ends first.
    std::optional<std::size_t> closingOf(std::string_view piece, std::size_t at) {
#if defined(__SSE2__)
        // Held in locals, which the bytes read cannot alias.
        std::size_t depth = depth_;
        bool isInText = isInText_;
        for (; at + blockSize <= piece.size(); at += blockSize) {
            const auto marks = marksOf(piece.data() + at);
            if (marks.backslashes != 0 || isEscapeOpen_) {
                // Escapes are rare: such a block is read byte by byte.
                depth_ = depth;
                isInText_ = isInText;
                if (const auto closing = closingOfBytes(piece, at, at + blockSize)) return closing;
                depth = depth_;
                isInText = isInText_;
                continue;
            }
            const std::uint64_t inText = prefixXor(marks.quotes) ^ (isInText ? ~std::uint64_t{} : 0);
            const std::uint64_t opens = marks.opens & ~inText;
            const std::uint64_t closes = marks.closes & ~inText;
            isInText = inText >> 63 != 0;
            // A block that closes fewer brackets than are open cannot end what is passed over.
            if (bitCount(closes) < depth) {
                depth = depth + bitCount(opens) - bitCount(closes);
            } else if (const auto closing = closingIn(opens, closes, depth)) {
                return at + *closing;
            }
        }
        depth_ = depth;
        isInText_ = isInText;
#endif
        return closingOfBytes(piece, at, piece.size());
    }

private:
    std::optional<std::size_t> closingOfBytes(std::string_view piece, std::size_t at, std::size_t end) {
        for (; at < end; ++at) {
            const char byte = piece[at];
            if (isInText_) {
                if (isEscapeOpen_) {
                    isEscapeOpen_ = false;
                } else if (byte == '\\') {
                    isEscapeOpen_ = true;
                } else if (byte == '"') {
                    isInText_ = false;
                }
            } else if (byte == '"') {
                isInText_ = true;
            } else if (byte == '[' || byte == '{') {
                ++depth_;
            } else if ((byte == ']' || byte == '}') && --depth_ == 0) {
                return at;
            }
        }
        return std::nullopt;
    }

#if defined(__SSE2__)
    static constexpr std::size_t blockSize = 64;

    /// The bits set: `std::popcount` is a call where the processor's own count may not be assumed.
    static std::size_t bitCount(std::uint64_t bits) {
        bits -= bits >> 1 & 0x5555555555555555;
        bits = (bits & 0x3333333333333333) + (bits >> 2 & 0x3333333333333333);
        bits = (bits + (bits >> 4)) & 0x0F0F0F0F0F0F0F0F;
        return static_cast<std::size_t>((bits * 0x0101010101010101) >> 56);
    }

    /// Where in a block the brackets open come to none, counting on from `depth`.
    static std::optional<std::size_t> closingIn(std::uint64_t opens, std::uint64_t closes, std::size_t& depth) {
        for (std::uint64_t left = opens | closes; left != 0; left &= left - 1) {
            const int bit = std::countr_zero(left);
            if (opens >> bit & 1) {
                ++depth;
            } else if (--depth == 0) {
                return static_cast<std::size_t>(bit);
            }
        }
        return std::nullopt;
    }

    /// A bit for each byte of a block that is such a mark.
    struct Marks {
        std::uint64_t quotes = 0;
        std::uint64_t backslashes = 0;
        std::uint64_t opens = 0;
        std::uint64_t closes = 0;
    };

    static Marks marksOf(const char* block) {
        const auto bitsOf = [](__m128i matches, int part) {
            return static_cast<std::uint64_t>(static_cast<std::uint32_t>(_mm_movemask_epi8(matches))) << 16 * part;
        };
        const auto quote = _mm_set1_epi8('"');
        const auto backslash = _mm_set1_epi8('\\');
        // "[" and "{", and "]" and "}", differ only in the bit of 0x20.
        const auto fold = _mm_set1_epi8(0x20);
        const auto open = _mm_set1_epi8('{');
        const auto close = _mm_set1_epi8('}');
        Marks marks;
        const auto add = [&](int part) {
            const auto bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(block) + part);
            const auto folded = _mm_or_si128(bytes, fold);
            marks.quotes |= bitsOf(_mm_cmpeq_epi8(bytes, quote), part);
            marks.backslashes |= bitsOf(_mm_cmpeq_epi8(bytes, backslash), part);
            marks.opens |= bitsOf(_mm_cmpeq_epi8(folded, open), part);
            marks.closes |= bitsOf(_mm_cmpeq_epi8(folded, close), part);
        };
        add(0);
        add(1);
        add(2);
        add(3);
        return marks;
    }

    /// Each bit the parity of the bits up to it: with the quotes, the bytes from an opening quote to its closing one.
    static std::uint64_t prefixXor(std::uint64_t bits) {
        bits ^= bits << 1;
        bits ^= bits << 2;
        bits ^= bits << 4;
        bits ^= bits << 8;
        bits ^= bits << 16;
        bits ^= bits << 32;
        return bits;
    }
#endif

    /// The brackets open, whether a text is, and whether the last byte read is a backslash that escapes the next.
    std::size_t depth_ = 0;
    bool isInText_ = false;
    bool isEscapeOpen_ = false;
};

}  // namespace

/// Copies a JSON text, piece by piece, but what lies beyond the bounds, so that the parser never meets it and it is
/// never held. A text beyond the bound is passed over with `memchr`, and the rest of a cut list or map a block of 64
/// bytes at a time, both of which cost far less than the parser's reading of it.
class Reader::Cutter {
public:
    explicit Cutter(const Bounds& bounds)
        : bounds_(bounds), heldBytes_(bounds.textBytes == SIZE_MAX ? SIZE_MAX : bounds.textBytes + 1) {}

    void feed(std::string_view piece) {
        for (std::size_t at = 0; at < piece.size() && !isRefused_;) {
            switch (mode_) {
                case Mode::structure:
                    at = copyStructure(piece, at);
                    break;
                case Mode::text:
                    at = copyText(piece, at);
                    break;
                case Mode::passedOver:
                    at = passOver(piece, at);
                    break;
            }
        }
    }

    /// What is kept, or nothing when the text is nested too deeply or holds too long a run of plain bytes.
    std::optional<std::string> finish() {
        if (isRefused_) return std::nullopt;
        if (mode_ == Mode::text) endText(false);
        return std::move(out_);
    }

private:
    enum class Mode { structure, text, passedOver };

    static constexpr std::array<bool, 256> structural = [] {
        std::array<bool, 256> marks{};
        for (const unsigned char mark : std::string_view("\"[]{},")) marks[mark] = true;
        return marks;
    }();

    /// Copies a mark, or the run of plain bytes up to the next one, from `at`; where it goes on.
    std::size_t copyStructure(std::string_view piece, std::size_t at) {
        const char mark = piece[at];
        if (structural[static_cast<unsigned char>(mark)]) plainRun_ = 0;
        switch (mark) {
            case '"':
                out_ += mark;
                textStart_ = out_.size();
                isEscapeOpen_ = false;
                mode_ = Mode::text;
                return at + 1;
            case '[':
            case '{':
                if (entries_.size() == maxDepth) {
                    isRefused_ = true;
                    return piece.size();
                }
                entries_.push_back(1);
                out_ += mark;
                if (isWholeFull()) {
                    passOverRest();
                } else {
                    ++keptEntries_;
                }
                return at + 1;
            case ']':
            case '}':
                if (!entries_.empty()) entries_.pop_back();
                out_ += mark;
                return at + 1;
            case ',':
                if (!entries_.empty() && (entries_.back()++ >= bounds_.items || isWholeFull())) {
                    passOverRest();
                } else {
                    out_ += mark;
                    ++keptEntries_;
                }
                return at + 1;
            default:
                const std::size_t from = at;
                while (at < piece.size() && !structural[static_cast<unsigned char>(piece[at])]) ++at;
                // A run may go on in the next piece.
                plainRun_ += at - from;
                if (plainRun_ > bounds_.textBytes) {
                    isRefused_ = true;
                    return piece.size();
                }
                out_.append(piece.substr(from, at - from));
                return at;
        }
    }

    /// Whether the whole value holds all that it may: no list or map keeps a further entry.
    bool isWholeFull() const { return keptEntries_ >= bounds_.entries || out_.size() >= bounds_.bytes; }

    /// Passes over the rest of the list or map that is open.
    void passOverRest() {
        mode_ = Mode::passedOver;
        skipper_.start();
    }

    /// Whether the byte at `end` is escaped: an odd run of backslashes before it, with the escape left open by an
    /// earlier piece when the run reaches back to `from`, where this piece's part of the text begins.
    bool isEscaped(std::string_view piece, std::size_t from, std::size_t end) const {
        std::size_t slashes = 0;
        while (end - slashes > from && piece[end - 1 - slashes] == '\\') ++slashes;
        const bool isOdd = slashes % 2 == 1;
        return end - slashes == from ? isOdd != isEscapeOpen_ : isOdd;
    }

    /// Where the text from `at` ends: just past its closing quote, or the end of the piece.
    std::size_t copyText(std::string_view piece, std::size_t at) {
        for (std::size_t from = at;;) {
            const void* found = std::memchr(piece.data() + from, '"', piece.size() - from);
            if (!found) {
                keep(piece.substr(at));
                isEscapeOpen_ = isEscaped(piece, at, piece.size());
                return piece.size();
            }
            const auto quote = static_cast<std::size_t>(static_cast<const char*>(found) - piece.data());
            if (!isEscaped(piece, at, quote)) {
                keep(piece.substr(at, quote - at));
                endText(true);
                mode_ = Mode::structure;
                return quote + 1;
            }
            from = quote + 1;
        }
    }

    /// Holds no more of a text than its bound and the byte after it, which tell where and whether it is cut.
    void keep(std::string_view part) {
        const std::size_t held = out_.size() - textStart_;
        if (held < heldBytes_) out_.append(part.substr(0, heldBytes_ - held));
    }

    void endText(bool isClosed) {
        const auto escaped = std::string_view(out_).substr(textStart_);
        if (escaped.size() > bounds_.textBytes) out_.resize(textStart_ + keptBytes(escaped));
        if (isClosed) out_ += '"';
        isEscapeOpen_ = false;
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

    /// Passes over the rest of a cut list or map; where its closing bracket is, or the end of the piece.
    std::size_t passOver(std::string_view piece, std::size_t at) {
        const auto closing = skipper_.closingOf(piece, at);
        if (!closing) return piece.size();
        mode_ = Mode::structure;
        return *closing;
    }

    Bounds bounds_;
    /// The escaped bytes of a text that are held: its bound and one more.
    std::size_t heldBytes_;
    std::string out_;
    /// For each open list or map, the entries begun so far.
    std::vector<std::size_t> entries_;
    /// The entries kept across all depths.
    std::size_t keptEntries_ = 0;
    /// The plain bytes copied since the last mark: a number or word runs no longer than a text may.
    std::size_t plainRun_ = 0;
    Mode mode_ = Mode::structure;
    /// Nested too deeply, or a run of plain bytes too long.
    bool isRefused_ = false;
    /// Where the escaped bytes of the text being copied begin.
    std::size_t textStart_ = 0;
    /// Whether the last byte read is a backslash that escapes the next.
    bool isEscapeOpen_ = false;
    Skipper skipper_;
};

Reader::Reader(const Bounds& bounds) : cutter_(isBounded(bounds) ? std::make_unique<Cutter>(bounds) : nullptr) {}
Reader::Reader(Reader&&) noexcept = default;
Reader& Reader::operator=(Reader&&) noexcept = default;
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
    return cut ? parse(*cut) : std::nullopt;
}

std::optional<Value> decode(std::string_view text, const Bounds& bounds) {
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
