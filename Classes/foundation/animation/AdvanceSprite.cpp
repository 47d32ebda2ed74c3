/*
 * Plays a stretch of frames_ from the node's own update: time gathers in elapsed_, and update()
 * calls stepFrame() once per full interval until it answers false. startAnimation() sets the
 * stretch, the direction and the number of cycles, and endAnimation() stops the updates before it
 * runs the callback.
 */
#include "foundation/animation/AdvanceSprite.h"

#include <algorithm>
#include <utility>

namespace {

// Ahead of the scenes' updates, which read the frame.
constexpr int kUpdatePriority = -1;

}  // namespace

void AdvanceSprite::addFrames(std::vector<engine::SpriteFrame> frames) {
    frames_ = std::move(frames);
    showFrame(0);
}

void AdvanceSprite::startAnimation(int first, int last, int repeat, std::function<void()> onEnd, int fps, bool pingPong,
                                   bool removeOnEnd) {
    // A start from the end callback finds running_ false and keeps the leftover time, so chained
    // animations lose none. A restart in mid-run begins a fresh interval.
    if (std::exchange(running_, true)) {
        elapsed_ = 0;
    }
    if (fps != kSameRate) {
        interval_ = 1.0F / static_cast<float>(fps);
    }
    // The index starts one before the first frame to show: startAnimation(0, 4, 1) begins at -1,
    // and its four steps show 0, 1, 2 and 3.
    startIndex_ = first - 1;
    endIndex_ = last - 1;
    currentIndex_ = startIndex_;
    step_ = std::clamp(last - first, -1, 1);
    loopCount_ = 0;
    repeatCount_ = repeat;
    onEnd_ = std::move(onEnd);
    pingPong_ = pingPong && step_ != 0;
    removeOnEnd_ = removeOnEnd;
    scheduleUpdate(kUpdatePriority);
    resume();
}

void AdvanceSprite::stopAnimaiton() {
    running_ = false;
    unscheduleUpdate();
}

void AdvanceSprite::update(float dt) {
    // Without a rate the loop below would never end, as an interval of 0 takes nothing off
    // elapsed_.
    if (interval_ <= 0) {
        return;
    }
    elapsed_ += dt;
    while (elapsed_ >= interval_) {
        elapsed_ -= interval_;
        if (!stepFrame()) {
            return;
        }
    }
}

bool AdvanceSprite::stepFrame() {
    currentIndex_ += step_;
    showFrame(currentIndex_);
    if (pingPong_ && currentIndex_ == endIndex_) {
        step_ = -step_;
        return false;
    }
    if (currentIndex_ != (pingPong_ ? startIndex_ : endIndex_)) {
        return true;
    }
    // The count runs up from 0, so it does not meet kEndless, which is -1.
    if (++loopCount_ == repeatCount_) {
        endAnimation();
        return false;
    }
    currentIndex_ = startIndex_;
    if (pingPong_) {
        step_ = -step_;
    }
    return true;
}

void AdvanceSprite::showFrame(int index) {
    // A ping-pong cycle that began before frame 0 steps back to index -1, where the picture stays
    // as it is.
    if (index >= 0 && index < std::ssize(frames_)) {
        setFrame(frames_[index]);
    }
}

void AdvanceSprite::endAnimation() {
    stopAnimaiton();
    // Taken out first: the callback may start the next animation.
    if (const auto onEnd = std::exchange(onEnd_, {})) {
        onEnd();
    }
    // If the callback has started another animation, the sprite is still needed and stays.
    if (removeOnEnd_ && !running_) {
        removeFromParent();
    }
}
