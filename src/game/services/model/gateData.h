#pragma once

#include <functional>

/// The requests of the gate and of the city's rebuilding. Each changes the records and then calls its listener; a
/// refusal is shown instead.
namespace gateData {

using Listener = std::function<void()>;

void unlockBeast(int id, Listener listener);
/// One repair item for each point.
void repair(int id, int points, Listener listener);

/// Ends the broken state: for nothing, or for ingots while the free repair cools down.
void repairBrokenGate(bool withIngots, Listener listener);

void rebuildBeast(int id, Listener listener);
void finishBeastWithIngots(int id, Listener listener);

enum class Place { elsewhere = 0, same = 1 };

/// A city in ruins. Elsewhere it costs no ingots, but its guards.
void rebuildRuins(Place place, Listener listener);
void rebuildAfterExile(Listener listener);

}  // namespace gateData
