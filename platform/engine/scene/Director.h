#pragma once

#include <memory>
#include <vector>

#include "engine/graphics/DrawList.h"
#include "engine/scene/Application.h"
#include "engine/scene/Scene.h"

namespace engine {

// Runs the frames and keeps the stack of scenes. A change of scene takes effect late in the frame, just before drawing.
class Director final {
public:
    static Director& get();

    // The screen in points. Until it is set there is no view, and the window counts as 480 by 320.
    void setView(Size points);
    bool hasView() const { return hasView_; }
    Size windowSize() const { return windowSize_; }

    // Seconds from one frame to the next, for whoever drives the frames.
    double frameInterval() const { return frameInterval_; }
    void setFrameInterval(double seconds) { frameInterval_ = seconds; }

    // Keeps the application and launches it.
    void start(std::unique_ptr<Application> application);
    void enterBackground();
    void enterForeground();
    // The application's turn in the background, for whoever waits there instead of running frames. Without work there,
    // it needs none, and the wait can be as long as it likes.
    void tickInBackground();
    bool hasWorkInBackground() const;
    bool isInBackground() const { return inBackground_; }

    // Null before the first frame.
    Scene* runningScene() const { return running_.get(); }
    // The scene that the next picture will show: the running one, unless a change is under way.
    Scene* topScene() const { return stack_.empty() ? nullptr : stack_.back().get(); }
    // Also puts up the first scene.
    void replaceScene(Scene* scene);
    void pushScene(Scene* scene);
    // Popping the last scene ends the application.
    void popScene();

    // Time stands still, but touches, changes of scene and drawing go on.
    void pause() { paused_ = true; }
    void resume() { paused_ = false; }
    bool isPaused() const { return paused_; }

    // Asks whoever drives the frames to stop and call shutDown().
    void end() { ended_ = true; }
    bool hasEnded() const { return ended_; }
    // Takes down and releases every scene.
    void shutDown();

    // The application's own turn, actions, updates, timers, the change of scene, the picture, the auto-release pool.
    void frame(float dt);
    // The frame without the passing of time.
    void redraw();
    // The picture of the last frame.
    const DrawList& picture() const { return picture_; }

private:
    void switchScene();
    void retireTopScene();

    std::unique_ptr<Application> application_;
    std::vector<Ref<Scene>> stack_;
    std::vector<Ref<Scene>> retired_;
    Ref<Scene> running_;
    DrawList picture_;

    Size windowSize_{480, 320};
    double frameInterval_ = 1.0 / 60;
    bool hasView_ = false;
    bool inBackground_ = false;
    bool paused_ = false;
    bool ended_ = false;
};

}  // namespace engine
