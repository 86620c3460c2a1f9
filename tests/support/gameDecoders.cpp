/*
 * Feeds one string of bytes into the game's own reading of replies, pushes, texts and patches.
 * Reply readers run under answerWith, which takes over the transport, queues what is sent and
 * hands the bytes to the waiting listeners. Push readers register the game's listeners, deliver
 * one push through pushTo and then remove the listeners. The transport, push listeners and runtime
 * stores are shared by the process, so the clean-up at a reader's end keeps one input from
 * colouring the next.
 */
#include "tests/support/gameDecoders.h"

#include <deque>
#include <stdexcept>

#include "base/fault.h"
#include "base/json.h"
#include "core/buildSettings.h"
#include "core/net/netModule.h"
#include "core/net/pushMod.h"
#include "core/runtime/runtime.h"
#include "core/updater/loaderMod.h"
#include "game/activities/model/activityMod.h"
#include "game/activities/model/rankLists.h"
#include "game/activities/model/welfareRules.h"
#include "game/alliance/model/allianceAction.h"
#include "game/alliance/model/allianceHall.h"
#include "game/alliance/model/allianceMarket.h"
#include "game/alliance/model/alliancePushes.h"
#include "game/alliance/model/allianceShop.h"
#include "game/alliance/model/allianceTech.h"
#include "game/alliance/model/allnMysteryMod.h"
#include "game/alliance/model/mysteryRealm.h"
#include "game/contest/model/contestBackEnd.h"
#include "game/contest/model/contestPushes.h"
#include "game/contest/model/pvpMod.h"
#include "game/dungeon/model/dungeonMod.h"
#include "game/dungeon/model/localDungeonMod.h"
#include "game/dungeon/model/worldBossActions.h"
#include "game/dungeon/model/worldBossPushes.h"
#include "game/hud/model/marchPushes.h"
#include "game/hud/model/serverNotices.h"
#include "game/hud/pushHandlers.h"
#include "game/inn/model/expressMod.h"
#include "game/inn/model/innAction.h"
#include "game/mail/model/chatMod.h"
#include "game/mail/model/chatSummary.h"
#include "game/mail/model/chatText.h"
#include "game/mail/model/mailData.h"
#include "game/mail/model/mailRecords.h"
#include "game/mail/model/mailSend.h"
#include "game/mail/model/reportRequests.h"
#include "game/mail/model/reportTexts.h"
#include "game/role/model/titleMod.h"
#include "game/services/model/gateMod.h"
#include "game/world/model/areaData.h"
#include "game/world/model/marchRtUtils.h"
#include "tests/support/reportStores.h"

namespace {

/// Plays the game server for `ask`: every request that it sends, and those that the replies' handlers send in turn,
/// is answered with the bytes. What a handler throws is caught on the road and recorded; here it is thrown again, so
/// that the fuzzer and the cases' test see it.
template <class Ask>
void answerWith(std::string_view bytes, Ask&& ask) {
    // The transport only stores the listener, so a reply is not handled inside the call that sent
    // its request: ask finishes first, and then the replies come in the order of sending.
    std::deque<netModule::Listener> waiting;
    const auto settings = buildSettings();
    buildSettings().BUILDVER = false;
    netModule::setTransport(
        [&](const Value&, netModule::Listener listener) { waiting.push_back(std::move(listener)); });
    ask();
    // A handler may send again, so the queue can grow while it is drained. The first 64 requests
    // get the bytes and later ones an error; a handler that sends again after every reply would
    // otherwise keep the loop going for ever.
    for (int answered = 0; !waiting.empty(); ++answered) {
        const auto listener = std::move(waiting.front());
        waiting.pop_front();
        // A chain of requests ends with a lost one, which every road must bear too.
        listener(answered < 64 ? netModule::Completion{.response = std::string(bytes)}
                               : netModule::Completion{.isError = true});
    }
    // The transport's lambda refers to the local queue, so it has to go before this function
    // returns.
    netModule::setTransport({});
    buildSettings() = settings;
    // The faults are looked at only after the transport and settings are back, so a throw here
    // leaves neither changed. The first message that begins with "reply " or "push " ends the
    // loop; faults of other kinds are passed over.
    for (const auto& message : fault::take()) {
        if (message.starts_with("reply ") || message.starts_with("push ")) throw std::logic_error(message);
    }
}

/// For the callers that always hand over a callback.
constexpr auto ignore = [](const auto&) {};

/// The first byte picks the id, the rest is the payload's JSON.
void pushTo(std::span<const int> ids, std::string_view bytes) {
    // Both guards are needed: front() has no meaning on an empty view, and taking the remainder by
    // an empty list's size would divide by zero.
    if (bytes.empty() || ids.empty()) return;
    // The cast gives the byte as 0 to 255 whether char is signed or not, so a stored case picks
    // the same id on each platform. With six ids, 0x83 is 131 and 131 % 6 = 5, the last one.
    const int id = ids[static_cast<unsigned char>(bytes.front()) % ids.size()];
    // A payload that does not decode is delivered as an empty map, so the push still goes out and
    // its reader meets missing fields.
    pushMod::deliver(id, json::decode(bytes.substr(1)).value_or(Value::map()));
}

}  // namespace

// A text as a letter, a chat line or a shared card carries it: emoticons as codes or typed names, links to the map,
// and a card's fields as JSON.
void readMailText(std::string_view bytes) {
    const std::string text(bytes);
    for (const auto& segment : chatMod::splitStrMsg(text)) chatMod::switchToDesc(segment.str);
    chatMod::splitCoordinate(text);
    chatMod::subToFaceDesc(chatMod::subToFaceCode(text));
    chatMod::switchToCode(text);
    mailSend::refusal("内容", text);
    // The same content is tried under each of these kinds, and both summaries are read whatever
    // the kind, so a message whose kind and content disagree is covered too.
    for (const auto kind : {MessageKind::text, MessageKind::report, MessageKind::tags, MessageKind::party}) {
        ChatMessage message{.MsgType = kind, .Content = record::read<MessageContent>(Value(text))};
        chatMod::tickerText(message);
        chatMod::reportSummary(message.Content.report);
        chatMod::partySummary(message.Content.party);
    }
}

// One string answers every request here, so bytes shaped as a page of mail are also read as a
// conversation, a system mail and a chat page.
void readMailReplies(std::string_view bytes) {
    answerWith(bytes, [] {
        mailData::request_20012([](const MailPage& page) { mailScene::takeFirstPage(page); });
        mailData::request_20019("", "", [](const MailPage& page) { mailScene::appendPage(page); });
        mailData::request_20013("1", [](const ConversationPage& page) {
            for (const auto& message : page.DetailList) chatMod::splitStrMsg(message.Content.text);
        });
        mailData::request_20015("1", [](const SystemMailDetail& detail) {
            chatMod::splitStrMsg(detail.Content);
            mailSend::claim(makeRow(detail), ignore);
        });
        for (const auto channel : {ChatChannel::world, ChatChannel::alliance, ChatChannel::expedition}) {
            chatMod::getMessage(channel, [](const ChatPage& page) {
                // A fresh history for each reply takes the same page at its end and then at its
                // front, so the second step meets messages that it was already given.
                ChatHistory history;
                for (const auto& message : history.append(page.MsgList)) chatMod::tickerText(message);
                history.prepend(page.MsgList);
            });
        }
        chatMod::getNewShowMessage([](const ChatMessages& messages) {
            for (const auto& message : messages) chatMod::tickerText(message);
        });
    });
    runtime::data::TbAllMail.clear();
}

// Every kind of report's detail, as the reports' viewers ask for and read it.
void readReports(std::string_view bytes) {
    const auto describe = [](const ReportEntry& entry) {
        reportTexts::description(entry);
        reportRequests::markRead(entry.Id);
    };
    const auto battle = [](const BattleReport& report) {
        // The outcome and the sentence are made with the owner equal to one side's id, to the
        // other's and to an empty text, because the result may turn on whose report it is.
        for (const auto& owner : {report.ARoleGuid, report.DId, std::string()}) {
            reportTexts::battleOutcome(report, owner);
            reportTexts::battleSentence({.selfName = report.AName,
                                         .targetName = report.TName,
                                         .enemyName = report.DName,
                                         .battleType = report.BattleType,
                                         .owerId = owner,
                                         .defendId = report.DId});
        }
        reportTexts::parseSpoils(report.Rewards.value_or(""));
    };
    answerWith(bytes, [&] {
        reportRequests::askPage({}, 10, [describe](const reportActions::PageReply& page) {
            reportRequests::takeFirstPage(page);
            for (const auto& entry : runtime::data::TbAllReport) describe(*entry);
        });
        const ReportEntry entry{.Id = 1, .ReportId = 1, .TargetName = "甲"};
        reportRequests::askSpy(entry, ignore);
        reportRequests::askBattle(1, [battle](const Row<BattleReport>& report) { battle(*report); });
        reportRequests::askReturn(1, [](const Row<ReturnReport>& report) { reportTexts::returnLine(*report); });
        reportRequests::askCollect(entry, [](const Row<CollectReport>& report) {
            reportTexts::parseSpoils(report->Rewards.value_or(""));
            reportTexts::gainIconPath(report->ResourceType);
        });
        reportRequests::askMonster(1,
                                   [](const Row<MonsterReport>& report) { reportTexts::parseSpoils(report->Rewards); });
        reportRequests::askBeSpied(1, ignore);
        reportRequests::askDynSpy(1, ignore);
        reportRequests::askCurse(1, ignore);
        reportRequests::askTower(1, ignore);
        reportRequests::askSharedBattle(1, battle);
        reportRequests::askSharedMonster(1, ignore);
    });
    for (const auto& entry : runtime::data::TbAllReport) describe(*entry);
    clearReportStores();
}

// The ten pushes of the contest's map, of both kinds of contest, as the contest scene listens to them.
void readContestPushes(std::string_view bytes) {
    if (bytes.empty()) return;
    // The top bit picks the kind of contest, and the whole byte then picks the id. With ten ids,
    // 0x0B (11) is the second id for hegemony and 0x83 (131) the second for expedition.
    pvpMod::setPvpType(bytes.front() & 0x80 ? ContestKind::expedition : ContestKind::hegemony);
    pvpMod::createPvpPushListener({
        .notice = [](const ContestNotice&) {},
        .attacked = [](const ManorAttack&) {},
        .freed = [](int) {},
        .seized = [](int, const std::string&) {},
        .guarded = [](int, const std::string&) {},
        .scored = [](std::int64_t) {},
        .ownAttacked = [](const std::optional<std::string>&, bool) {},
        .buffed = [](int, const ManorBuff&) {},
    });
    const auto ids = pvpMod::backEnd().getPushTable();
    pushTo(ids, bytes);
    pvpMod::cleanPush();
}

// The world boss's pushes, and its fight's data, which carries the boss's own fields.
void readBossPushes(std::string_view bytes) {
    using namespace worldBossMod;
    // A stored case finds its push by position, so adding, removing or reordering ids changes what
    // old cases reach: first byte 7 gives 7 % 6 = 1, bossOpened.
    static constexpr std::array ids{bossHealth.id,     bossOpened.id, bossChanged.id,
                                    bossChallenged.id, bossEnded.id,  bossFightChanged.id};
    hud::createGlobalPushListener();
    pushTo(ids, bytes);
    // substr(1) throws on an empty view, so the emptiness that pushTo bears has to be checked
    // again here. The same JSON is then read as a reply, while the push listeners are still
    // registered.
    if (!bytes.empty()) {
        answerWith(bytes.substr(1), [] {
            actions::worldBoss::askFightData("1", ignore);
            actions::worldBoss::askRanks("1");
        });
    }
    pushMod::clean();
}

// The pushes that the HUD listens to besides the boss's: marches, mail, the alliance's news, the inn's notices.
void readGamePushes(std::string_view bytes) {
    static constexpr std::array ids{marchPushes::marchTowardPlayer.id,
                                    marchPushes::marchSeen.id,
                                    areaPushes::pointRemoved.id,
                                    areaPushes::cityAppeared.id,
                                    marchPushes::garrisonLeft.id,
                                    rtUtils::fightRecord::garrisonFought.id,
                                    gateMod::cityStatus.id,
                                    marchPushes::cursed.id,
                                    allianceMod::membership.id,
                                    allianceMod::helpArrived.id,
                                    allianceMod::battleMail.id,
                                    allianceMod::stageReached.id,
                                    mailScene::mailArrived.id,
                                    dungeonMod::dungeonFinished.id,
                                    serverNotices::announced.id,
                                    expressMod::escortNotice.id,
                                    titleMod::titleChanged.id};
    // The listeners have to be there before the push is delivered, and are removed afterwards so
    // that the next input does not meet them.
    hud::createGlobalPushListener();
    pushTo(ids, bytes);
    pushMod::clean();
}

// The prologue's script, as a patch would replace its module.
void readPrologue(std::string_view bytes) {
    // The patch has to be in place before initLocalCfg, which is to load the script under this
    // module name.
    loaderMod::setPatchFiles({.script = {{"config.dungeon.prologue", std::string(bytes)}}});
    localDungeonMod::initLocalCfg();
    const auto& script = localDungeonMod::getScript();
    for (const auto& [id, row] : script.marchResponseCfg) localDungeonMod::localDungeonMarch(id, [](const auto&) {});
    for (const auto& [id, extra] : script.extraCfg) localDungeonMod::afterDataInit(id);
    // A fixed number of taps, so that the walk ends even when the script's speech would go on for
    // ever.
    for (int tap = 0; tap < 32; ++tap) localDungeonMod::tapSpeechBox();
    localDungeonMod::cleanCfg();
    loaderMod::setPatchFiles({});
}

// The requests are queued in this order and answered in it with the same bytes, so later replies
// may meet what earlier ones have stored, such as the mystery data that is emptied at the end.
void readAllianceReplies(std::string_view bytes) {
    answerWith(bytes, [] {
        allianceAction::request_11004(allianceHall::storeCounts);
        allianceAction::request_11103("1", ignore);
        allianceAction::request_11104(ignore);
        allianceHall::askSummary(ignore);
        allianceMarket::askOffer(ignore);
        allianceTech::askList(ignore);
        allianceTech::donate(1, 1, false, ignore);
        allianceShop::askShop(ignore);
        allianceShop::askStorehouse(ignore);
        allianceShop::askOnSale(ignore);
        allnMysteryMod::updateMysteryData(ignore);
        allnMysteryMod::updateItemMysteryData(1, ignore);
        allnMysteryMod::getChapterRewards(1, ignore);
        mysteryRealm::askRecords(1, ignore, [] {});
    });
    allnMysteryMod::cleanMysteryData();
}

// No callback is passed here, so the replies are left to innAction's own handling, one after
// another on the state that the previous one left.
void readInnReplies(std::string_view bytes) {
    answerWith(bytes, [] {
        innAction::askEscortState();
        innAction::upgradeCart();
        innAction::askRecords("");
        innAction::sendCart();
        innAction::fightBandit(1);
        innAction::askArrival();
        innAction::collectAward();
        innAction::askEnemies();
    });
}

void readActivityReplies(std::string_view bytes) {
    answerWith(bytes, [] {
        activityMod::getAllActivityData([](const WelfareReply&) {
            // The rows come from what the module has stored, not from the reply handed to this
            // callback, so the storing is covered along with the rules.
            for (const auto& row : activityMod::getSortWelfare(activityMod::getWelfareData())) {
                welfareRules::splitComment(row->Comment.value_or(""));
                welfareRules::secondsLeft(row->EndTime);
                welfareRules::reachedCount(row->tiers);
                welfareRules::openingTier(row->tiers);
                // The index stays within the row's tiers for rechargeButton and tierAfterClaim. A
                // row without tiers skips this loop but has already gone through reachedCount and
                // openingTier.
                for (std::size_t tier = 0; tier < row->tiers.size(); ++tier) {
                    welfareRules::rechargeButton(row->tiers, static_cast<int>(tier));
                    welfareRules::tierAfterClaim(row->tiers, static_cast<int>(tier));
                    for (const auto& goods : row->tiers[tier].awards) {
                        welfareRules::toAward(goods, activityMod::getBussiness());
                    }
                }
            }
        });
        activityMod::initProduct(ignore);
        for (const auto type :
             {rankLists::RankType::power, rankLists::RankType::kills, rankLists::RankType::alliance}) {
            rankLists::request(
                type,
                [](const rankLists::RankListReply& reply) {
                    rankLists::placeText(reply.Rank);
                    for (const auto& entry : reply.RankList) rankLists::membersText(entry.Member);
                },
                [] {});
        }
    });
}
