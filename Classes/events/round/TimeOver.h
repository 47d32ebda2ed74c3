#pragma once

#include "engine/scene/Layer.h"
#include "shell/navigation/WeekRequest.h"

namespace engine {
class MenuItem;
}

// Switches the layer's touches and the pause button off and shows that time is over. Then it fetches the week, and
// leaves for the hub or the tournament's intermission.
void playTimeOver(engine::Layer& layer, engine::MenuItem& pauseButton, int z = engine::kFrontmost,
                  WeekRequest::FailureTexts texts = WeekRequest::FailureTexts::Localised);
