#include "backend/SdlInput.h"

#include <algorithm>

#include "engine/input/Keyboard.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/scene/Director.h"

namespace backend {
namespace {

using namespace engine;

void handleKey(const SDL_KeyboardEvent& event) {
    const SDL_Keycode key = event.keysym.sym;
    TextReceiver* receiver = Keyboard::get().receiver();
    if (key == SDLK_ESCAPE && event.repeat == 0) {
        Keyboard::get().pressBackKey();
    } else if (receiver && key == SDLK_BACKSPACE) {
        receiver->backspace();
    } else if (receiver && (key == SDLK_RETURN || key == SDLK_KP_ENTER)) {
        receiver->close();
    }
}

void handleText(const SDL_Event& event) {
    TextReceiver* receiver = Keyboard::get().receiver();
    if (receiver && event.type == SDL_TEXTINPUT) {
        receiver->insert(event.text.text);
    } else if (receiver) {
        receiver->compose(event.edit.text);
    }
}

// A window that another one took the keyboard focus from gets it back from the window manager when it is clicked.
// With no window manager, nothing gives it back, and the game would stay in the background for good: the click asks
// for it, as the window manager would have given it.
void askForTheFocus(Uint32 windowId) {
    SDL_Window* const window = SDL_GetWindowFromID(windowId);
    if (window && (SDL_GetWindowFlags(window) & SDL_WINDOW_INPUT_FOCUS) == 0) {
        SDL_SetWindowInputFocus(window);
    }
}

}  // namespace

void SdlInput::handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT:
            return Director::get().end();
        case SDL_WINDOWEVENT:
            return handleWindow(event.window);
        case SDL_RENDER_DEVICE_RESET:
            return Texture::dropAllUploads();
        case SDL_KEYDOWN:
            return handleKey(event.key);
        case SDL_TEXTINPUT:
        case SDL_TEXTEDITING:
            return handleText(event);
        case SDL_MOUSEBUTTONDOWN:
            askForTheFocus(event.button.windowID);
            [[fallthrough]];
        case SDL_MOUSEBUTTONUP:
            if (event.button.button == SDL_BUTTON_LEFT) {
                const bool pressed = event.button.state == SDL_PRESSED;
                handleMouse(pressed ? TouchPhase::Began : TouchPhase::Ended, event.button.x, event.button.y);
            }
            return;
        case SDL_MOUSEMOTION:
            return handleMouse(TouchPhase::Moved, event.motion.x, event.motion.y);
        case SDL_FINGERDOWN:
            return handleFinger(TouchPhase::Began, event.tfinger);
        case SDL_FINGERMOTION:
            return handleFinger(TouchPhase::Moved, event.tfinger);
        case SDL_FINGERUP:
            return handleFinger(TouchPhase::Ended, event.tfinger);
        default:
            return;
    }
}

void SdlInput::handleWindow(const SDL_WindowEvent& event) {
    if (event.event == SDL_WINDOWEVENT_FOCUS_LOST || event.event == SDL_WINDOWEVENT_MINIMIZED) {
        cancelTouches();
        Director::get().enterBackground();
    } else if (event.event == SDL_WINDOWEVENT_FOCUS_GAINED || event.event == SDL_WINDOWEVENT_RESTORED) {
        Director::get().enterForeground();
    }
}

// The renderer has already taken the letterbox out of both kinds of position.
void SdlInput::handleMouse(TouchPhase phase, int x, int y) {
    const Vec2 fromTopLeft = Vec2{static_cast<float>(x), static_cast<float>(y)} / kPixelsPerPoint;
    touch(phase, {SDL_MOUSE_TOUCHID, 0}, {fromTopLeft.x, Director::get().windowSize().height - fromTopLeft.y});
}

void SdlInput::handleFinger(TouchPhase phase, const SDL_TouchFingerEvent& event) {
    const Size screen = Director::get().windowSize();
    touch(phase, {event.touchId, event.fingerId}, {event.x * screen.width, (1 - event.y) * screen.height});
}

void SdlInput::touch(TouchPhase phase, Pointer pointer, Vec2 location) {
    const bool begins = phase == TouchPhase::Began;
    if (begins == down_.contains(pointer) || Director::get().isInBackground()) {
        return;
    }
    // Panels wait just off the screen, where a pointer in the letterbox must not reach their buttons.
    const Size screen = Director::get().windowSize();
    const Vec2 onScreen{std::clamp(location.x, 0.0F, screen.width), std::clamp(location.y, 0.0F, screen.height)};
    if (begins && onScreen != location) {
        return;
    }
    const Touch touch{begins ? nextTouchId_++ : down_[pointer].id, onScreen};
    down_[pointer] = touch;
    if (phase == TouchPhase::Ended) {
        down_.erase(pointer);
    }
    TouchDispatcher::get().dispatch(phase, {&touch, 1});
}

void SdlInput::cancelTouches() {
    for (const auto& [pointer, touch] : std::exchange(down_, {})) {
        TouchDispatcher::get().dispatch(TouchPhase::Cancelled, {&touch, 1});
    }
}

}  // namespace backend
