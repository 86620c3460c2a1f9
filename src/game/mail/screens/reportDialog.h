#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/enums/battle.h"
#include "core/enums/mail.h"
#include "core/enums/world.h"
#include "game/mail/model/reportDetails.h"
#include "game/mail/model/reportRecords.h"
#include "game/mail/model/reportRequests.h"
#include "game/mail/model/reportTexts.h"
#include "game/mail/sceneNames.h"
#include "platform/display.h"
#include "platform/scrollView.h"
#include "ui/widgets/board.h"
#include "ui/widgets/buttons.h"

namespace reportDialog {
class ReportListTabObject;
}
using ReportListTab = Shared<reportDialog::ReportListTabObject>;

/// The report viewer: a full-screen page over everything, into whose scroll area a report stacks its sections one
/// under the other, with a row of buttons at its foot. Every kind of report, whoever opens it, is shown in one.
namespace reportDialog {

/// Troops by type, and by class the star ranks of their lost skills.
using TroopCounts = std::map<int, std::int64_t>;
using StarRanks = std::map<int, int>;

struct ViewerOptions {
    /// Chooses the title picture; without one, or for a kind that has none, `titleImg` is used.
    std::optional<enums::reportType> reportType;
    std::string bgImgPath = "assets/unpack/bg/scene_bg_2.jpg";
    std::string titleImg;
    std::function<void()> closeListener;
};

struct TopImgOptions {
    std::string imgName = "report_collect.jpg";
    std::optional<double> width;
    std::optional<double> height;
    /// The picture scrolls with the sections.
    bool inScrollView = false;
    std::optional<int> isWin;
    std::string txtTime;
};

struct TargetInfoOptions {
    int x = 0;
    int y = 0;
    std::string name;
    std::optional<int> npcId;
    std::optional<int> masterId;
    int lv = 1;
    bool isTower = false;
};

struct ResInfoOptions {
    enums::reportType reportType{};
    /// The spied point: its kind decides between a city's stores and a mine's yield.
    enums::worldPointType pointType{};
    /// Amounts by resource type, from 1.
    std::vector<std::int64_t> resInfo;
    std::optional<int> battleResult;
    int resLv = 1;
    std::int64_t gameGold = 0;
    std::vector<std::int64_t> needGatherRes;
};

struct CurseInfoOptions {
    std::string curseName;
    std::string beCurseName;
    int isAttacker = 0;
    int isShare = 0;
};

struct TowerInfoOptions {
    int x = 0;
    int y = 0;
    std::int64_t durable = 0;
    std::int64_t totalDurable = 0;
};

struct CollectInfoOptions {
    std::string targetName;
    int targetLv = 0;
    int collectX = 0;
    int collectY = 0;
};

struct SpoilsOptions {
    /// "type,id,count;type,id,count".
    std::string spoils;
    std::optional<std::int64_t> jgPoint;
    /// 1 for a fight's spoils, else a gathering's.
    int type1 = 1;
    std::optional<std::int64_t> badaoExp;
    std::int64_t overflowFlag = 0;
};

struct LostInfoOptions {
    std::string attackName;
    std::string defendName;
    TroopCounts attackLost;
    TroopCounts defendLost;
    int aMasterId = 1;
    int dMasterId = 1;
    int ALevel = 1;
    int DLevel = 1;
    std::string aShortName;
    std::string dShortName;
    int posX = 0;
    int posY = 0;
    int posAX = 0;
    int posAY = 0;
    int isShare = 0;
    int mShowType = 0;
};

struct LostSkillOptions {
    std::vector<int> atkRankList{0, 0, 0, 0};
    std::vector<std::int64_t> atkLostSkillPower{0, 0, 0, 0};
    std::vector<int> defendRankList{0, 0, 0, 0};
    std::vector<std::int64_t> defendLostSkillPower{0, 0, 0, 0};
};

class ReportViewerObject : public display::GroupObject {
public:
    display::Callback<void()> closeListener{this};

    void build(const ViewerOptions& options);
    /// Slides down and is gone; the close listener runs once it is out of sight.
    void closeSelf();

    /// The stacking rule that every section ends with: a section at the running height, with its heading and its
    /// content 35 points down, after which the running height grows by 50 and `height`.
    void insertItemReport(const std::string& smallTitle, const Group& addGroup, double height);
    /// A group at the top of the next section, for a section to build its content in.
    Group newContent();
    double runningHeight() const { return runningHeight_; }
    /// Where what stands outside the scroll area goes, in the screen's coordinates.
    const Group& fixedGroup() const { return fixed_; }

    void insertTopImgBg(const TopImgOptions& options);
    void insertTargetInfo(const TargetInfoOptions& options);
    void insertResInfo(const ResInfoOptions& options);
    void insertDscipleInfo(const TroopCounts& discipleInfo);
    void insertArmiesInfo(const Formation& armyFormation, const StarRanks& starRank = {});
    void insertPetArmiesInfo(const petLineUp::Seats& seats);
    void insertDefendNum(std::int64_t number);
    /// The sentence of who attacked whom; with `mArmyPercent`, a monster's troops left, in per cent, under it.
    void insertBattleInfo(const reportTexts::Sides& sides, std::optional<double> mArmyPercent = {});
    void insertCurseInfo(const CurseInfoOptions& options);
    void insertCurseDiscipleLost(const TroopCounts& lostDisciple);
    void insertTowerInfo(const TowerInfoOptions& options);
    void insertCollectInfo(const CollectInfoOptions& options);
    void insertSpoilsInfo(const SpoilsOptions& options);
    void insertLostInfo(const LostInfoOptions& options);
    void insertPetLostInfo(const petLineUp::Seats& attacker, const petLineUp::Seats& defender);
    void insertLostSkillInfo(const LostSkillOptions& options);

    /// The foot's row of buttons, centred, left to right.
    void addButtons(const std::vector<ImageButton>& buttons);
    /// A coordinate link that closes the viewer before it goes to the tile.
    Group coordinateLink(const Group& parent, Point topLeft, int x, int y, double fontSize);

private:
    void makeScrollArea(double top, double height);

    widget::ScrollView scroll_;
    Group fixed_;
    double runningHeight_ = 0;
    Board board_;
};

}  // namespace reportDialog

using ReportViewer = Shared<reportDialog::ReportViewerObject>;

namespace reportDialog {

/// An empty viewer on top of the screen. It does not slide in by itself.
ReportViewer createReportDialog(const ViewerOptions& options);

/// What a report's buttons act on.
struct ReportBtnParams {
    std::string historyId;
    // The attack's target.
    std::string id;
    enums::worldPointType type{};
    int x = 0;
    int y = 0;
    std::string name;
    // The mail's recipient.
    std::string enemyName;
    // What a deletion or a forward names.
    std::optional<std::int64_t> reportId;
    ReportListTab reportList;
    std::int64_t allReportId = 0;
    enums::reportType reportType{};
    ReportViewer reportDialog;
};

enum class ReportBtn { replay, attack, write, delete_, send };

struct ReportBtnOptions {
    Group parent;
    double btnX = 0;
    double btnY = 0;
    ReportBtn btnType = ReportBtn::replay;
    bool canTouch = true;
    double scaleNum = 1;
    ReportBtnParams listenerParams;
};

ImageButton newReportBtn(const ReportBtnOptions& options);

/// Where a report was opened from: the player's own list (or a push), or a message in chat.
struct Opening {
    ReportListTab reportList;
    std::int64_t allReportId = 0;
    int isShare = 0;
    std::function<void()> closeListener;
};

ReportViewer createBattleReport(const BattleReport& battleData, const std::string& owerId, int isAttacker,
                                const Opening& opening = {});
ReportViewer createMonsterReport(const MonsterReport& monsterData, const Opening& opening = {});
using ChallengeDetail = actions::worldBoss::ChallengeReport;
void createWorldBossChallengeReport(const ReportEntry& shortReport, const ChallengeDetail& reportData,
                                    const Opening& opening = {});
ReportViewer createSpyReport(const SpyReport& spyData, const Opening& opening = {});
ReportViewer createBeSpyReport(const ReportEntry& entry, const BeSpiedReport& detail, const Opening& opening = {});
ReportViewer createDYNSpyReport(const DynSpyReport& reportData, const Opening& opening = {});
ReportViewer createReturnReport(const ReturnReport& returnData, const Opening& opening = {});
ReportViewer createCollectReport(const CollectReport& collectData, const Opening& opening = {});
ReportViewer createBeCurseReport(const CurseReport& reportData, int isAttacker, const Opening& opening = {});
void createTowerBattleReport(const TowerReport& reportData, int isAttacker, const Opening& opening = {});

}  // namespace reportDialog
