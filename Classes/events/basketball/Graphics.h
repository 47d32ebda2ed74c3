#pragma once

#include "events/basketball/LabelTTFFactory.h"
#include "events/round/Fever.h"

// The court's scenery, and the words that appear over it.
class Graphics final {
public:
    explicit Graphics(engine::Node& screen);

    void wipeFeverIn(const std::function<void()>& whenDone);
    void wipeFeverOut();

    void showClean();
    void showLucky();
    // Advises a bank shot, and shows the mark on the board along with it.
    void showHint(engine::Node& tipGuide);

private:
    void initBack();
    void preCreateMiniRank();

    engine::Node& screen_;
    FeverBackdrop feverBackdrop_;
    FeverBackdrop feverSky_;
    engine::SpriteBatch* cleanBatch_;
    engine::SpriteBatch* luckyBatch_;
    LabelTTFFactory miniRankLabels_;
};
