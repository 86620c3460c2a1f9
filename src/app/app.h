#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace app {

/// What a run overrides. Whatever is left empty comes from config/buildSettings.lua.
struct Options {
    /// One address for all services, laid out as /update/, /account, /track/, /appad/, /pay, /agreement and the
    /// table server's /frontend.
    std::string services;
    std::string updateServer;
    std::string accountServer;
    std::string trackServer;
    std::string activationServer;
    std::string paymentServer;
    std::string tableServer;

    std::string documents;
    std::string platformName;
    std::string retailId;
    bool isDevelopment = false;
    bool isSimulator = false;
    bool simulatesChannel = false;
    bool downloadsTables = false;
    /// Of the cosmetic random generator; by default the time.
    std::optional<std::uint64_t> seed;
};

/// Prepares the device and opens the update scene. The caller runs the frames.
void start(const Options& options);

}  // namespace app
