#include <jni.h>

#include "engine/scene/Director.h"
#include "fixture/GameTest.h"
#include "jni/Jni.h"

using namespace engine;
using testing::Contains;

// As the host's renderer calls it, each time it has a surface; the size is in pixels.
extern "C" JNIEXPORT void Java_arvendal_host_Renderer_nativeInit(JNIEnv* env, jclass caller, jint width, jint height);

namespace {

class Surface : public GameTest {
protected:
    Surface() {
        NSDefault::setUserName(kPlayerName);
        NSDefault::setCountry("se");
        server().start();
    }

    static void takeSurface(int width, int height) {
        Java_arvendal_host_Renderer_nativeInit(jni::env(), nullptr, width, height);
    }
};

struct SurfaceCase {
    int width, height;
    float points;

    friend void PrintTo(const SurfaceCase& each, std::ostream* stream) { *stream << each.width << 'x' << each.height; }
};

class FirstSurface : public Surface, public testing::WithParamInterface<SurfaceCase> {};

// The view is always 320 points high, and as wide as the surface's ratio in single precision makes it, truncated.
TEST_P(FirstSurface, GivesAViewThreeHundredAndTwentyPointsHigh) {
    const auto [width, height, points] = GetParam();
    takeSurface(width, height);
    EXPECT_EQ(Director::get().windowSize(), (Size{points, 320}));
}

INSTANTIATE_TEST_SUITE_P(Each, FirstSurface,
                         testing::Values(SurfaceCase{854, 480, 569}, SurfaceCase{720, 720, 320},
                                         SurfaceCase{1152, 640, 575}),
                         testing::PrintToStringParamName());

TEST_F(Surface, ASecondOneKeepsTheViewTheSceneTheApplicationAndTheSave) {
    takeSurface(854, 480);
    ASSERT_TRUE(runUntilArrived([] { return screen::shows("main_start.png"); }));
    const Scene* hub = Director::get().runningScene();
    const int gold = NSDefault::getGold();
    // Written behind the store's back, so a store that read its file again would show it.
    SaveData elsewhere;
    elsewhere.createJSON();
    elsewhere.setKeyValue(savekey::kGold, gold + 1);

    takeSurface(1280, 720);
    step(2);
    EXPECT_EQ(Director::get().windowSize(), (Size{569, 320}));
    EXPECT_EQ(Director::get().runningScene(), hub);
    EXPECT_EQ(NSDefault::getGold(), gold);
    EXPECT_THAT(takeDiagnostics(), Contains("launching").Times(1));
    EXPECT_TRUE(screen::shows("main_start.png"));
}

}  // namespace
