#pragma once

#include <functional>
#include <vector>

#include "engine/scene/Sprite.h"

// A sprite that plays any stretch of a list of frames, at a rate of its own.
class AdvanceSprite : public engine::Sprite {
public:
    static constexpr int kEndless = -1;
    static constexpr int kSameRate = -1;

    // Shows the first of them.
    void addFrames(std::vector<engine::SpriteFrame> frames);

    // Each of the `repeat` cycles shows the frames from `first` up to but without `last`. The picture first changes
    // one interval from now. The first start must give a rate.
    void startAnimation(int first, int last, int repeat, std::function<void()> onEnd = {}, int fps = kSameRate,
                        bool pingPong = false, bool removeOnEnd = false);
    // The frame that is shown stays.
    void stopAnimaiton();

    bool isRunning() const { return running_; }
    // Of the frame shown last; `first` - 1 while a cycle is about to begin.
    int currentIndex() const { return currentIndex_; }

private:
    void update(float dt) override;
    // Answers whether this update may step on.
    bool stepFrame();
    void showFrame(int index);
    void endAnimation();

    std::vector<engine::SpriteFrame> frames_;
    std::function<void()> onEnd_;
    int startIndex_ = 0;
    int endIndex_ = 0;
    int currentIndex_ = 0;
    int step_ = 0;
    int loopCount_ = 0;
    int repeatCount_ = 0;
    float interval_ = 0;
    float elapsed_ = 0;
    bool pingPong_ = false;
    bool removeOnEnd_ = false;
    bool running_ = false;
};
