#pragma once

#include <optional>

#include "game/contest/model/contestReplies.h"
#include "game/contest/model/contestTables.h"
#include "game/contest/screens/contestTasks.h"
#include "platform/display.h"
#include "platform/timer.h"
#include "ui/widgets/digits.h"
#include "ui/widgets/labels.h"
#include "ui/widgets/progressBars.h"

/// A box open on one manor. While it is the manor's `infoBox`, the contest's pushes hand it each fresh detail.
class ManorBox : public display::GroupObject {
public:
    virtual void updateStatus(const ManorDetail& detail) = 0;
    /// Closes it.
    virtual void removeGroup() = 0;
};

/// The map's layers, into which every manor puts its parts: each layer then draws all manors in a few calls, where
/// one manor after another would alternate between their pictures and their letters. A manor without them keeps its
/// parts itself.
struct ManorLayers {
    Group grounds;  ///< Ground, building, name plate, level badge.
    Group labels;   ///< Names, holders, level and countdown digits.
    Group marks;    ///< Troop bar, shield, strike, flag, buff.
};

/// One manor on the contest map: its building, holder, troop bar, buff and the countdowns of its state. While a march
/// line walks onto it, the records that arrive are held back and the latest is shown once the attack has struck.
class ManorItemObject : public display::GroupObject {
public:
    /// The map's answers to what the item cannot do alone.
    display::Callback<void(std::int64_t inManor, std::int64_t atHome)> onOwnTroops{this};
    display::Callback<void(std::int64_t seconds)> onOpeningTime{this};
    display::Callback<void()> onOpened{this};
    display::Callback<void()> onTapped{this};
    /// The player's own attack, once its line has struck.
    display::Callback<void(const ContestBattle&)> onResult{this};

    Shared<ManorBox> infoBox;

    void build(Ref<const ManorRow> row, ContestTaskList tasks, const ManorLayers& layers = {});

    int id() const { return row_->Id; }
    /// Who holds it, as the plate reads.
    const std::string& holderText() const { return holder_->text(); }
    const Ref<const ManorRow>& row() const { return row_; }

    void updateState(const ManorState& record);
    /// A buff with an end time ahead; it replaces the one shown.
    void createIcon(const ManorBuff& buff);
    void lockVila() { lockStatus_ = true; }
    void releaseVila() { lockStatus_ = false; }
    bool isLocked() const { return lockStatus_; }
    void saveNewInfo(const ManorState& record) { statusInfo_ = record; }
    void releaseInfo() { statusInfo_.reset(); }
    void saveBattleResult(const ContestBattle& result) { battleResult_ = result; }
    void releaseBattleResult() { battleResult_.reset(); }
    bool hasBattleResult() const { return battleResult_.has_value(); }
    /// Strikes, then shows what was held back and the own attack's result.
    void playAtkEffect();
    bool isStriking() const { return timer::isActive(atkTimer_); }
    void cancelEffect();
    void showEffect();
    void updateBar(std::int64_t inManor, std::int64_t atHome);

    void deleteProTime();
    void deleteTime();
    void deleteLordProTime();
    void deleteBuffLastTime();

private:
    void release() override;
    void setHolder(std::string text, int color);
    void setFlag(std::string_view frame, int sheet);
    void startGuardCountdown(const std::string& endTime);
    void startProtection(const std::string& takenAt);
    void startOpening(const std::string& openAt);
    void showCountdown(std::int64_t seconds);
    void hideCountdown();

    Ref<const ManorRow> row_;
    ContestTaskList tasks_;
    bool lockStatus_ = false;
    std::optional<ManorState> statusInfo_;
    std::optional<ContestBattle> battleResult_;
    timer::Handle atkTimer_;
    std::optional<ManorStatus> status_;

    Group ground_;
    Group label_;
    Group mark_;
    Group building_;
    Text holder_;
    ProgressBar troopBar_;
    Object shield_;
    Object strike_;
    Group flag_;
    Group buffIcon_;
    Digits countdown_;

    ContestTasks::Tick guardTick_ = 0;
    ContestTasks::Tick protectionTick_ = 0;
    ContestTasks::Tick openingTick_ = 0;
    ContestTasks::Tick buffTick_ = 0;
};

using ManorItem = Shared<ManorItemObject>;

namespace pvpUi {

inline constexpr int centralManor = 25;
inline constexpr int firstBranchManor = 17;

/// The badge of a notice's or buff's event type, 0 to 7.
Group createIcon(const Group& parent, int eventType, Point position = {});

/// "(short)name", or the bare name.
std::string holderName(const ManorExtra& extra);

}  // namespace pvpUi
