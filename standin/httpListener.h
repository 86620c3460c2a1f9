#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace standin {

struct HttpRequest {
    std::string path;
    std::string query;
    std::string body;
};

/// An HTTP server on loopback. Its threads only carry bytes: the handler runs inside `poll`, on the caller's thread.
class HttpListener {
public:
    /// Returns the body of the answer, or nothing to break the connection.
    using Handler = std::function<std::optional<std::string>(const HttpRequest&)>;

    /// Port 0 takes a free one. Throws when the port cannot be opened.
    HttpListener(int port, Handler handler);
    ~HttpListener();

    int port() const;
    /// Answers the requests that have arrived, waiting up to `patience` for the first.
    void poll(std::chrono::microseconds patience);

private:
    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace standin
