#pragma once

#include "engine/core/Geometry.h"
#include "foundation/animation/SceneUtil.h"

// Every screen is laid out on so many points, whatever the window's width.
inline constexpr engine::Size kScreenSize{480, 320};
inline constexpr engine::Vec2 kScreenCentre = kScreenSize.centre();

// Turns while an answer is awaited.
inline constexpr Sheet kSpinner{.file = "loading.png", .columns = 9, .frames = 9, .size = {56, 56}, .delay = 0.1F};
