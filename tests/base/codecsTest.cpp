/*
 * Pins down how the text and byte codecs treat good input, malformed input and bounds on their
 * output. Decoders of strict formats answer malformed input with an empty optional, while UTF-8
 * and percent decoding always give a text and mark or keep the bad part. The gzip tests build
 * damaged or misleading streams by editing packed bytes at known places of the format.
 */
#include <gtest/gtest.h>

#include "base/base64.h"
#include "base/gzip.h"
#include "base/hex.h"
#include "base/percent.h"
#include "base/utf8.h"

TEST(Utf8, CountsAndCutsByCharacter) {
    // The four characters take 1, 2, 3 and 4 bytes, ten in all, so any function that counted bytes
    // would be found out.
    const std::string text = "aé江😀";
    EXPECT_EQ(utf8::decode(text), U"aé江😀");
    EXPECT_EQ(utf8::encode(U"aé江😀"), text);
    EXPECT_EQ(utf8::length(text), 4u);
    EXPECT_EQ(utf8::split(text), (std::vector<std::string>{"a", "é", "江", "😀"}));
    EXPECT_EQ(utf8::substr(text, 1, 2), "é江");
    EXPECT_EQ(utf8::substr(text, 9), "");
}

TEST(Utf8, EachBadByteIsOneReplacement) {
    // A stray continuation, a cut sequence, an overlong slash, a surrogate, a value beyond Unicode.
    for (const std::string bad : {"\x80", "\xE6\xB1", "\xC0\xAF", "\xED\xA0\x80", "\xF4\x90\x80\x80"}) {
        // One replacement stands for each byte, not for each sequence: the cut "\xE6\xB1" gives
        // two and the four-byte value beyond Unicode gives four. The "z" appended below must
        // survive, so a bad sequence never swallows what follows.
        const std::u32string replaced(bad.size(), utf8::replacementCharacter);
        EXPECT_EQ(utf8::decode(bad), replaced);
        EXPECT_EQ(utf8::decode(bad + "z"), replaced + U"z");
    }
    EXPECT_EQ(utf8::encode(char32_t{0xD800}), "\uFFFD");
}

TEST(Base64, MatchesThePublishedVectors) {
    const std::pair<std::string, std::string> vectors[] = {
        {"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foo", "Zm9v"}, {"foobar", "Zm9vYmFy"}, {{'\0', '\xFF'}, "AP8="}};
    for (const auto& [bytes, text] : vectors) {
        EXPECT_EQ(base64::encode(bytes), text);
        EXPECT_EQ(base64::decode(text), bytes);
        EXPECT_EQ(urlBase64::decode(text), bytes);
    }
    // The bits of FB FF split into 62, 63 and 60, which reach the two characters where the
    // alphabets differ.
    EXPECT_EQ(base64::encode("\xFB\xFF"), "+/8=");
    EXPECT_EQ(urlBase64::encode("\xFB\xFF"), "-_8=");
    // The ordinary decoder passes over line breaks and does without the padding; the URL decoder,
    // tested below, refuses both.
    EXPECT_EQ(base64::decode("Zm9v\r\nYg\n"), "foob");
}

TEST(Base64, RefusesMalformedText) {
    for (const char* text : {"+/8=", "Zg", "Zg=", "Zm9v\n", "Z===", "====", "Zg==Zg==", "../a"}) {
        EXPECT_EQ(urlBase64::decode(text), std::nullopt) << text;
    }
    // A single "Z" carries six bits, too few for one byte, so even the lenient decoder refuses it.
    for (const char* text : {"-_8=", "Z", "<html>"}) EXPECT_EQ(base64::decode(text), std::nullopt) << text;
}

TEST(Hex, DecodesOnlyWholePairs) {
    EXPECT_EQ(hex::decode("4aFf"), "J\xFF");
    for (const char* text : {"4", "4g", "-1", " 1"}) EXPECT_EQ(hex::decode(text), std::nullopt) << text;
}

TEST(Percent, EscapesAllButLettersDigitsDotAndDash) {
    EXPECT_EQ(percent::encode("a.B-9 _=&+江"), "a.B-9+%5F%3D%26%2B%E6%B1%9F");
    // Escapes may use either case, and those that are not two hex digits stay in the text as they
    // are.
    EXPECT_EQ(percent::decode("a+%e6%B1%9F%zz%4"), "a 江%zz%4");
    const std::map<std::string, std::string> fields{{"d", "a=1&b"}, {"flag", ""}, {"pad", "x=="}};
    // The form is split at "&" and at the first "=" before anything is decoded, so the escaped
    // signs in "d" stay part of its value. The empty pair between "&&" is dropped, and "flag"
    // without a "=" gets an empty value.
    EXPECT_EQ(percent::decodeForm("d=a%3D1%26b&&flag&pad=x=="), fields);
}

TEST(Gzip, RoundTripsAndBoundsItsOutput) {
    const std::string megabyte(1 << 20, 'x');
    const auto packed = gzip::compress(megabyte);
    EXPECT_TRUE(packed.starts_with("\x1F\x8B"));
    EXPECT_EQ(gzip::decompress(packed, megabyte.size()), megabyte);
    EXPECT_EQ(gzip::decompress(gzip::compress("")), "");
    // The limit is inclusive: exactly the content's size passes above, and one byte less is
    // refused instead of giving a shortened result.
    EXPECT_FALSE(gzip::decompress(packed, megabyte.size() - 1));
    EXPECT_FALSE(gzip::decompress(packed.substr(0, packed.size() - 1)));
    EXPECT_FALSE(gzip::decompress("not gzip"));
    EXPECT_FALSE(gzip::decompress(""));
}

// The length that the last trailer claims sizes nothing: a stream that claims 64 MB, or 4 GB less a byte, is read
// into as little room as it really fills. Only the first member is read, so a second one may claim what it likes.
TEST(Gzip, GrowsItsOutputFromWhatReallyInflates) {
    const std::string text = R"({"a":1})";
    // Appends an empty second member and overwrites the last four bytes, where gzip keeps the
    // uncompressed length, lowest byte first. A claim of 64 MB is written as 00 00 00 04.
    const auto claiming = [&](std::string_view content, std::uint32_t length) {
        std::string packed = gzip::compress(content) + gzip::compress("");
        for (std::size_t byte = 0; byte < 4; ++byte) {
            packed[packed.size() - 4 + byte] = static_cast<char>(length >> 8 * byte);
        }
        return packed;
    };
    for (const std::uint32_t claimed : {64u << 20, 0xFFFFFFFFu, 1u}) {
        const auto output = gzip::decompress(claiming(text, claimed));
        ASSERT_TRUE(output) << claimed;
        EXPECT_EQ(*output, text);
        EXPECT_LT(output->capacity(), 1u << 20) << claimed;
    }
    const std::string megabyte(1 << 20, 'y');
    // The claims are far too small, somewhat too small, exact, and half a megabyte too large; none
    // may change the result.
    for (const std::uint32_t claimed : {1u, 40'000u, 1u << 20, 3u << 19}) {
        EXPECT_EQ(gzip::decompress(claiming(megabyte, claimed)), megabyte) << claimed;
    }
}

// Pieces come as the stream inflates; a damaged stream is refused, though some pieces may have come before it is found.
TEST(Gzip, InflatesPieceByPieceAndChecksTheWholeStream) {
    // Numbered rows followed by a megabyte of one letter give both poorly and highly compressible
    // stretches.
    std::string text;
    for (int line = 0; text.size() < (3 << 20); ++line)
        text += "{\"Row\":" + std::to_string(line) + ",\"Name\":\"r\"},";
    text += std::string(1 << 20, 'x');
    const auto packed = gzip::compress(text);
    std::string joined;
    int pieces = 0;
    EXPECT_TRUE(gzip::inflate(packed, [&](std::string_view piece) {
        joined += piece;
        ++pieces;
    }));
    EXPECT_EQ(joined, text);
    EXPECT_GT(pieces, 1);
    EXPECT_EQ(gzip::decompress(packed), text);

    std::string damagedContent = packed;
    damagedContent[damagedContent.size() / 2] ^= 0x10;
    std::string wrongChecksum = packed;
    // The last eight bytes are the checksum and then the length, so this changes the checksum
    // alone and leaves the content intact. Only a check at the end of the stream can notice it.
    wrongChecksum[wrongChecksum.size() - 8] ^= 1;
    const auto quiet = [](std::string_view) {};
    for (const auto& damaged : {damagedContent, wrongChecksum, packed.substr(0, packed.size() - 4),
                                packed.substr(0, packed.size() / 2), std::string("not gzip"), std::string()}) {
        EXPECT_FALSE(gzip::inflate(damaged, quiet)) << damaged.size();
        EXPECT_FALSE(gzip::decompress(damaged)) << damaged.size();
    }
    EXPECT_TRUE(gzip::inflate(packed, quiet, text.size()));
    EXPECT_FALSE(gzip::inflate(packed, quiet, text.size() - 1));
    EXPECT_TRUE(gzip::inflate(gzip::compress(""), quiet));
}
