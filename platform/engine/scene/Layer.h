#pragma once

#include "engine/input/Keyboard.h"
#include "engine/input/Touch.h"
#include "engine/scene/Node.h"

namespace engine {

// A window-sized node that can take touches and the back key while it is on stage.
class Layer : public Node, public TouchHandler, public BackKeyHandler {
public:
    Layer();

    bool isTouchEnabled() const { return touchEnabled_; }
    void setTouchEnabled(bool enabled);
    void setBackKeyEnabled(bool enabled);

protected:
    // Asked each time the layer starts to listen.
    virtual TouchRule touchRule() const { return TouchRule::standard(); }
    // The layer will not hear the end of the touches that it has claimed.
    virtual void stoppedListening() {}

private:
    void stageChanged() final;
    void listenForTouches();
    void listenForBackKey();

    bool touchEnabled_ = false;
    bool backKeyEnabled_ = false;
};

// A layer filled with its colour.
class ColorLayer : public Layer {
public:
    explicit ColorLayer(Color color = kTransparent);

protected:
    void draw(DrawList& list, const Affine& toScreen) override;
};

}  // namespace engine
