#include "core/storage/security.h"

#include <charconv>
#include <vector>

#include "base/digest.h"
#include "base/random.h"

namespace security {
namespace {

constexpr std::array<std::int64_t, 3> multipliers{7, 11, 13};

std::int64_t offsetTerm(std::size_t position, std::int64_t first, std::int64_t second) {
    return std::array{first, second, first + second}[position % 3];
}

/// Each field is one digit that gives its length, and then its digits.
std::vector<std::int64_t> readFields(std::string_view digits) {
    std::vector<std::int64_t> fields;
    while (digits.size() >= 2 && digits.front() >= '0' && digits.front() <= '9') {
        const auto field = digits.substr(1, digits.front() - '0');
        std::from_chars(field.data(), field.data() + field.size(), fields.emplace_back());
        digits.remove_prefix(1 + field.size());
    }
    return fields;
}

/// What a digest puts before the text and after it, which depends on the words alone.
struct Frame {
    std::string head;
    std::string tail;
};

/// The pieces are descrambled again for every digest, so that none of them, nor what is built from them, stays in
/// memory between digests.
Frame frameOf(const DigestWords& words) {
    using digest::Algorithm;
    Frame frame;
    frame.head = words.separators[0];
    frame.head += digest::hmac(Algorithm::sha256, words.keys[0], words.words[0] + Decrypt(words.pieces[0]));
    frame.head += words.separators[1];
    frame.tail = words.marker;
    frame.tail += digest::hmac(Algorithm::sha512, words.keys[1], words.words[1] + Decrypt(words.pieces[1]));
    frame.tail += words.separators[2];
    frame.tail += digest::sha384(words.words[2]);
    return frame;
}

std::string writeField(std::int64_t number) {
    const auto digits = std::to_string(number);
    return std::to_string(digits.size()) + digits;
}

}  // namespace

std::string Decrypt(std::string_view digits) {
    const auto fields = readFields(digits);
    std::string text;
    for (std::size_t position = 0; position + 2 < fields.size(); ++position) {
        const auto scaled = fields[position + 2] - offsetTerm(position, fields[0], fields[1]);
        text += static_cast<char>(scaled / multipliers[position % 3]);
    }
    return text;
}

std::string Encrypt(std::string_view text) {
    const int first = rng::between(10, 999);
    const int second = rng::between(10, 999);
    std::string digits = writeField(first) + writeField(second);
    for (std::size_t position = 0; position < text.size(); ++position) {
        const auto code = static_cast<unsigned char>(text[position]);
        digits += writeField(code * multipliers[position % 3] + offsetTerm(position, first, second));
    }
    return digits;
}

std::string keyedDigest(const DigestWords& words, std::string_view text) {
    const Frame frame = frameOf(words);
    std::string message;
    message.reserve(frame.head.size() + text.size() + frame.tail.size());
    message += frame.head;
    message += text;
    message += frame.tail;
    return digest::sha1(message);
}

}  // namespace security
