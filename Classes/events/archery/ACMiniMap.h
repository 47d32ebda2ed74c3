#pragma once

#include "engine/scene/Sprite.h"
#include "engine/ui/Label.h"

// The card beside the target. Its front collects the round's hits; after each shot it turns over to show the points.
class ACMiniMap final : public engine::Sprite {
public:
    // The outermost ring of any target is drawn this large.
    static constexpr float RADIUS = 25;

    static ACMiniMap* node() { return engine::create<ACMiniMap>(); }

    ACMiniMap();

    // The position is measured from the centre, on the card's scale.
    void pushHistroy(engine::Vec2 position, int points);

private:
    void flipToBack();
    void finish1to2();
    void finish2to1_1() { back_->setVisible(false); }
    void finish2to1() { front_->setVisible(true); }

    engine::Sprite* front_;
    engine::Sprite* back_;
    engine::Label* points_;
    engine::Sprite* latestMarker_ = nullptr;
};
