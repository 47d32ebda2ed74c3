#include <SDL.h>
#include <jni.h>

// Shows one empty picture in a window of the game's size.
extern "C" JNIEXPORT void Java_BareWindow_show(JNIEnv* /*env*/, jclass /*caller*/) {
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_Init(SDL_INIT_VIDEO);
    SDL_Renderer* renderer = SDL_CreateRenderer(SDL_CreateWindow("Bare window", 0, 0, 960, 640, 0), -1, 0);
    SDL_RenderClear(renderer);
    SDL_RenderPresent(renderer);
}
