-- The environment settings. Times are seconds and prices ingots unless a comment says otherwise.
local goods = require("config.design.goods")

return {
    -- Queues, the home city and its services
    BuildSize = 2,
    TechQueueSize = 1,
    DiscipleQueueSize = 1,
    ItemQueueSize = 1,
    MainBuildingPos = 105,
    MainBuildingType = 1,
    RecruitBuildingPos = { 114, 115, 116, 117 },
    OneResBuildingMaxNum = 10,
    StoreBuildingType = 14,
    CanDestroyBuild = { 4, 5, 6, 7 },
    AllianceInitHelpReduceSecond = 30,
    AllianceInitHelpLimit = 5,
    CureNeedResRatio = { 0.5, 0.5, 0.5, 0.5, 0.5 },
    RuinsWaitTime = 28800,
    RuinRebuildCity = 30,
    SpeedRebuildGate = 30,
    FailReduceDurability = 10,
    ItemResBuffId = { 7, 5, 3, 4, 6 },

    -- The lord, names and VIP
    MaxPower = 20,
    PowerAddTime = 1800,
    AddTianDaoNeedGold = 20,
    GoldAddTianDaoTimes = 1,
    ResetRoleSkill = 500,
    UnlockCustomTagCost = 50,
    UnlockCustomTagNum = 6,
    ChangeHeadCost = 200,
    RenameCost = 200,
    MaxNicknameLength = 12, -- width units: a Chinese character counts 2
    VipUpgradeAwardTime = 86400,

    -- The world map, marches and scouting; speeds and unit times are seconds per tile
    WMMaxXY = 600,
    WMMoveTimeBase = 4,
    WMMoveSpeed = 20,
    WMMoveUnitTimeRole = 20,
    WMMoveUnitTimeFriend = 10,
    WMMoveUnitTimeResource = 12,
    WMMoveUnitTimeMonster = 8,
    WMMoveUnitTimeDefendGarrison = 10,
    WMSpyMoveTimeBase = 2,
    WMSpyMoveSpeed = 2,
    DungeonMoveTimeBaseNpc = 4,
    DungeonMoveUnitTimeNpc = 2,
    DungeonSpyMoveTimeBaseNpc = 2,
    DungeonSpyMoveUnitTimeNpc = 1,
    DungeonFireTime = 300,
    MoveBaseCost = 500,
    MaxPointCollectNum = 30,
    BaseDetectFogWidth = 3,
    UnitDetectFogResCost = {
        { Dis = { 0, 60 }, Res = { 0, 0, 0, 20, 0 } },
        { Dis = { 61, 900 }, Res = { 0, 0, 0, 40, 0 } },
    },
    CreatWatchTowerResCost = { 0, 0, 200, 100, 0 },
    CreatWatchTowerTimeFactor = 3,
    OnlyCostResourceProbability = 40,
    OnlyCostDiscipleProbability = 40,

    -- Chat and mail
    WorldChatLimitHomeLv = 5,
    BattleChatLimitHomeLv = 10,
    MsgMaxLength = 200,
    MsgInterval = 4,
    MsgMultipleRefreshCD = 15,
    MsgSingleRefreshCD = 30,
    MailListBatch = 10,

    -- Alliances
    AllianceApplyMainBuildingLv = 6,
    AllianceCreateMainBuildingLv = 10,
    CreateAllianceCost = 100,
    AllianceNameLength = 16,
    AllianceShortNameLength = 4,
    AllianceNoticeLength = 120,
    AllianceDefaultFlagId = 1,
    AllianceRenameCost = { 0, 500, 1000, 2000 },
    AllianceAuthTitle = { "盟主", "副盟主", "长老", "精英", "成员" },
    AllianceMaxDeputyLeaderNum = 6,
    AllianceMemberVotesNum = 2,
    RecommendSelfGoldConsume = 30,
    RecommendSelfMainBuildLimit = 6,
    AllianceLeaderOfflineLimit = 432000,
    AllianceDismissLeaderFee = 300,
    AllianceTechDonateLimit = 5,
    AllianceMailAttachment = { goods.ingots(100), goods.special(2, 1), goods.speed(4, 2) },
    AllianceMysteryLimit = 5,
    MystreyRecoverTime = 14400,
    AllianceRefreshMarketCost = { 10, 20, 40, 60, 100 },
    InitAllnDefendArmyNum = 3,
    AllnGarrisonMaxNum = 1,
    DestoryGarrisonTime = 1800,
    CreateAllianceOfficeCost = 100,
    RemoveAllianceOfficeCost = { 0, 500, 1000, 2000 },
    RemoveAllianceOfficeCD = 604800,
    InitialRackNum = 10,
    ExtendRackAddNum = 5,
    AllianceItemDonateLv = { 0, 5000, 20000, 70000 },
    BuyItemAddAllnBillPercent = 90,
    OpenAllnDailyTaskNeedMLv = 1,
    BeginnerAllianceInNotice = "欢迎加入新手联盟，盟主、副盟主虚位以待，欢迎才子佳人踊跃参与竞选。联盟的发展、总部的创建需要大家共同努力。",
    BeginnerAllianceElectionOverInNotice = "选举结束，恭喜{leader_name}成为盟主",

    -- Escort carts
    ChargeDartMainBuildLev = 1,
    ChargeDartOpenTime = { 8, 23 }, -- hours of the day
    ChargeTimesMax = 3,
    AttacBanditsTimes = 3,
    MaxLootChargeCarTimes = 5,
    ChargeEnemyTime = 48, -- hours
    RefreshChargeCarGold = 20,
    FreeChangeCarTims = 0,
    GoldChangeCarTimes = 2,

    -- Contests
    LongMenAttackCD = 30,
    LongMenOccupyPretectTime = 10,
    LongMenCrossOccupyPretectTime = 10,
    LongMenRaidCfg = { 10, 10, 20, 20, 40, 40, 60, 60, 80, 80 },
    LongMenRaidAddAttack = 20,
    LongMenCrossRaidAddAttack = 20,
    LongMenAccuseCfg = { 10, 20, 40, 80 },
    -- The expedition's notice page when the contest names none.
    CrossRealmNoticeUrl = "https://notice.jianghu.game/expedition.html",

    -- Pets, trials and tasks
    BeastOpenLevel = 13,
    BeastSeatLimit = { 13, 15, 18, 21, 25, 30 },
    BeastNumLimit = 100,
    BeastAdvanceCallFreeTimes = 1,
    MaxTrainChallengeTimes = 10,
    TrainChallengeAddTime = 7200,
    AddTrainTimesCost = { 20, 20, 40, 40, 60, 80, 100 },
    JobMaxRank = 8,
    DailyTaskUnlockRoleLevel = 6,
    TargetActivityAchieveMaxPhase = 7,

    -- The world boss
    WorldBossCostPower = 3,
    WorldBossAttackInterval = { 10, 5 }, -- after a normal attack, after a skill attack
    WorldBossSkillAttackNeedGold = 20,
    WorldBossChallengeRoleInterval = 60,
    WorldBossChallengerCurePercent = 80,
    WorldBossComingTime = 86400,
    WorldBossKilledWithNewBossRunText = '[["魔头","{boss_name}","已被击杀！伤害最高的城主是","{high_role}",'
        .. '"，最后一击来自","{last_role}","，伤害最高的联盟是","{high_alln}","。","新的魔头",'
        .. '"{new_boss_name_str}","即将现身江湖！"],[1,8,1,19,1,19,1,19,1,1,19,1]]',
}
