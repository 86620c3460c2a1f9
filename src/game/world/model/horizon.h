#pragma once

/// The fog of war: a set of visible squares, each a centre and a half-width. It exists only during a visit of the
/// world map; at other times nothing is in sight and changes are ignored.
namespace mapDataMod {

/// A new model with the squares of the own city and the gathering armies.
void initHorizon();
void dropHorizon();

bool judgeHorizon(int x, int y);

/// A square is filed once however often it is added, so one removal closes it for all who opened it.
void addWorldHorizonData(int x, int y, int halfWidth);
void removeWorldHorizonData(int x, int y, int halfWidth);

}  // namespace mapDataMod
