#pragma once

#include "engine/core/Geometry.h"
#include "foundation/animation/SceneUtil.h"

// Every screen is laid out on 480 by 320 points, whatever the window's width.
inline constexpr engine::Vec2 kScreenCentre{240, 160};

// Turns while an answer is awaited.
inline constexpr Sheet kSpinner{.file = "loading.png", .columns = 9, .frames = 9, .size = {56, 56}, .delay = 0.1F};
