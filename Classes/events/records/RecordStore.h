#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "shell/state/GameCodes.h"

// One game's best score of all time and of the week, under these keys of the save store.
struct RecordStore {
    struct Weekly {
        int week;
        int score;
    };

    // Which record a score has set, if any.
    enum class Outcome : std::uint8_t { Best, WeeklyBest, None };

    // Null for a code that names no game.
    static const RecordStore* of(const std::string& code);

    int getMaxScore() const;
    void setMaxScore(int score) const;
    Weekly getWeeklyMaxScore() const;
    void setWeeklyMaxScore(int week, int score) const;

    // Stores the score wherever it beats what is there. Any score beats the best of another week.
    Outcome submit(int week, int score) const;

    const char* gameCode;
    const char* bestKey;
    const char* weeklyKey;
    const char* weekKey;
};

inline constexpr RecordStore ACSaveData{gamecode::kArchery, "AC_MAXSCORE", "AC_WMAXSCORE", "AC_LASTWEEK"};
inline constexpr RecordStore AKSaveData{gamecode::kClay, "AK_MAXSCORE", "AK_WMAXSCORE", "AK_LASTWEEK"};
// The two prefixes are what save files hold.
inline constexpr RecordStore BS2SaveData{gamecode::kBasketball, "BS2_MAXSCORE", "BS_WMAXSCORE", "BS_LASTWEEK"};
inline constexpr RecordStore HWSaveData{gamecode::kHurdles, "HW_MAXSCORE", "HW_WMAXSCORE", "HW_LASTWEEK"};
inline constexpr RecordStore TRSaveData{gamecode::kTournament, "TR_MAXSCORE", "TR_WMAXSCORE", "TR_LASTWEEK"};

inline constexpr std::array kEventStores{&ACSaveData, &AKSaveData, &BS2SaveData, &HWSaveData};
inline constexpr std::array kAllStores{&ACSaveData, &AKSaveData, &BS2SaveData, &HWSaveData, &TRSaveData};
