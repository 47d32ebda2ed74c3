#pragma once

#include <map>
#include <utility>

#include "backend/Sdl.h"
#include "engine/input/Touch.h"

namespace backend {

// Turns a window's events into the engine's. The left mouse button and fingers are touches, Escape is the back key,
// losing the focus is the background, a click on the window asks for the focus back, and closing the window ends the
// application.
class SdlInput final {
public:
    void handle(const SDL_Event& event);

private:
    using Pointer = std::pair<SDL_TouchID, SDL_FingerID>;

    void handleWindow(const SDL_WindowEvent& event);
    void handleMouse(engine::TouchPhase phase, int x, int y);
    void handleFinger(engine::TouchPhase phase, const SDL_TouchFingerEvent& event);
    void touch(engine::TouchPhase phase, Pointer pointer, engine::Vec2 location);
    void cancelTouches();

    std::map<Pointer, engine::Touch> down_;
    int nextTouchId_ = 0;
};

}  // namespace backend
