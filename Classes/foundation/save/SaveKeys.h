#pragma once

// The names under which values are saved. Players' files hold them, so they never change.
namespace savekey {

inline constexpr const char* kGold = "S_PRICE";
inline constexpr const char* kRuby = "S_RUBY";
inline constexpr const char* kHearts = "S_HEARTNUMBER";
inline constexpr const char* kExp = "S_EXP";
inline constexpr const char* kFreeToday = "S_FREETODAY";

// Seconds of the clock that the hub keeps in step with the server.
inline constexpr const char* kHeartBaseTime = "S_HEARTBASETIME";
inline constexpr const char* kFreeTodayTime = "S_FREETODAYTIME";
// Seconds of the device's clock.
inline constexpr const char* kInviteTime = "S_INVITETIME";

inline constexpr const char* kReview = "S_REVIEW";
inline constexpr const char* kMusic = "S_BGM";
inline constexpr const char* kEffects = "S_EFFECTSOUND";
inline constexpr const char* kUserName = "SU";
inline constexpr const char* kCountry = "S_COUNTRY";

inline constexpr const char* kGoldMedals = "S_GOLD";
inline constexpr const char* kSilverMedals = "S_SILVER";
inline constexpr const char* kCopperMedals = "S_COPPER";
inline constexpr const char* kTop10Medals = "S_TOP10";

// Counted only while the event still shows its tutorial.
inline constexpr const char* kArcheryStarts = "AC_COUNT";
inline constexpr const char* kClayStarts = "AK_COUNT";
inline constexpr const char* kBasketStarts = "BS_COUNT";
inline constexpr const char* kHurdleStarts = "HW_COUNT";

}  // namespace savekey
