#pragma once

#include "engine/scene/Node.h"

namespace engine {
class MenuItem;
}
class CommonGame;
class PauseLayer;

// The small parts of the frame that all four events share. Those with state have files of their own beside this one.

inline constexpr int kStepsPerSecond = 60;
// The rules advance by this much in every frame, however long the frame really took.
inline constexpr float kStep = 1.0F / kStepsPerSecond;

// Starts the round music, and loads the combo's pictures so that the first hit does not stutter.
void beginRound(engine::Node& layer);

// 1 to `count`; always 1 until the player has been to the review page. It takes one random draw only after that.
int pickScenery(int count);
bool hasAllScenery();

// They hide whatever lies beside the 480 points on a wider screen.
void addSideMasks(engine::Node& layer);

engine::MenuItem* addPauseButton(engine::Node& layer, CommonGame& game, int z);
void openPauseLayer(engine::Node& layer, PauseLayer* pauseLayer);

// Both jolt a node about and end at `origin`.
engine::ActionPtr shakeAction(engine::Vec2 origin);
engine::ActionPtr shortShakeAction(engine::Vec2 origin);
