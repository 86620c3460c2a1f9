/*
 * Runs HTTP exchanges on one curl multi handle that a single function drives. A request becomes a
 * Transfer with its own easy handle, kept in a map until curl reports its end. poll() lets curl
 * move data, then walks a copy of the map, reports progress and takes out what has ended; finish()
 * then runs the completion at once or parks it for the gate. A transfer that cannot start takes
 * the same path. The state has no locks, so the calls belong on one thread.
 */
#include "platform/http.h"

#include <curl/curl.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <memory>

#include "base/fault.h"
#include "base/files.h"

namespace http {
namespace {

constexpr const char* protocols = "http,https";
constexpr long stallSeconds = 30;
constexpr long redirectLimit = 5;

class Transfer {
public:
    Transfer(CURLM* multi, Request request, Completion completion)
        : multi_(multi), request_(std::move(request)), completion_(std::move(completion)) {
        configure();
    }
    // curl holds `this` as private data and as the write target, so a Transfer must stay at one
    // address.
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;
    ~Transfer() {
        // The easy handle leaves the multi handle before it is freed, and the header list goes
        // last because curl uses it without copying.
        curl_multi_remove_handle(multi_, easy_);
        curl_easy_cleanup(easy_);
        curl_slist_free_all(headers_);
    }

    void start() {
        if (!std::exchange(started_, true) && curl_multi_add_handle(multi_, easy_) != CURLM_OK) end(CURLE_FAILED_INIT);
    }

    bool hasEnded() const { return ended_; }

    void end(CURLcode result) {
        long status = 0;
        curl_easy_getinfo(easy_, CURLINFO_RESPONSE_CODE, &status);
        ended_ = true;
        response_.status = static_cast<int>(status);
        if (result == CURLE_OK) return;
        response_.isError = true;
        response_.error = result == CURLE_WRITE_ERROR ? "The reply is too long" : curl_easy_strerror(result);
        response_.body.clear();
    }

    void reportProgress() {
        const auto received = static_cast<std::int64_t>(response_.body.size());
        // Only growth is reported. A failed transfer has had its body cleared, so it sends no last
        // report.
        if (!request_.onProgress || received <= reported_) return;
        reported_ = received;
        curl_off_t expected = 0;
        curl_easy_getinfo(easy_, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &expected);
        request_.onProgress({.received = received, .expected = std::max<std::int64_t>(expected, 0)});
    }

    void complete() {
        if (!request_.saveTo.empty() && response_.ok()) {
            // The body is moved out, so the completion sees it empty whether or not the write
            // succeeds.
            response_.saved = files::write(request_.saveTo, std::exchange(response_.body, {}));
        }
        if (completion_) completion_(response_);
    }

private:
    static std::size_t receive(char* bytes, std::size_t, std::size_t count, void* self) {
        auto& transfer = *static_cast<Transfer*>(self);
        // A return other than `count` makes curl abort with a write error. With a limit of 10 and
        // 8 bytes held, 2 more fit and 3 end the transfer.
        if (transfer.response_.body.size() + count > transfer.request_.sizeLimit) return 0;
        transfer.response_.body.append(bytes, count);
        return count;
    }

    void addHeader(const std::string& name, const std::string& value) {
        auto line = name + ": " + value;
        std::erase_if(line, [](char c) { return c == '\r' || c == '\n'; });
        headers_ = curl_slist_append(headers_, line.c_str());
    }

    void configure() {
        curl_easy_setopt(easy_, CURLOPT_PRIVATE, this);
        curl_easy_setopt(easy_, CURLOPT_URL, request_.url.c_str());
        curl_easy_setopt(easy_, CURLOPT_PROTOCOLS_STR, protocols);
        // A URL that starts with `https:` cannot be redirected to plain http.
        curl_easy_setopt(easy_, CURLOPT_REDIR_PROTOCOLS_STR, request_.url.starts_with("https:") ? "https" : protocols);
        curl_easy_setopt(easy_, CURLOPT_MAXREDIRS, redirectLimit);
        curl_easy_setopt(easy_, CURLOPT_NOPROXY, noProxy().c_str());
        curl_easy_setopt(easy_, CURLOPT_NOSIGNAL, 1L);
        // Without this, dropping a transfer waits for its name look-up to end.
        curl_easy_setopt(easy_, CURLOPT_QUICK_EXIT, 1L);
        curl_easy_setopt(easy_, CURLOPT_WRITEFUNCTION, receive);
        curl_easy_setopt(easy_, CURLOPT_WRITEDATA, this);

        if (request_.timeout.count() > 0) {
            // A limit under 1 ms would be cut to 0, which means no limit to curl.
            curl_easy_setopt(easy_, CURLOPT_TIMEOUT_MS, std::max(1L, static_cast<long>(request_.timeout.count())));
        } else {
            curl_easy_setopt(easy_, CURLOPT_CONNECTTIMEOUT, stallSeconds);
            // Less than 1 byte a second for 30 s ends the transfer; a slow one that keeps moving
            // may take as long as it needs.
            curl_easy_setopt(easy_, CURLOPT_LOW_SPEED_LIMIT, 1L);
            curl_easy_setopt(easy_, CURLOPT_LOW_SPEED_TIME, stallSeconds);
        }

        if (request_.method == Method::post) {
            // With the size given, the body may hold zero bytes. curl reads it in place, so
            // request_ has to live as long as the handle.
            curl_easy_setopt(easy_, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request_.body.size()));
            curl_easy_setopt(easy_, CURLOPT_POSTFIELDS, request_.body.data());
            // curl sends again when a reused connection dies unanswered, and the server may have acted already.
            curl_easy_setopt(easy_, CURLOPT_FRESH_CONNECT, 1L);
            curl_easy_setopt(easy_, CURLOPT_FORBID_REUSE, 1L);
            // An empty value removes curl's own header, so a large body does not wait for a 100
            // reply first.
            addHeader("Expect", "");
        } else {
            curl_easy_setopt(easy_, CURLOPT_FOLLOWLOCATION, 1L);
        }
        for (const auto& [name, value] : request_.headers) addHeader(name, value);
        curl_easy_setopt(easy_, CURLOPT_HTTPHEADER, headers_);
    }

    // A proxy named in the environment cannot reach this machine's own services.
    static std::string noProxy() {
        const char* listed = std::getenv("no_proxy");
        if (!listed) listed = std::getenv("NO_PROXY");
        const std::string hosts = listed ? listed : "";
        // curl takes `*` as every host only when it stands alone, so it is passed on unchanged.
        return hosts == "*" ? hosts : "localhost,127.0.0.1,::1," + hosts;
    }

    CURLM* multi_;
    CURL* easy_ = curl_easy_init();
    curl_slist* headers_ = nullptr;
    Request request_;
    Completion completion_;
    Response response_;
    std::int64_t reported_ = 0;
    bool started_ = false;
    bool ended_ = false;
};

struct Client {
    std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> multi{nullptr, curl_multi_cleanup};
    std::map<RequestId, std::shared_ptr<Transfer>> transfers;
    RequestId lastId = 0;
    Gate gate;
    std::map<RequestId, std::shared_ptr<Transfer>> atGate;
};

// Never destroyed, so that objects with static lifetime may cancel their requests at exit.
Client& client() {
    static auto* instance = new Client;
    return *instance;
}

CURLM* multi() {
    if (!client().multi) {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        client().multi.reset(curl_multi_init());
    }
    return client().multi.get();
}

void moveTransfers() {
    int count = 0;
    curl_multi_perform(multi(), &count);
    // end() only notes the result and runs no callback, so no handle is freed while curl's
    // messages are being read.
    while (const CURLMsg* message = curl_multi_info_read(multi(), &count)) {
        if (message->msg != CURLMSG_DONE) continue;
        void* transfer = nullptr;
        curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
        static_cast<Transfer*>(transfer)->end(message->data.result);
    }
}

void finish(RequestId id, const std::shared_ptr<Transfer>& transfer) {
    // Holds the id and not the transfer: after a cancel, or on a second call, extract finds
    // nothing and nothing runs. Taking the entry out first also lets the completion cancel its own
    // id.
    const auto complete = [id] {
        if (const auto held = client().atGate.extract(id))
            fault::guard("HTTP callback", [&] { held.mapped()->complete(); });
    };
    client().atGate[id] = transfer;
    client().gate ? client().gate(complete) : complete();
}

}  // namespace

void setGate(Gate gate) {
    client().gate = std::move(gate);
}

RequestId send(Request request, Completion completion) {
    const auto id = ++client().lastId;
    // multi() is evaluated before the constructor runs, so curl's global set-up precedes the first
    // easy handle.
    client().transfers[id] = std::make_shared<Transfer>(multi(), std::move(request), std::move(completion));
    if (!client().gate) client().transfers[id]->start();
    return id;
}

void cancel(RequestId id) {
    // Extracted first: what the callbacks hold may cancel other requests as it dies.
    client().transfers.extract(id);
    client().atGate.extract(id);
}

void cancelAll() {
    std::exchange(client().transfers, {});
    std::exchange(client().atGate, {});
}

void poll() {
    auto& transfers = client().transfers;
    if (transfers.empty()) return;
    // Ids rise, so the first entry is the oldest. Under a gate this is what starts a transfer, and
    // the next one gets its turn only after this one is erased. Without a gate it has already
    // started and the call does nothing.
    transfers.begin()->second->start();
    moveTransfers();

    const auto snapshot = transfers;  // callbacks send and cancel
    for (const auto& [id, transfer] : snapshot) {
        // An earlier callback in this loop may have cancelled it; the snapshot still keeps it
        // alive.
        if (transfers.contains(id)) fault::guard("HTTP callback", [&] { transfer->reportProgress(); });
        // erase() gives 0 if the progress callback has just cancelled it, and then no completion
        // runs.
        if (transfer->hasEnded() && transfers.erase(id) > 0) finish(id, transfer);
    }
}

std::size_t pending() {
    return client().transfers.size();
}

void wait(Millis limit) {
    curl_multi_poll(multi(), nullptr, 0, static_cast<int>(limit.count()), nullptr);
}

}  // namespace http
