#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "game/inn/model/actions.h"
#include "game/rules/tableTypes.h"
#include "platform/display.h"
#include "platform/timer.h"
#include "ui/media/sprNewMod.h"

/// The pieces that the escort screens share.
namespace expressUi {

/// A cart of one level, driving ("go") or standing ("stand").
class DartCarObject : public display::GroupObject {
public:
    /// The level shown; 0 before the first.
    int quality = 0;

    void build();
    /// Keeps the sprite, and its animation, when the level is the one shown.
    void setQuality(int level);
    void setStatus(const std::string& name);

private:
    SpriteAnimation sprite_;
    std::string status_ = "go";
};

using DartCar = Shared<DartCarObject>;

DartCar createDartCar(const Group& parent, Point position = {});

struct WipeOptions {
    std::string tag = "expressDialogChange";
    Millis time = 600ms;
    Millis delay{};
    /// On the global group even while the escort overlay shows.
    bool insertGlobal = false;
    /// Runs while the wipe covers the screen.
    std::function<void()> midListener;
    std::function<void()> listener;
};

/// A ragged black curtain sweeps across from the right. Touches are blocked from the start to the end.
void dialogChangeEffect(const WipeOptions& options);

/// Copies of pictures that scroll past without end, each overlapping the one before by a point.
class RollBgObject : public display::GroupObject {
public:
    void build(const std::vector<std::string>& paths, double speed);
    /// Stops the movement; the road stays where it is.
    void clean();
    /// Pauses the movement while the road cannot be seen.
    void setRunning(bool isRunning);

private:
    void step();

    std::vector<Image> copies_;
    double speed_ = 0;
    timer::Handle timer_;
};

using RollBg = Shared<RollBgObject>;

inline const std::vector<std::string> farRoad{"assets/unpack/bg/express_roll_bg_1.png"};
inline const std::vector<std::string> nearRoad{"assets/unpack/bg/express_roll_bg_2.png"};

/// `speed` is in points per 10 ms; negative moves left.
RollBg createRollBg(const Group& parent,
                    const std::vector<std::string>& paths = {"assets/unpack/bg/alliance_mystery_bg_2.jpg"},
                    double speed = -0.5);

struct RobOptions {
    std::optional<std::string> targetName;
    std::optional<WireId> targetId;
    /// The target robbed the player in an aimed robbery.
    bool isAppoint = false;
    std::optional<int> carType;
    /// The place of a cart on the road.
    std::optional<int> carId;
    /// After a successful robbery has been shown.
    std::function<void()> listener;
};

/// The confirmation through which every robbery starts.
void showRobOtherBox(const RobOptions& options = {});
void showRobAnimation(const escortActions::RobReply& reply);
Group showRobSuccessEffect(const std::string& name = "", const Awards& awards = {}, int level = 1);
Group showRobFaildEffect(const std::optional<std::string>& name = {}, std::optional<int> level = {},
                         bool emptied = false);

struct SentenceOptions {
    Group parent;
    double x = 0;
    double y = 0;
    bool oneLine = false;
};

/// What the actor of a notice did; the caller shows the actor's name.
Group ceateRobText(const EscortNotice& notice, const SentenceOptions& options);
Group createGetText(const EscortNotice& notice, const SentenceOptions& options);
/// The one of those two that fits the notice, or nothing.
Group createNoticeText(const EscortNotice& notice, const SentenceOptions& options);

enum class ChangeKind { upgrade, change };

/// Congratulates on a new cart level.
void shwoChangeCarMsg(int level, ChangeKind kind);

/// Opens the battle preparation for the escort's line-up.
void showSaveFormation(std::function<void()> closeListener = {});

Awards awardsOf(const std::vector<AwardTriple>& triples);

/// The awards as icons in one row about `x`, 100 apart, or 80 when more than five.
void addAwardRow(const Group& parent, Point centre, const Awards& awards, double iconSize = 73, int nameColor = 14);

/// A player's head at `x` on a row; a tap opens the player's card.
Object addPlayerHead(const Group& row, double x, int masterId, const std::string& nickName);

}  // namespace expressUi
