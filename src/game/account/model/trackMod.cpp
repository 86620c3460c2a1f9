/*
 * Sends small progress reports to the tracking service and tries again when a send fails. Both
 * public entry points end in `sendBeacon`: one takes a track id directly, the other looks it up in
 * the configuration by screen group and entry.
 */
#include "game/account/model/trackMod.h"

#include "core/buildSettings.h"
#include "game/account/model/accountNet.h"
#include "game/account/model/sdkConfClass.h"
#include "platform/device.h"

namespace trackMod {
namespace {

constexpr int mostSends = 5;

std::string withoutBlanks(std::string text) {
    std::erase(text, ' ');
    return text;
}

void send(const accountNet::Form& beacon, int sendsLeft) {
    // The callback copies the form and the count, because it runs after this call has returned.
    // Starting from 5, failures lead to sends with 4, 3, 2 and 1 left, so at most five requests go
    // out.
    accountNet::post(sdkConfClass::getSceneTrackUrl(), beacon, [=](const http::Response& response) {
        if (response.isError && sendsLeft > 1) send(beacon, sendsLeft - 1);
    });
}

void sendBeacon(int trackId) {
    const auto& uid = sdkConfClass::getUID();
    send({{"deviceId", sdkConfClass::getDeiceID()},
          {"trackId", trackId},
          {"projectId", sdkConfig().PROJECTID},
          {"deviceOS", deviceOs()},
          {"deviceType", deviceType()},
          {"uid", uid.empty() ? Value() : uid}},
         mostSends);
}

}  // namespace

void sceneTrack(int trackId) {
    if (buildSettings().BUILDVER) sendBeacon(trackId);
}

void trackAccountScreen(const std::string& group, int entry) {
    if (!sdkConfig().ISSCENETRACK || !sdkConfig().OPENSCENETRACK) return;
    // An unknown group gets an empty list from `[]`, and an empty row sends nothing.
    const auto row = nth(sdkConfig().SCENETRACKCONF[group], entry);
    if (!row.empty()) sendBeacon(row.front());
}

std::string deviceOs() {
    return withoutBlanks(device::info().platformName) + device::info().platformVersion;
}

std::string deviceType() {
    return withoutBlanks(device::info().model);
}

}  // namespace trackMod
