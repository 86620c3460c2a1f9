/*
 * Hands HTTP requests from httplib's worker threads to the one thread that calls poll. A worker
 * queues its request with a promise and blocks on the matching future; poll takes the whole queue,
 * runs the handler and fulfils each promise, and the worker then writes the response. The queue
 * and the closing flag are shared under one mutex. The destructor first releases the workers still
 * queued, then stops the server and joins its thread.
 */
#include "standin/httpListener.h"

#include <httplib.h>

#include <condition_variable>
#include <future>
#include <mutex>
#include <stdexcept>
#include <thread>
#include <vector>

namespace standin {
namespace {

constexpr const char* loopback = "127.0.0.1";
constexpr std::size_t carrierThreads = 4;

struct Waiting {
    HttpRequest request;
    std::promise<std::optional<std::string>> answer;
};

// A body that is promised and never comes makes the client see a lost connection.
void breakConnection(httplib::Response& response) {
    response.set_content_provider(1, "text/plain", [](std::size_t, std::size_t, httplib::DataSink&) { return false; });
}

}  // namespace

struct HttpListener::State {
    Handler handler;
    httplib::Server server;
    std::thread thread;
    int port = 0;

    std::mutex mutex;
    std::condition_variable arrived;
    std::vector<Waiting> waiting;
    bool closing = false;

    void carry(const httplib::Request& request, std::string body, httplib::Response& response) {
        const auto mark = request.target.find('?');
        const auto query = mark == std::string::npos ? "" : request.target.substr(mark + 1);

        std::unique_lock lock(mutex);
        // The destructor sets the flag under this same lock, so a request is either queued before
        // its sweep or turned away here. One queued after the sweep would wait for an answer for
        // ever.
        if (closing) return breakConnection(response);
        waiting.push_back({.request = {request.path, query, std::move(body)}, .answer = {}});
        // Taken while the lock is held: once it is released, poll may move the vector away and
        // back() would no longer be this request.
        auto future = waiting.back().answer.get_future();
        lock.unlock();
        arrived.notify_one();

        if (const auto answer = future.get())
            response.set_content(*answer, answer->starts_with('<') ? "text/html; charset=utf-8" : "text/plain");
        else
            breakConnection(response);
    }
};

HttpListener::HttpListener(int port, Handler handler) : state_(std::make_unique<State>()) {
    State* state = state_.get();
    state->handler = std::move(handler);
    auto& server = state->server;
    server.new_task_queue = [] { return new httplib::ThreadPool(carrierThreads); };
    server.set_keep_alive_max_count(1);
    server.set_tcp_nodelay(true);
    // The library's default shares the port, and two stand-ins must never take each other's requests.
    server.set_socket_options([](socket_t) {});
    server.Get(".*", [state](const auto& request, auto& response) { state->carry(request, "", response); });
    // Reading the body by hand avoids the library's small limit on forms.
    server.Post(".*", [state](const auto& request, auto& response, const httplib::ContentReader& read) {
        std::string body;
        read([&](const char* bytes, std::size_t size) {
            body.append(bytes, size);
            return true;
        });
        state->carry(request, std::move(body), response);
    });

    // A failed bind ends as -1 on both paths; port 0 yields the number that the system chose.
    state->port = port == 0 ? server.bind_to_any_port(loopback) : server.bind_to_port(loopback, port) ? port : -1;
    if (state->port < 0) throw std::runtime_error("cannot open the HTTP port");
    // The socket is bound already, so this thread only accepts. The wait that follows matters to
    // the destructor: stop has no effect on a server that is not yet running, and join would then
    // hang.
    state->thread = std::thread([state] { state->server.listen_after_bind(); });
    while (!server.is_running()) std::this_thread::yield();
}

HttpListener::~HttpListener() {
    {
        const std::lock_guard lock(state_->mutex);
        state_->closing = true;
        for (auto& waiting : state_->waiting) waiting.answer.set_value(std::nullopt);
    }
    state_->server.stop();
    state_->thread.join();
}

int HttpListener::port() const {
    return state_->port;
}

void HttpListener::poll(std::chrono::microseconds patience) {
    std::unique_lock lock(state_->mutex);
    if (patience.count() > 0) state_->arrived.wait_for(lock, patience, [this] { return !state_->waiting.empty(); });
    // The batch leaves under the lock and is answered outside it, so workers can queue more while
    // the handler runs. Those wait for the next poll.
    auto batch = std::exchange(state_->waiting, {});
    lock.unlock();
    for (auto& waiting : batch) waiting.answer.set_value(state_->handler(waiting.request));
}

}  // namespace standin
