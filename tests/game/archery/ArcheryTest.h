#pragma once

#include "events/records/PlayRecords.h"
#include "fixture/GameTest.h"
#include "fixture/players/ArcheryPlayer.h"

// An archery round, arrow by arrow. The tests of the frame that all events share play it too.
class ArcheryTest : public GameTest {
public:
    // To the round's first step.
    void startRound(const std::vector<std::string>& items = {}, long seed = 1);
    // Pulls the bow and leaves the finger on the pad's centre. No frame runs.
    void drawBow();
    // One arrow for each of these points, each to the frame of its result.
    void shoot(const std::vector<int>& points);
    // Five tens fill an empty gauge.
    void reachFever() { shoot({10, 10, 10, 10, 10}); }
    // Answers how many frames that took.
    int runToTimeOver();

    static float gauge();
    static bool isInFever() { return feverBackdrop() > 0; }
    // The only text in that font, or none.
    static std::string textIn(std::string_view font);

private:
    static float feverBackdrop();
};
