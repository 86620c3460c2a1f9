#pragma once

#include <array>
#include <string>

/// The words of a keyed digest. The pieces are scrambled digit strings (security::Decrypt).
struct DigestWords {
    std::array<std::string, 3> separators;
    std::array<std::string, 3> words;
    std::array<std::string, 2> keys;
    std::array<std::string, 2> pieces;
    std::string marker;

    bool operator==(const DigestWords&) const = default;
};

/// What a build is made with: config/buildSettings.lua, which no patch can replace, and then the command line.
struct BuildSettings {
    bool BUILDVER = true;     ///< A release build: enciphered traffic, no development log, no canned replies.
    bool DOWNCONFIG = false;  ///< In the simulator, download the design tables instead of starting the game.
    double UPDATERVERSION = 1.3;
    int DATA_VERSION = 1;
    std::string retailId;
    bool simulatesChannel = false;  ///< The desktop's stand-in for channel SDKs and stores signs in and pays.

    std::string updateServer;  ///< Ends in a slash, like the next.
    std::string testUpdateServer;
    std::string tableServer;
    std::string accountServer;
    std::string trackServer;  ///< Ends in a slash.
    std::string activationServer;
    std::string paymentServer;
    std::string agreementUrl;
    std::string expeditionNoticeUrl;  ///< The expedition's notice page when the contest names none.

    std::string patchNameKey;  ///< Scrambled, like the next.
    std::array<std::string, 3> patchContentKey;
    DigestWords patchDigest;
    DigestWords localFileDigest;
};

BuildSettings& buildSettings();
