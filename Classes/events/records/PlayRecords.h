#pragma once

#include <map>
#include <string>

#include "events/records/MaskedInt.h"

// The score of an event's latest round. It outlives the scene, which is how the hub comes to read it.
struct PlayRecord {
    explicit PlayRecord(const char* code) : gameCode(code) {}

    void reset();
    // The tournament's record follows every score, in single events too.
    void addScore(int points);

    const char* gameCode;
    MaskedInt score;
    MaskedInt combo;
};

struct ACPlay final : PlayRecord {
    using PlayRecord::PlayRecord;
    static ACPlay* sharedObject();
};

struct AKPlay final : PlayRecord {
    using PlayRecord::PlayRecord;
    static AKPlay* sharedObject();
};

struct BS2Play final : PlayRecord {
    using PlayRecord::PlayRecord;
    static BS2Play* sharedObject();

    int background = 1;
};

struct HWPlay final : PlayRecord {
    using PlayRecord::PlayRecord;
    static HWPlay* sharedObject();

    void reset();

    int speedLevel = 0;
    float elapsed = 0;
};

struct TRPlay final {
    static TRPlay* sharedObject();

    MaskedInt eventScore;
    MaskedInt total;
    std::map<std::string, int> eventScores;  // By game code.
};

extern ACPlay* const acplay;
extern AKPlay* const akplay;
extern BS2Play* const bs2play;
extern HWPlay* const hwplay;
extern TRPlay* const trplay;

// Of that game's latest round: for the tournament, its latest event. 0 for a code that names no game.
int latestScoreOf(const std::string& gameCode);
