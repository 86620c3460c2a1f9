// The expected bytes were worked out apart from this project's codecs, so that the client and the stand-in cannot agree
// on a mistake.
#include "core/net/wire.h"

#include <gmock/gmock.h>

#include "core/net/pushFrame.h"

namespace {

using namespace std::string_literals;

const wire::Form release{.release = true, .sessionKey = "Key"};
const wire::Form development{.release = false};
const Value answer{{"Stat", 0}, {"N", 5}};

TEST(Wire, EnciphersAllButTheActionAndTheSession) {
    // The action and the session stay readable and the other fields go into obj. The joined text
    // is then percent-encoded once as the value of d, so the = that ends obj shows as %3D.
    EXPECT_EQ(wire::encodeRequest(release, {{"actionId", 10050}, {"Sid", "s1"}, {"Rid", "r7"}, {"ver", 1}}),
              "d=actionId%3D10050%26sid%3Ds1%26obj%3DkL0l6NMW8FDVLmgERcAn5y9nfVs%3D");
    EXPECT_EQ(wire::decodeReply(release, 10050, "9BR/gbc0ynKlGuF+bZgLuVzvfvYD5SgsSC8Q7A0dvNSQMorC"), answer);
}

TEST(Wire, TheKeyExchangeAndDevelopmentTrafficArePlain) {
    // Values are not escaped on their own: the = inside CPub becomes %3D just as the separators
    // do. Names sort by byte, capitals first.
    EXPECT_EQ(wire::encodeRequest(release, {{"actionId", 9999}, {"CPub", "a+b="}, {"ver", 1.5}}),
              "d=CPub%3Da%2Bb%3D%26actionId%3D9999%26ver%3D1.5");
    EXPECT_EQ(wire::decodeReply(release, 9999, "eyJTdGF0IjowLCJOIjo1fQ=="), answer);
    EXPECT_EQ(wire::encodeRequest(development, {{"actionId", 7}, {"Name", "江 a_"}, {"Flag", true}}),
              "d=Flag%3Dtrue%26Name%3D%E6%B1%9F+a%5F%26actionId%3D7");
}

TEST(Wire, OnlyAnObjectIsAReply) {
    // [1] is well-formed JSON and AAAA well-formed Base64, so being readable is not enough.
    for (const char* body : {"", "<html>502</html>", "[1]", "AAAA"}) {
        EXPECT_FALSE(wire::decodeReply(release, 10050, body)) << body;
        EXPECT_FALSE(wire::decodeReply(development, 10050, body)) << body;
    }
}

TEST(Wire, PushPayloads) {
    // Unlike a request, this has no d= and no percent-encoding; its obj uses the URL-safe
    // alphabet, with - in it, and keeps the padding.
    EXPECT_EQ(wire::encodeRegistration(release, "r7", "s1"),
              "actionId=10080&sid=s1&obj=kL0l6NMW8FDVLmgEReUr8S9nblVjNVe8G-FhhTvFGVqiCLvyI1EB9A==");
    EXPECT_EQ(wire::encodeHeartbeat(release), "YWN0aW9uSWQ9MCZzdHI9MA==");
    EXPECT_EQ(wire::decodePush(release, "H4sIAAAAAAACA6tWCi5JLFGyMtBR8lOyMq0FAFm27OoQAAAA"), answer);
}

TEST(PushFrame, HasTheHeaderOfTheChannel) {
    // The length 6 counts the command's four bytes and the two of "hi"; 10080 is 0x2760, highest
    // byte first.
    EXPECT_EQ(push_connect::pack("hi", 10080), "qing\x02\x0d\0\0\0\x06\0\0\x27\x60hi"s);
    // 70,000 + 4 is 70,004, or 0x11174, which needs a third length byte.
    EXPECT_EQ(push_connect::pack(std::string(70'000, 'x'), 0).substr(6, 4), "\0\x01\x11\x74"s);
}

TEST(PushFrame, StaysAlignedHoweverTheBytesArrive) {
    push_connect::FrameReader reader;
    std::vector<std::pair<int, std::string>> frames;
    // The reader skips the first six bytes without comparing them. Length 4 is a command with an
    // empty payload.
    for (const char byte : "XXXXXX\0\0\0\x06\0\0\x27\x75hi"s + "qing\x02\x0d\0\0\0\x04\0\0\0\0"s) {
        reader.append({&byte, 1});
        while (const auto frame = reader.next()) frames.emplace_back(frame->commandId, frame->payload);
    }
    EXPECT_THAT(frames, testing::ElementsAre(testing::Pair(10101, "hi"), testing::Pair(0, "")));
}

TEST(PushFrame, AnImpossibleLengthBreaksTheStream) {
    // 3 cannot hold even the command; 0x01000001 is one more than 16 MiB.
    for (const auto& length : {"\0\0\0\x03"s, "\x01\0\0\x01"s, "\xff\xff\xff\xff"s}) {
        push_connect::FrameReader reader;
        reader.append("qing\x02\x0d" + length + "\0\0\0\x01"s);
        EXPECT_FALSE(reader.next());
        EXPECT_TRUE(reader.isBroken());
    }
}

}  // namespace
