#pragma once

#include "game/rules/buildingRecords.h"
#include "game/rules/marchRecords.h"
#include "ui/widgets/labels.h"
#include "ui/widgets/progressBars.h"

namespace hud {

inline constexpr double queueWidth = 356;
inline constexpr double queueRowHeight = 60;

struct QueueRowLook {
    std::string icon;
    std::string text;
    /// Without one, the bar takes its room.
    std::string buttonText;
    std::function<void()> onButton;
    std::function<void()> onTap;
};

/// A job of the queue box. Its origin is the middle of its left end.
class QueueRow : public display::GroupObject {
public:
    void build(const QueueRowLook& look);
    void resetTime(std::int64_t remaining, std::int64_t total);

private:
    ProgressBar bar_;
    StrokeText time_;
};

QueueRowLook marchRowLook(const Row<FightRecord>& march);
QueueRowLook buildRowLook(const Building& building);

}  // namespace hud
