#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "base/record.h"
#include "base/time.h"
#include "platform/geometry.h"
#include "platform/inspect.h"
#include "platform/tween.h"
#include "standin/server.h"
#include "tools/drive/traffic.h"

namespace drive {

struct Launch {
    /// Empty for the client's own default.
    std::string platform;
    std::string retail;
    bool isDevelopment = false;
    /// A development build on the simulator that fetches the design tables instead of playing. They are written into
    /// a copy of the resources.
    bool downloadsTables = false;
    /// The date on both clocks.
    std::string date = "2024-05-15 10:00:00";
};
RECORD(Launch, platform, retail, isDevelopment, downloadsTables, date)

/// The real client without a window, against a stand-in, on a virtual clock that stands still while a request is out.
/// The client starts once in a process, so there is one rig in a process.
///
///     drive::Rig rig;
///     rig.logIn("midgame");
///     rig.wait(5s);
class Rig {
public:
    /// Keeps the client's files in `folder`, by default a new temporary one, and removes it at the end.
    explicit Rig(std::string folder = {});
    ~Rig();

    /// Starts from a save of tests/saves and plays on until the game is reached; throws when it never is.
    void logIn(const std::string& save, const Launch& launch = {});

    /// The steps of `logIn`, for those who want to come between them.
    void startServer(Value save, const Launch& launch);
    void rememberAccount();
    void startClient();
    /// Plays on until the client stands where a login leads: the city or its ruins, or the prologue for a lord who
    /// has not played it yet.
    bool reachGame();
    /// Whether a new start would come into the game with no tap: only the remembered account of a lord bound to a
    /// server signs in and enters by itself. Without an account the start waits on the quick start, and a lord who
    /// has no role yet waits on the login screen for the start button.
    bool signsInByItself();
    /// Plays on until the client stands on a screen of the login, where a player taps to go on.
    bool reachLoginScreens();
    /// Lets the client end as it does when its window is closed.
    void stopClient();

    bool isStarted() const { return server_ != nullptr; }
    const std::string& folder() const { return folder_; }
    const Launch& launch() const { return launch_; }
    /// Throws before the start.
    standin::Server& server();
    Traffic& traffic() { return traffic_; }

    void step();
    /// A long wait takes larger steps, except at its end.
    void wait(Millis span);
    bool waitUntil(const std::function<bool()>& condition, Millis limit = 10s);

    void tap(Point point);
    void drag(Point from, Point to);
    void pinch(Point center, double factor);
    void type(const std::string& text);
    void pressKey(const std::string& name);
    void suspend();
    void resume();

    /// What the client has played with the sound on and opened in the browser, until the reader clears it.
    std::vector<std::string> sounds;
    std::vector<std::string> openedUrls;

    /// A tween as it was made: the texts and pictures of what it was made on, and its values without callbacks.
    struct StartedTween {
        std::vector<inspect::Named> names;
        bool isFrom = false;
        tween::Options values;
    };
    /// From now on, the tweens made are kept in `tweens`.
    void recordTweens();
    /// The latest tweens made, until the reader takes them.
    std::deque<StartedTween> tweens;

private:
    void step(Millis elapsed);
    /// With DRIVE_FRAMES set, prints the longest frame of this run of the client.
    void reportFrames();

    std::string folder_;
    Launch launch_;
    bool isClientRunning_ = false;
    /// In processor time.
    Millis longestFrame_{0};
    Traffic traffic_;
    std::unique_ptr<standin::Server> server_;
};

/// Seconds since 1970 of a launch's date.
standin::Seconds launchTime(const Launch& launch);

}  // namespace drive
