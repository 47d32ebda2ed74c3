#pragma once

#include "engine/scene/Node.h"
#include "shell/navigation/WeekRequest.h"

// Shows that time is over, then fetches the week and leaves for the hub or the tournament's intermission. The event
// switches its own touches and its pause button off.
void playTimeOver(engine::Node& layer, int z = engine::kFrontmost,
                  WeekRequest::FailureTexts texts = WeekRequest::FailureTexts::Localised);
