/*
 * Drives the desktop backend through SDL's dummy drivers, so that no screen or sound card is
 * needed. The window tests push SDL events one at a time, run a frame after each, and compare what
 * a recording layer or a text field received. The pacer is tested with made-up times, and the
 * audio tests ask SDL_mixer what is playing or read the log.
 */
#include <SDL_mixer.h>

#include "backend/Desktop.h"
#include "backend/FramePacer.h"
#include "backend/Sdl.h"
#include "backend/SdlAudio.h"
#include "engine/Stage.h"
#include "engine/device/Device.h"
#include "engine/scene/Director.h"
#include "engine/ui/TextField.h"

using namespace engine;
using namespace std::chrono_literals;
using testing::ElementsAre;

namespace {

class Surface final : public Layer {
public:
    explicit Surface(std::vector<std::string>& heard) : heard_(heard) {
        setTouchEnabled(true);
        setBackKeyEnabled(true);
    }

private:
    // Swallows touches, and touchBegan accepts each one, so the later phases of a touch come here
    // too.
    TouchRule touchRule() const override { return TouchRule::swallowing(0); }
    bool touchBegan(const Touch& touch) override {
        note("began", touch);
        return true;
    }
    void touchMoved(const Touch& touch) override { note("moved", touch); }
    void touchEnded(const Touch& touch) override { note("ended", touch); }
    void touchCancelled(const Touch& touch) override { note("cancelled", touch); }
    void backKeyPressed() override { heard_.emplace_back("back"); }
    void note(const std::string& phase, const Touch& touch) {
        // Rounded, so that small errors in mapping pixels to points do not change the recorded
        // text.
        const Vec2 rounded{std::round(touch.location.x), std::round(touch.location.y)};
        heard_.push_back(phase + ' ' + testing::PrintToString(rounded));
    }

    std::vector<std::string>& heard_;
};

class Window : public Stage {
public:
    Window() {
        // The drivers must be chosen before the Desktop is made, for SDL reads these variables
        // when it opens its video and audio.
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        desktop.emplace(backend::Desktop::Options{
            .width = 960, .height = 640, .assetDirectory = writableFolder(), .writableDirectory = writableFolder()});
        layer->addChild(create<Surface>(heard));
        send({.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_FOCUS_GAINED}});
        // The first live window among SDL's IDs 1 to 9 is taken; send needs it to address mouse
        // events.
        for (Uint32 id = 1; !window && id < 10; ++id) {
            window = SDL_GetWindowFromID(id);
        }
    }

    bool send(SDL_Event event) {
        if (event.type >= SDL_MOUSEMOTION && event.type <= SDL_MOUSEBUTTONUP) {
            // Motion and button events hold windowID at the same place in the union, so one
            // assignment serves both.
            event.button.windowID = SDL_GetWindowID(window);
        }
        SDL_PushEvent(&event);
        // Each event gets a frame of its own; the answer turns false once the program should
        // close.
        return desktop->frame();
    }
    void mouse(Uint8 state, int x, int y, Uint8 button = SDL_BUTTON_LEFT) {
        const Uint32 type = state == SDL_PRESSED ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
        send({.button = {.type = type, .button = button, .state = state, .x = x, .y = y}});
    }
    void moveMouse(int x, int y) { send({.motion = {.type = SDL_MOUSEMOTION, .x = x, .y = y}}); }
    void key(SDL_Keycode code, Uint8 repeat = 0) {
        send({.key = {.type = SDL_KEYDOWN, .repeat = repeat, .keysym = {.sym = code}}});
    }

    std::optional<backend::Desktop> desktop;
    SDL_Window* window = nullptr;
};

TEST_F(Window, MapsTheMouseAndFingersThroughTheLetterbox) {
    // The picture is 480 by 320 pixels, with bars of 160 at its sides.
    SDL_SetWindowSize(window, 800, 320);
    // A point is (x - 160, 320 - y) here. Moving with no button down, the right button and a press
    // in the side bar at x = 100 must leave no trace. The press at (260, 20) begins at (100, 300),
    // and the finger at 0.35 × 800 = 280 begins at x = 120. The move to 700 would give 540 and is
    // held at the edge, 480.
    moveMouse(300, 300);
    mouse(SDL_PRESSED, 300, 300, SDL_BUTTON_RIGHT);
    mouse(SDL_PRESSED, 100, 100);
    mouse(SDL_RELEASED, 100, 100);
    mouse(SDL_PRESSED, 260, 20);
    send({.tfinger = {.type = SDL_FINGERDOWN, .touchId = 1, .fingerId = 1, .x = 0.35F, .y = 0.75F}});
    moveMouse(700, 120);
    mouse(SDL_RELEASED, 400, 160);
    EXPECT_THAT(heard, ElementsAre("began (100, 300)", "began (120, 80)", "moved (480, 200)", "ended (240, 160)"));
}

TEST_F(Window, RoutesKeysAndTextToTheOpenField) {
    auto* field = layer->addChild(create<TextField>("", TextStyle{}));
    EXPECT_FALSE(SDL_IsTextInputActive());
    field->open();
    // Text still being composed must not enter the field; only the finished input does.
    send({.edit = {.type = SDL_TEXTEDITING, .text = "ㅎ"}});
    send({.text = {.type = SDL_TEXTINPUT, .text = "한글"}});
    // Removes a whole character of three UTF-8 bytes. Return then closes the field, so the second
    // backspace changes nothing.
    key(SDLK_BACKSPACE);
    key(SDLK_RETURN);
    key(SDLK_BACKSPACE);
    EXPECT_EQ(field->text(), "한");
    EXPECT_FALSE(SDL_IsTextInputActive());

    key(SDLK_ESCAPE);
    // A repeat from a key held down is no second press.
    key(SDLK_ESCAPE, 1);
    EXPECT_THAT(heard, ElementsAre("back"));
}

TEST_F(Window, RunsNoFrameInTheBackgroundButCanBeClosed) {
    mouse(SDL_PRESSED, 200, 40);
    layer->schedule("tick", note("tick"));
    send({.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_FOCUS_LOST}});
    // Neither this nor the press after it may run a frame: a tick would then be heard. Losing the
    // focus has already cancelled the open touch.
    send({.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_EXPOSED}});
    mouse(SDL_PRESSED, 200, 40);
    EXPECT_THAT(heard, ElementsAre("began (100, 300)", "cancelled (100, 300)"));
    EXPECT_FALSE(send({.type = SDL_QUIT}));
}

TEST(FramePacer, KeepsTheBeatMakesUpAShortLagAndDropsALongOne) {
    backend::FramePacer pacer;
    const backend::FramePacer::Clock::time_point start;
    // With a beat of 10 ms, the frame asked for at 45 is still due at 30 and the next at 40, which
    // makes up the lag. At 500 the beat at 50 is too far behind, so counting starts again from
    // now, and 510 follows.
    for (const auto& [now, deadline] :
         {std::pair{0ms, 0ms}, {3ms, 10ms}, {19ms, 20ms}, {45ms, 30ms}, {46ms, 40ms}, {500ms, 500ms}, {501ms, 510ms}}) {
        EXPECT_EQ(pacer.nextDeadline(start + now, 10ms), start + deadline) << now.count();
    }
}

using Sound = EngineTest;

TEST_F(Sound, PlaysTheGamesFilesAndLogsAMissingOneOnce) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    const auto sound = backend::openAudio();
    sound->playEffect("select.mp3");
    sound->playEffect("SE_arrow.wav");
    EXPECT_NE(Mix_GetChunk(0), nullptr);

    sound->playMusic("hotshots.mp3");
    sound->pauseMusic();
    EXPECT_TRUE(Mix_PausedMusic());
    sound->playMusic("RetroSpace.mp3");
    // Both are asked because SDL_mixer counts paused music as playing. New music must not inherit
    // the pause.
    EXPECT_TRUE(Mix_PlayingMusic() && !Mix_PausedMusic());
    sound->stopMusic();
    EXPECT_FALSE(Mix_PlayingMusic());

    sound->preloadEffect("absent.mp3");
    sound->preloadNext();
    EXPECT_THAT(takeErrors(), ElementsAre(testing::HasSubstr("absent.mp3")));
    sound->playEffect("absent.mp3");
}

TEST_F(Sound, IsSilentWithNoDevice) {
    // SDL knows no driver of this name, so no device opens; the calls below must still be
    // harmless, and leave one line in the log.
    setenv("SDL_AUDIODRIVER", "absent", 1);
    const auto sound = backend::openAudio();
    sound->playEffect("select.mp3");
    sound->playMusic("hotshots.mp3");
    EXPECT_THAT(takeDiagnostics(), ElementsAre(testing::HasSubstr("no audio device")));
}

}  // namespace
