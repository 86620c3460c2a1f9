#pragma once

#include <functional>

#include "game/inn/model/actions.h"
#include "game/inn/model/expressMod.h"

/// The inn's requests about escort carts; those about the hegemony are in contest/model/pvpRequests.h. Each applies its
/// reply to the escort state before it calls back; a refusal shows its reason and does neither, but for `onFailure`,
/// which lets a caller clear its in-flight mark.
namespace innAction {

using netProtocol::Callback;
using Failure = std::function<void()>;

void askEscortState(Callback<escortActions::StateReply> callback = {});
/// The server draws a new level for ingots.
void upgradeCart(Callback<escortActions::UpgradeReply> callback = {});
/// `lastId` is that of the last record shown; empty for the first page. Marks the notices read.
void askRecords(const std::optional<WireId>& lastId, Callback<escortActions::RecordsReply> callback = {},
                Failure onFailure = {});
/// Spends one flag of that item.
void changeCart(int flagItemId, Callback<escortActions::CartLevelReply> callback = {});
void saveEscortLineUp(const Formation& lineUp, Callback<Reply> callback = {});
void sendCart(Callback<escortActions::SendReply> callback = {});

/// These three need a cart out, and send nothing without one.
void fightBandit(int banditId, Callback<escortActions::BanditReply> callback = {});
void askArrival(Callback<escortActions::ArrivalReply> callback = {}, Failure onFailure = {});
void collectAward(Callback<escortActions::CollectReply> callback = {}, Failure onFailure = {});

/// A named or roadside robbery spends a rob token.
void rob(const escortActions::RobRequest& target, Callback<escortActions::RobReply> callback = {});
void askNotices(const escortActions::NoticesRequest& page, Callback<escortActions::NoticesReply> callback = {},
                Failure onFailure = {});
void askEnemies(Callback<escortActions::EnemiesReply> callback = {});

}  // namespace innAction
