#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "base/time.h"

/// HTTP and HTTPS (certificates verified) without blocking. Callbacks run from poll(), never from send().
namespace http {

using Headers = std::vector<std::pair<std::string, std::string>>;

enum class Method { get, post };

struct Progress {
    std::int64_t received = 0;
    std::int64_t expected = 0;  // 0 while the size is not known
};

struct Request {
    Method method = Method::get;
    std::string url{};
    Headers headers{};
    std::string body{};
    Millis timeout{0};  // for the whole exchange; at 0 it fails only after 30 s without data
    std::size_t sizeLimit = 64 << 20;
    std::string saveTo{};  // a download: a 2xx reply's body replaces this file in place of being returned
    std::function<void(Progress)> onProgress{};
};

struct Response {
    bool isError = false;  // the network failed, time ran out or the reply was too long; any status is a reply
    std::string error{};
    int status = 0;
    std::string body{};
    bool saved = false;  // the file `saveTo` was written

    bool ok() const { return !isError && status >= 200 && status < 300; }
};

using Completion = std::function<void(const Response&)>;
using RequestId = std::uint64_t;  // never 0

/// The completion runs exactly once, unless the request is cancelled.
RequestId send(Request request, Completion completion = {});
void cancel(RequestId id);
void cancelAll();

/// Moves the transfers on and runs their callbacks. The engine calls it every frame.
void poll();

/// How many requests have not completed.
std::size_t pending();

/// Sleeps until poll() has something to do, at most for `limit` of real time.
void wait(Millis limit);

/// For runs that must repeat exactly. While a gate is set, transfers take place one at a time in the order of sending,
/// and each that has ended is handed to the gate, which runs its completion when it sees fit.
using Gate = std::function<void(std::function<void()> complete)>;
void setGate(Gate gate);

}  // namespace http
