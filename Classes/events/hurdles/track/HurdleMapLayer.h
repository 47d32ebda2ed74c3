#pragma once

#include <vector>

#include "engine/scene/Layer.h"
#include "events/hurdles/track/Obstacle.h"

class HWGameInformation;

// The track, which is made up a screen at a time just ahead of the view and dropped behind it. A screen is one long
// segment for hurdles, or one or two short ones for their gaps. A subclass supplies the hurdles and the pictures.
class HurdleMapLayer : public engine::Layer {
public:
    using Segments = std::vector<engine::Ref<Obstacle>>;

    static constexpr int BEGIN_HEIGHT() { return 120; }
    // The room after a hurdle and after a segment, which grows with the speed level.
    static int getMinHurdleMargin();
    static int getNormalHurdleMargin();
    static int getTrackMargin();
    // After a short segment that lies `drop` below the one before it. May take a random draw.
    static int getCrazyTrackMargin(int drop);

    // Must be given before the layer comes on stage.
    void setInformation(const HWGameInformation& info) { info_ = &info; }
    // Fits the gaps and height steps to come to the speed level.
    void setBalance();

    // The three parts of a step. The first answers whether it made a screen.
    bool createObstacle(float scale);
    virtual void createSprite(float scale) = 0;
    void removeSprite();

    // Adds a level screen for a fallen runner to come back on, at the revival point.
    void regenerate();
    int revivalPoint() const { return revivalPoint_; }

    void setPosition(engine::Vec2 position) final;
    // How far the track has moved, which is also the map's x at the left edge of the screen.
    float travelled() const { return -position().x; }
    // The runner's place on the map, now and before the last move.
    float runnerX() const;
    float previousRunnerX() const;

    // Those not yet passed, left to right.
    const Segments& segments() const { return segments_; }
    // Null over a gap.
    const Obstacle* segmentAt(float x) const;
    int getFirstAttitude() const;

protected:
    // The map's x up to which the track has to be there.
    float reach(float scale) const;

    virtual void cachingPList() = 0;
    virtual GroundType obsTypeDeterminer() const = 0;
    virtual void addHurdles(Obstacle& segment) = 0;
    virtual void setHurdleSprite(Obstacle& segment) = 0;

private:
    void onTransitionEnded() final;

    void createScreen();
    void majorIsHurdle(Segments& screen);
    void majorIsTrack(Segments& screen);
    Obstacle& beginSegment(Segments& screen, int heightStep);

    const HWGameInformation* info_ = nullptr;
    Segments segments_;
    Segments passed_;  // Out of play, but a wide view still shows their ends.
    engine::Vec2 previousPosition_;

    int end_ = 0;  // Where the next segment begins.
    int lastTop_ = 200;
    bool regenerating_ = false;
    int revivalPoint_ = 0;

    // The bounds of the draws for long and for short segments.
    struct Ranges {
        int gap = 0;
        int height = 0;
    };
    Ranges longRanges_;
    Ranges shortRanges_;
};
