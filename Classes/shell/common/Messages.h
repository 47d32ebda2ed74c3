#pragma once

// The fixed texts that more than one screen shows.
namespace message {

// "The network is in a bad state."
inline constexpr const char* kBadNetwork = "네트워크 상태가 좋지 않습니다.";
// "Try again."
inline constexpr const char* kTryAgain = "다시 시도합니다.";
// "The game could not be started, because of the network or something else."
inline constexpr const char* kCouldNotStart = "네트워크나 기타 사항으로 인해 게임을 시작하지 못했습니다.";
// "Trying again because of a network error."
inline constexpr const char* kScoreNotReported = "네트워크 오류로 인해 다시 시도합니다.";

}  // namespace message
