/*
 * Checks the digests, the stream cipher and the key exchange with sealing, partly against
 * published vectors and partly by properties that must hold for freshly drawn keys. The vectors
 * pin the exact bytes that other implementations produce, whereas the properties cover results
 * that differ from run to run.
 */
#include <gtest/gtest.h>

#include "base/crypto.h"
#include "base/digest.h"
#include "base/hex.h"
#include "base/rc4.h"

TEST(Digest, MatchesThePublishedVectors) {
    EXPECT_EQ(digest::md5("abc"), "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_EQ(digest::sha1("abc"), "a9993e364706816aba3e25717850c26c9cd0d89d");
    EXPECT_TRUE(digest::sha256("abc").starts_with("ba7816bf8f01cfea"));
    EXPECT_TRUE(digest::sha384("abc").starts_with("cb00753f45a35e8b"));
    EXPECT_TRUE(digest::sha512("abc").starts_with("ddaf35a193617aba"));
    EXPECT_EQ(digest::hmac(digest::Algorithm::sha256, "Jefe", "what do ya want for nothing?"),
              "5bdcc146bf60754e6a042426089575c75a003f089d2739839dec58b964ec3843");
    EXPECT_EQ(digest::hmac(digest::Algorithm::md5, {}, {}), "74e6f7298a9c2d168935f58c001bad88");
}

TEST(Rc4, MatchesThePublishedVectorAndPassesWithoutAKey) {
    EXPECT_EQ(hex::encode(rc4::crypt("Key", "Plaintext")), "bbf316e8d940af0ad3");
    // RFC 6229: the first sixteen bytes of the keystream.
    EXPECT_EQ(hex::encode(rc4::crypt("\1\2\3\4\5", std::string(16, 0))), "b2396305f03dc027ccc3524a0a1118a8");
    EXPECT_EQ(rc4::crypt("", "Plaintext"), "Plaintext");
}

TEST(Crypto, BothSidesReachOneSecret) {
    const auto client = crypto::generateKeyPair();
    const auto server = crypto::generateKeyPair();
    const auto secret = crypto::sharedSecret(client.privateKey, server.publicKey);
    ASSERT_TRUE(secret);
    EXPECT_EQ(crypto::sharedSecret(server.privateKey, client.publicKey), secret);
    // Pairing a private key with its own public key is a valid exchange, but it must give another
    // secret than the one shared with the server.
    EXPECT_NE(crypto::sharedSecret(client.privateKey, client.publicKey), secret);
    EXPECT_FALSE(crypto::sharedSecret(client.privateKey, "short"));
    EXPECT_FALSE(crypto::sharedSecret(client.privateKey, std::string(crypto::keySize, '\0')));
}

TEST(Crypto, SealedDataOpenOnlyUnchangedAndUnderTheirKey) {
    const auto key = crypto::randomBytes(crypto::keySize);
    const auto sealed = crypto::seal(key, "secret");
    EXPECT_EQ(crypto::unseal(key, sealed), "secret");
    EXPECT_EQ(crypto::unseal(key, crypto::seal(key, "")), "");
    // Sealing the same text twice under one key gives different bytes, so sealed data cannot be
    // compared to find out whether their contents are equal.
    EXPECT_NE(crypto::seal(key, "secret"), sealed);
    EXPECT_FALSE(crypto::unseal(crypto::randomBytes(crypto::keySize), sealed));
    EXPECT_FALSE(crypto::unseal(key, "short"));
    // Flips the lowest bit of one byte at a time, so a change at any position, first and last
    // included, must make unsealing fail.
    for (std::size_t i = 0; i < sealed.size(); ++i) {
        auto changed = sealed;
        changed[i] ^= 1;
        EXPECT_FALSE(crypto::unseal(key, changed)) << i;
    }
}
