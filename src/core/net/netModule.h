#pragma once

#include <functional>
#include <string>

#include "base/value.h"

/// The HTTP transport: one request, one POST. It neither retries nor shows anything.
namespace netModule {

struct Completion {
    bool isError = false;  ///< The network failed or time ran out; the HTTP status is not examined.
    std::string response;
};

using Listener = std::function<void(const Completion&)>;

/// Calls the listener exactly once: later, or at once for a development build's request that carries `test`.
void request(const Value& data, Listener listener);

/// Takes the place of HTTP, for tests that answer requests themselves; an empty one brings HTTP back.
void setTransport(std::function<void(const Value& data, Listener listener)> transport);

}  // namespace netModule
