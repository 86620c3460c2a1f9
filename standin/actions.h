#pragma once

// What a file of actions works with; docs/testing.md shows one.
#include "standin/game.h"
#include "standin/goods.h"
#include "standin/handlers.h"
#include "standin/lord.h"
#include "standin/rows.h"
#include "standin/tables.h"
