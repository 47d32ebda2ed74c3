#pragma once

#include <memory>

#include "engine/device/Audio.h"

namespace backend {

// The silent one when the machine has no audio device.
std::unique_ptr<engine::Audio> openAudio();

}  // namespace backend
