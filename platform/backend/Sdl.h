#pragma once

#include <cstdlib>
#include <memory>

#include <SDL.h>

namespace backend {

template <auto kFree>
struct Deleter {
    template <class T>
    void operator()(T* handle) const {
        kFree(handle);
    }
};

// Owns a C handle.
template <class T, auto kFree>
using Handle = std::unique_ptr<T, Deleter<kFree>>;

using SurfaceHandle = Handle<SDL_Surface, SDL_FreeSurface>;
using WindowHandle = Handle<SDL_Window, SDL_DestroyWindow>;

// Keeps one of SDL's subsystems running.
class Subsystem final {
public:
    explicit Subsystem(Uint32 flag) : flag_(flag) {
        // The process is the Java machine's, and so are its signals.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        running_ = SDL_InitSubSystem(flag) == 0;
    }
    Subsystem(const Subsystem&) = delete;
    Subsystem& operator=(const Subsystem&) = delete;
    ~Subsystem() {
        if (running_) {
            SDL_QuitSubSystem(flag_);
        }
    }

    bool isRunning() const { return running_; }

private:
    Uint32 flag_;
    bool running_ = false;
};

// Left to itself, SDL answers a missing display with complaints and then a driver that shows nothing. SDL_VIDEODRIVER
// still overrides this.
inline void chooseVideoDrivers() {
    SDL_SetHint(SDL_HINT_VIDEODRIVER, std::getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11");
}

}  // namespace backend
