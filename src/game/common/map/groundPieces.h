#pragma once

#include "game/common/map/mapElement.h"

// The elements that are nothing but a picture.

/// A tile-sized picture that may be flipped.
class TerrainPiece : public MapElementObject {
public:
    /// The ids below the first "terrain" picture's are the "tile" pictures of the world's border.
    void build(int tileId);
    /// 2 upside down, 3 mirrored, 4 both; otherwise as drawn.
    void setDirection(int direction);
};

class DecoratePiece : public MapElementObject {
public:
    void build(int decorationId);
};

class FogPiece : public MapElementObject {
public:
    void build(int);
};
