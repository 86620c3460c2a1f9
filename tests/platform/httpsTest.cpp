/*
 * Runs a local HTTPS server with a self-signed certificate and expects the client to refuse it
 * before the request reaches the handler. The server listens on its own thread, while the test's
 * thread drives the client by waiting and polling until no request is pending.
 */
#include <gtest/gtest.h>
#include <httplib.h>
#include <openssl/x509.h>

#include <atomic>
#include <thread>

#include "platform/http.h"

namespace {

using Key = std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)>;
using Certificate = std::unique_ptr<X509, decltype(&X509_free)>;

/// In date and for the right host: only its signer is unknown.
Certificate selfSigned(const Key& key) {
    Certificate certificate(X509_new(), X509_free);
    X509_NAME* name = X509_get_subject_name(certificate.get());
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1,
                               0);
    // Issuer and subject are the same name, which makes the certificate its own signer.
    X509_set_issuer_name(certificate.get(), name);
    X509_gmtime_adj(X509_getm_notBefore(certificate.get()), -3600);
    X509_gmtime_adj(X509_getm_notAfter(certificate.get()), 3600);
    X509_set_pubkey(certificate.get(), key.get());
    // Signing comes last, because the signature covers the name, dates and key set above.
    X509_sign(certificate.get(), key.get(), EVP_sha256());
    return certificate;
}

TEST(Https, SendsNothingToAServerThatNobodyVouchesFor) {
    const Key key(EVP_EC_gen("P-256"), EVP_PKEY_free);
    httplib::SSLServer server(selfSigned(key).get(), key.get());
    std::atomic<bool> wasAsked = false;
    // The handler runs on a thread of the server, hence the atomic flag.
    server.Post("/", [&](const auto&, auto&) { wasAsked = true; });
    const int port = server.bind_to_any_port("127.0.0.1");
    ASSERT_GT(port, 0);
    std::thread serving([&] { server.listen_after_bind(); });

    http::Response response;
    http::send({.method = http::Method::post, .url = "https://127.0.0.1:" + std::to_string(port), .timeout = 20s},
               [&](const http::Response& reply) { response = reply; });
    while (http::pending() > 0) {
        http::wait(10ms);
        http::poll();
    }
    // listen_after_bind() blocks until the server is stopped, so join() before stop() would hang.
    server.stop();
    serving.join();

    EXPECT_TRUE(response.isError);
    EXPECT_NE(response.error.find("certificate"), std::string::npos) << response.error;
    EXPECT_FALSE(wasAsked);
}

}  // namespace
