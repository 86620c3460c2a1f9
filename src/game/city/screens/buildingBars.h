#pragma once

#include "game/city/model/buildingJobs.h"
#include "platform/text.h"
#include "platform/timer.h"
#include "ui/widgets/progressBars.h"

namespace buildingUtil {

/// The countdown under a building at work, with the badge above it that asks the alliance for help. It stands still
/// while the city is broken.
class JobBar : public display::GroupObject {
public:
    /// As of the last tick.
    std::int64_t secondsLeft() const { return secondsLeft_; }
    bool canAskHelp() const;
    /// Acts once in the life of a bar.
    void askHelp();

protected:
    void start(const buildingJobs::Job& job, double fontSize);
    void addHelpBadge();
    void hideCountdown();
    /// Every second, after the countdown has moved on. It may remove the bar.
    virtual void tick() = 0;

    buildingJobs::Job job_;
    Object helpBadge_;
    Object sparkle_;

private:
    void showTimeLeft();

    ProgressBar bar_;
    Text timeText_;
    std::int64_t secondsLeft_ = 0;
    bool hasAskedHelp_ = false;
};

class UpgradeBar : public JobBar {
public:
    /// When the time is up, before the bar removes itself.
    display::Callback<void()> onDone{this};

    void build(const buildingJobs::Job& job);
    bool isFree() const;
    /// Acts once in the life of a bar.
    void freeSpeedUp();

private:
    void tick() override;
    void showBadges();
    void countToNextStrike();

    Object freeBadge_;
    Group hammerGroup_;
    int hammerCounter_ = 0;
    bool hasSpedUp_ = false;
};

/// Research, recruiting or a cure. Finished recruits wait under a bubble in place of the bar.
class ProduceBar : public JobBar {
public:
    void build(const buildingJobs::Job& job);

private:
    void tick() override;
    void showRecruits();

    Group recruitGroup_;
};

/// A bubble with the head of a troop class, standing on `position`.
Group createRecruitBubble(const Group& parent, Point position, int troopClass);

}  // namespace buildingUtil
