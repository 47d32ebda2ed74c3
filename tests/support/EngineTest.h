#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/input/Touch.h"
#include "engine/scene/Node.h"
#include "support/Doubles.h"
#include "support/Screen.h"
#include "support/TemporaryFolder.h"

namespace backend {
class Camera;
}

// The real engine and assets with no window, a fresh writable folder and a hand-driven clock. Frames run as fast as
// they compute. An error in the log, such as a missing asset, fails the test unless takeErrors() has claimed it.
//
// Singletons are not reset, so each test needs a process of its own: run tests through CTest, or one at a time.
class EngineTest : public testing::Test {
public:
    static constexpr float kFrameTime = 1.0F / 60;

    EngineTest();
    ~EngineTest() override;

    // Puts the node up in a scene of its own, and runs the frame that brings it on stage.
    template <class T>
    T* show(T* node) {
        showScene(*node);
        return node;
    }

    void step(int frames = 1);
    void wait(float seconds);
    // Steps until the condition holds, and answers whether it did in time.
    [[nodiscard]] bool runUntil(const std::function<bool()>& condition, int maxFrames = 600);

    // One event each; no frame runs.
    void press(engine::Vec2 point, int finger = 0);
    void moveTo(engine::Vec2 point, int finger = 0);
    void lift(engine::Vec2 point, int finger = 0);
    void cancel(engine::Vec2 point, int finger = 0);
    // Whole gestures, with frames running during them and one after.
    void tap(engine::Vec2 point);
    void drag(engine::Vec2 from, engine::Vec2 to, int frames = 10);
    // Taps the middle of the frontmost such thing. The test fails when none can be seen.
    void tapPicture(const std::string& picture);
    void tapText(const std::string& text);

    // The test fails when no field is open.
    void type(const std::string& text);
    void pressBackKey();

    // The last frame as the renderer draws it, two pixels to the point.
    engine::Image snapshot();
    engine::Color pixelAt(engine::Vec2 point);
    // Writes the last frame as NAME.png into the folder that ARVENDAL_SCREENSHOTS names. Does nothing without it.
    void screenshot(const std::string& name);

    std::vector<std::string> takeErrors();
    std::vector<std::string> takeDiagnostics();

    ManualClock& clock() { return *clock_; }
    RecordingAudio& audio() { return *audio_; }
    const std::string& writableFolder() const { return folder_.path(); }

protected:
    // Runs before each frame, for what a fixture has to deliver between frames.
    virtual void beforeFrame() {}
    // All the game's own work passes through these two, so that a benchmark can time it.
    virtual void dispatch(engine::TouchPhase phase, engine::Vec2 point, int finger);
    virtual void runFrame();

private:
    void showScene(engine::Node& content);
    void tapNode(const engine::Node* node, const std::string& description);

    TemporaryFolder folder_;
    ManualClock* clock_;
    RecordingAudio* audio_;
    std::unique_ptr<backend::Camera> camera_;

    std::mutex logMutex_;
    std::vector<std::string> errors_;
    std::vector<std::string> diagnostics_;
};
