#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/event/eventManager.h"
#include "core/event/listening.h"
#include "game/dungeon/model/events.h"
#include "game/dungeon/model/worldBossActions.h"
#include "game/dungeon/model/worldBossRecords.h"
#include "game/dungeon/screens/picturePreload.h"
#include "game/dungeon/screens/worldBossUi.h"
#include "platform/timer.h"
#include "ui/media/sounds.h"

/// The world boss overlay's fight panel: the boss with its life and the top three's armies, the player's two kinds of
/// strike, and the strikes' animations, the player's own and those that others' pushes report.
namespace worldBossPanel {

using actions::worldBoss::AttackType;
using actions::worldBoss::StrikeReply;

inline constexpr Color hitRed{0.882, 0.078, 0.078};
inline constexpr Point bossPlace{HALF_W, 450};
inline constexpr double bossScale = 0.9;
inline constexpr Point topThreePlace{150, 430};
inline constexpr Millis closeTime = 300ms;
inline constexpr auto panelTag = "worldBossPanel";

struct AttackKind {
    AttackType type;
    const char* label;
    int intervalIndex;
    const char* sprite;
    double spriteScale;
    SoundId sound;
};

extern const AttackKind normalKind;
extern const AttackKind skillKind;

void closeOverlay();
/// A passing message about the fight.
void bossMessage(std::string text, Millis time = 1500ms);
/// The ingots that a skill strike costs.
std::int64_t skillCost();

/// Nine soldiers under a player's name, head and cup.
class ArmyBlock : public display::GroupObject {
public:
    std::string roleGuid;

    void build(const BossRank& entry);
    void update(const BossRank& entry, bool force = false);
    void tint(bool isRed);

private:
    Group soldiers_;
    Group identity_;
};
using Block = Shared<ArmyBlock>;

class BossPanel;

/// One kind of strike: the button, or its grey twin while it cools down.
class AttackButton : public display::GroupObject {
public:
    bool isAsking = false;

    void build(const AttackKind& kind, BossPanel* panel);
    void refreshCoolDown();
    void clean() { timer::cancel(coolDown_); }

private:
    void press();
    void attack();

    const AttackKind* kind_ = nullptr;
    BossPanel* panel_ = nullptr;
    bool skipsConfirm_ = false;
    Object active_;
    Object grey_;
    Text greyTime_;
    timer::Handle coolDown_;
};

class BossPanel : public display::GroupObject {
public:
    void build();
    void clean();
    /// After a successful strike of that kind.
    void afterHit(const AttackKind& kind, const StrikeReply& reply);
    bool isAsking() const { return normal_->isAsking || skill_->isAsking; }
    bool isClosed() const { return isClosed_; }
    Group ingotLine() const { return ingots_; }
    void drawIngots();

private:
    /// The dispatch of an army while none attacks, and the strikes while one does.
    void addActions(const WorldBoss& boss);
    void listen();
    void addTopThree(const std::vector<BossRank>& ranks);
    void showBlock(bool isAttacking);
    void setLife(std::int64_t life, int stage);
    void onPushedLife(const events::BossLife& event);
    /// The boss jerks back from a hit, 30 points to the left and back.
    void jerkBoss();
    void strikeBack();
    void selfAttack(const AttackKind& kind, const StrikeReply& reply);
    void strikeOwn(const AttackKind& kind, const Block& block, const Group& number, const StrikeReply& reply);
    void endSelfAttack();
    Group damageNumber(std::int64_t damage, int effect);
    void playDamage(const Group& number, std::function<void()> then = {});
    void onKilled();

    Row<WorldBoss> boss_;
    worldBossUi::BossFigure figure_;
    worldBossUi::LifeBar lifeBar_;
    Group topThree_;
    std::vector<Block> blocks_;
    Image backdrop_;
    Group dispatch_;
    Group attackBlock_;
    Text damage_;
    Text rank_;
    Group ingots_;
    Shared<AttackButton> normal_;
    Shared<AttackButton> skill_;
    Group pushHit_;
    Group ownAttack_;
    std::int64_t shownLife_ = 0;
    int shownStage_ = 0;
    bool isSelfAttacking_ = false;
    bool hasFinalAward_ = false;
    bool isClosed_ = false;
    int strikeCounter_ = 0;
    int strikeThreshold_ = 2;
    timer::Handle countdown_;
    timer::Handle strikeBack_;
    timer::Handle rankPolling_;
    eventManager::Listening listening_;
    dungeonPictures::Held pictures_;
};

}  // namespace worldBossPanel
