/*
 * Computes digests and HMACs with OpenSSL and returns them as hexadecimal text. The named
 * functions differ only in the Algorithm they pass to compute; hmac shares with it the method
 * table and the Output buffer.
 */
#include "base/digest.h"

#include <openssl/evp.h>
#include <openssl/hmac.h>

#include <array>
#include <stdexcept>

#include "base/hex.h"

namespace digest {
namespace {

// The buffer fits the longest digest, and OpenSSL sets `size` to the bytes it used. Only those are
// encoded: SHA-1 fills 20 bytes, which gives 40 digits.
struct Output {
    std::array<unsigned char, EVP_MAX_MD_SIZE> bytes{};
    unsigned size = 0;

    std::string text() const { return hex::encode({reinterpret_cast<const char*>(bytes.data()), size}); }
};

const EVP_MD* methodOf(Algorithm algorithm) {
    // The order must follow the Algorithm enum, whose value is the index: sha256 is 2 and picks
    // EVP_sha256. A value beyond the table makes at() throw.
    constexpr std::array methods{EVP_md5, EVP_sha1, EVP_sha256, EVP_sha384, EVP_sha512};
    return methods.at(static_cast<std::size_t>(algorithm))();
}

std::string compute(Algorithm algorithm, std::string_view data) {
    Output output;
    if (EVP_Digest(data.data(), data.size(), output.bytes.data(), &output.size, methodOf(algorithm), nullptr) != 1) {
        throw std::runtime_error("the digest is not available");
    }
    return output.text();
}

}  // namespace

std::string md5(std::string_view data) {
    return compute(Algorithm::md5, data);
}

std::string sha1(std::string_view data) {
    return compute(Algorithm::sha1, data);
}

std::string sha256(std::string_view data) {
    return compute(Algorithm::sha256, data);
}

std::string sha384(std::string_view data) {
    return compute(Algorithm::sha384, data);
}

std::string sha512(std::string_view data) {
    return compute(Algorithm::sha512, data);
}

std::string hmac(Algorithm algorithm, std::string_view key, std::string_view message) {
    Output output;
    const auto* messageBytes = reinterpret_cast<const unsigned char*>(message.data());
    // OpenSSL reads a null key as "the previous key", not as an empty one.
    if (!HMAC(methodOf(algorithm), key.empty() ? "" : key.data(), static_cast<int>(key.size()), messageBytes,
              message.size(), output.bytes.data(), &output.size)) {
        throw std::runtime_error("the digest is not available");
    }
    return output.text();
}

}  // namespace digest
