#pragma once

#include "engine/core/Geometry.h"

// Where the next ball appears: at random, and further from the ring with every three goals in a row.
engine::Vec2 selectBallPosition(int combo);
