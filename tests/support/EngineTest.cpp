/*
 * Runs the real engine under a test's control. The constructor puts the doubles and the headless
 * device in place, and from then on time passes only in step(), which waits, gestures and typing
 * all use. Touches reach the game through dispatch() and frames through runFrame(). Log lines are
 * collected under a mutex, and the destructor fails the test over errors that nobody took.
 */
#include "support/EngineTest.h"

#include <cstdlib>
#include <iostream>

#include "BuildSettings.h"
#include "backend/Headless.h"
#include "backend/Pictures.h"
#include "engine/core/Log.h"
#include "engine/device/Device.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/scene/Director.h"

using namespace engine;

namespace {

// The OpenGL driver leaks and races in ways that are not ours to mend.
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
constexpr auto kCameraKind = backend::Camera::Kind::Software;
#else
constexpr auto kCameraKind = backend::Camera::Kind::OpenGl;
#endif

// The slot owns the double, while the returned pointer keeps its concrete type for the test. It
// stays valid until the slot is filled again.
template <class T, class Interface>
T* install(std::unique_ptr<Interface>& slot) {
    auto replacement = std::make_unique<T>();
    T* const installed = replacement.get();
    slot = std::move(replacement);
    return installed;
}

}  // namespace

EngineTest::EngineTest()
    : clock_(install<ManualClock>(device().clock)), audio_(install<RecordingAudio>(device().audio)) {
    static int testsInThisProcess = 0;
    // The count outlives each fixture, so a second test in the process ends here, with _Exit
    // skipping exit handlers and static destructors.
    if (++testsInThisProcess > 1) {
        std::cerr << "Each of these tests needs a process of its own. Run them through ctest.\n";
        std::_Exit(EXIT_FAILURE);
    }
    backend::installHeadlessDevice(settings::kAssetDirectory, folder_.path());
    // The sink captures this fixture, so it must be removed before the members it writes to are
    // destroyed.
    setLogSink([this](LogLevel level, std::string_view line) {
        const std::scoped_lock lock(logMutex_);
        (level == LogLevel::Error ? errors_ : diagnostics_).emplace_back(line);
    });
}

EngineTest::~EngineTest() {
    // Shutting down comes first, while the sink still listens, so that errors logged on the way
    // out count too.
    Director::get().shutDown();
    setLogSink({});
    EXPECT_THAT(takeErrors(), testing::IsEmpty()) << "errors were logged";
}

void EngineTest::dispatch(TouchPhase phase, Vec2 point, int finger) {
    const Touch touch{finger, point};
    TouchDispatcher::get().dispatch(phase, {&touch, 1});
}

void EngineTest::runFrame() {
    Director::get().frame(kFrameTime);
}

void EngineTest::showScene(Node& content) {
    Director::get().replaceScene(create<Scene>(&content));
    step();
}

void EngineTest::step(int frames) {
    for (int i = 0; i < frames; ++i) {
        clock_->advance(kFrameTime);
        beforeFrame();
        // In the background the clock and beforeFrame() go on, but no frame runs.
        if (!Director::get().isInBackground()) {
            runFrame();
        }
    }
}

void EngineTest::wait(float seconds) {
    // Rounds to whole frames: 0.8 seconds are 48 frames, and less than half a frame runs none.
    step(static_cast<int>(std::lround(seconds / kFrameTime)));
}

bool EngineTest::runUntil(const std::function<bool()>& condition, int maxFrames) {
    // The condition is checked before each step, so one that already holds costs no frame, and it
    // gets a last check after the final step.
    for (int frame = 0; !condition(); ++frame) {
        if (frame == maxFrames) {
            return false;
        }
        step();
    }
    return true;
}

void EngineTest::press(Vec2 point, int finger) {
    dispatch(TouchPhase::Began, point, finger);
}

void EngineTest::moveTo(Vec2 point, int finger) {
    dispatch(TouchPhase::Moved, point, finger);
}

void EngineTest::lift(Vec2 point, int finger) {
    dispatch(TouchPhase::Ended, point, finger);
}

void EngineTest::cancel(Vec2 point, int finger) {
    dispatch(TouchPhase::Cancelled, point, finger);
}

void EngineTest::tap(Vec2 point) {
    press(point);
    // The frame between press and lift lets the game see the finger down.
    step();
    lift(point);
    step();
}

void EngineTest::drag(Vec2 from, Vec2 to, int frames) {
    press(from);
    for (int frame = 1; frame <= frames; ++frame) {
        step();
        // With ten frames, the fifth move is halfway and the tenth reaches the end, before the
        // finger lifts there.
        moveTo(lerp(from, to, static_cast<float>(frame) / static_cast<float>(frames)));
    }
    lift(to);
    step();
}

void EngineTest::tapPicture(const std::string& picture) {
    tapNode(screen::sprite(picture), picture);
}

void EngineTest::tapText(const std::string& text) {
    tapNode(screen::label(text), '"' + text + '"');
}

void EngineTest::tapNode(const Node* node, const std::string& description) {
    // A failed ASSERT returns from this function only; the calling test carries on.
    ASSERT_NE(node, nullptr) << description << " is not on the screen";
    tap(screen::centreOf(*node));
}

void EngineTest::type(const std::string& text) {
    ASSERT_NE(Keyboard::get().receiver(), nullptr) << "no field is open";
    Keyboard::get().receiver()->insert(text);
    step();
}

void EngineTest::pressBackKey() {
    Keyboard::get().pressBackKey();
    step();
}

Image EngineTest::snapshot() {
    // The camera is made for the first picture and then kept, so tests without pictures never
    // create one.
    if (!camera_) {
        camera_ = std::make_unique<backend::Camera>(Director::get().windowSize(), kCameraKind);
    }
    return camera_->shoot(Director::get().picture());
}

Color EngineTest::pixelAt(Vec2 point) {
    const Image image = snapshot();
    // Points count from the bottom and image rows from the top: in an image 640 pixels high, y =
    // 10 at two pixels to the point is row 619.
    return image.at(static_cast<int>(point.x * kPixelsPerPoint),
                    image.height - 1 - static_cast<int>(point.y * kPixelsPerPoint));
}

void EngineTest::screenshot(const std::string& name) {
    if (const char* folder = std::getenv("ARVENDAL_SCREENSHOTS")) {
        EXPECT_TRUE(backend::writePng(snapshot(), std::string(folder) + '/' + name + ".png"));
    }
}

std::vector<std::string> EngineTest::takeErrors() {
    const std::scoped_lock lock(logMutex_);
    // Leaves an empty list behind, which is how claimed errors escape the destructor's check.
    return std::exchange(errors_, {});
}

std::vector<std::string> EngineTest::takeDiagnostics() {
    const std::scoped_lock lock(logMutex_);
    return std::exchange(diagnostics_, {});
}
