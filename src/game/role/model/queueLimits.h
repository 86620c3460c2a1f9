#pragma once

namespace logicMod {

enum class QueueKind { build, tech, disciple, item, fightRecord };

/// How many jobs of the kind may run at once; for recruiting, in each building.
int getQueueLimit(QueueKind kind = QueueKind::build);

/// Whether the marches that hold a place of the march queue are exactly as many as it has places. With more, a
/// request goes out and the server decides.
bool isMarchQueueFull();

/// Leadership from the lord's level.
int getBaseArmyNum();
int getTianDaoAddLeadership();
int getWuDaoAddLeadership();
int getBaDaoAddLeadership();
/// Leadership from the drill hall.
int getYanWuAddLeadership();
/// Leadership from the three martial paths and the drill hall.
int getExtraArmyNum();

/// The most guards that one formation slot holds: all sources, raised by the leadership buff.
int getTotalLeadershipArmyNum();

}  // namespace logicMod
