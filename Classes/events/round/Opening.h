#pragma once

#include <functional>

#include "engine/scene/Node.h"

// Plays "ready" and "go" over the layer, and calls `finishGo` when the round is to start.
void playOpening(engine::Node& layer, std::function<void()> finishGo);
