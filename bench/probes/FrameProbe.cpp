// Preloaded into a process, this reports each picture that it shows, so the game needs no timing code of its own.

#include "FrameProbe.h"

#include <dlfcn.h>
#include <unistd.h>

struct SDL_Renderer;

extern "C" [[gnu::visibility("default")]] void SDL_RenderPresent(SDL_Renderer* renderer) {
    static const auto present = reinterpret_cast<decltype(&SDL_RenderPresent)>(
        dlsym(dlopen("libSDL2-2.0.so.0", RTLD_LAZY | RTLD_NOLOAD), "SDL_RenderPresent"));

    ShownFrame frame{.process = getpid(), .thread = gettid(), .threadTimeBefore = timeOn(CLOCK_THREAD_CPUTIME_ID)};
    present(renderer);
    frame.shown = std::chrono::steady_clock::now();
    frame.threadTimeAfter = timeOn(CLOCK_THREAD_CPUTIME_ID);
    [[maybe_unused]] const ssize_t written = write(STDOUT_FILENO, &frame, sizeof frame);
}
