#pragma once

#include <functional>
#include <string>
#include <vector>

#include "game/rules/prices.h"
#include "platform/timer.h"
#include "ui/widgets/board.h"
#include "ui/widgets/labels.h"

/// The pieces that the service screens share.
namespace serviceParts {

inline constexpr auto paperBoard = "assets/unpack/bg/scene_bg_1.jpg";
inline constexpr auto darkBoard = "assets/unpack/bg/scene_bg_4.jpg";
/// Where the title bar of a board ends.
inline constexpr double boardTop = 66;

/// A full-screen board whose title is a frame of the "text" sheet. Without a listener, closing slides the overlay away.
Board addBoard(const Group& parent, const std::string& title, std::function<void()> closeListener,
               const std::string& bgImgPath = paperBoard);

/// A clock with a text to its right.
class Clock : public display::GroupObject {
public:
    void build(Point icon, int color, double size);
    void show(std::int64_t seconds, bool isFull = true);

private:
    Text text_;
};

Shared<Clock> addClock(const Group& parent, Point icon, int color = 10, double size = 24);

/// Tells `show` the seconds until a date text of the server, now and then every second, down to 0; then calls `onEnd`.
timer::Handle countDown(const Object& owner, const std::string& endTime, std::function<void(std::int64_t)> show,
                        std::function<void()> onEnd = {});

struct Requirement {
    /// A picture file, or else a frame of the "other" sheet numbered `iconSheet`.
    std::string iconPath;
    std::string iconFrame;
    int iconSheet = 2;
    std::string name;
    std::string amount;
    bool isMet = false;
};

inline constexpr double requirementHeight = 50;

Requirement buildingRequirement(int type, std::string name, int needed, int owned);
/// Also for the ingots.
/// A resource of `resourceType`, the sixth the ingots; met while the player holds it.
Requirement resourceRequirement(int type, std::int64_t needed);
bool areMet(const std::vector<Requirement>& requirements);
/// On a popup's paper: the heading at `y`, and under it a line with a check or a cross for each.
void addRequirements(const Group& parent, double y, const std::vector<Requirement>& requirements);

}  // namespace serviceParts
