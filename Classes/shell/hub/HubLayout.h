#pragma once

#include "engine/core/Geometry.h"

// Where the parts of the hub stand.
namespace hublayout {

inline constexpr int kTitleZ = 2;
inline constexpr int kPanelZ = 3;

// In view.
inline constexpr engine::Vec2 kHeader{0, 288};
inline constexpr engine::Vec2 kPanel{143, 144};
inline constexpr engine::Vec2 kTitle{379, 186};
inline constexpr engine::Vec2 kMyMedal{378, 213};
inline constexpr engine::Vec2 kMyScore{379, 194};
inline constexpr engine::Vec2 kMoreAppsButton{330, 107};
inline constexpr engine::Vec2 kOptionButton{428, 107};
inline constexpr engine::Vec2 kStartButton{378, 46};
inline constexpr engine::Vec2 kHomeBySelection{378, 112};
inline constexpr engine::Vec2 kHomeAfterRound{378, 88};
inline constexpr engine::Vec2 kRestartButton{378, 32};

// From there to out of view.
inline constexpr engine::Vec2 kAside{300, 0};
inline constexpr engine::Vec2 kCardAside{250, 0};
inline constexpr engine::Vec2 kBelow{0, -200};

// Where panels wait until they are first shown.
inline constexpr engine::Vec2 kRankingWait{143, 500};
inline constexpr engine::Vec2 kWaitAbove{200, 500};
inline constexpr engine::Vec2 kWaitLeft{-400, 100};
inline constexpr engine::Vec2 kWaitAboveLeft{-400, 500};

}  // namespace hublayout
