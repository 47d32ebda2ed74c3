#pragma once

#include "events/hurdles/track/HurdleMapLayer.h"

// The stadium's track: its hurdles and its pictures.
class FirstHurdleMapLayer final : public HurdleMapLayer {
public:
    // Gives sprites to the tiles that have come within reach.
    void createSprite(float scale) override;
    // Lays the whole surface of a segment at once.
    void setTrackSprite(Obstacle& segment);

    engine::SpriteBatch* getMapBatch() const { return batch_; }

private:
    void cachingPList() override;
    GroundType obsTypeDeterminer() const override { return GroundType::Stadium; }
    static int hurdleTypeDeterminer(GroundType /*ground*/) { return Hurdle::kHigh; }
    void addHurdles(Obstacle& segment) override;
    void setHurdleSprite(Obstacle& segment) override;

    void addSurface(Obstacle& segment, int tile);
    void addBody(Obstacle& segment, int tile);
    engine::Sprite* addSprite(const std::string& picture, engine::Vec2 anchor, int x, int y, int z);

    engine::SpriteBatch* batch_ = nullptr;
};
