/*
 * Plays effects and looping music through SDL_mixer. Files are loaded on first request and kept by
 * name in two maps until the player is destroyed, so preloading and playing fill and read the same
 * entries. Effects to preload wait in a queue that is worked off one per call, while music is
 * loaded at once. When the device cannot be opened, the caller gets the plain engine::Audio
 * instead.
 */
#include "backend/SdlAudio.h"

#include <algorithm>
#include <map>
#include <queue>

#include <SDL_mixer.h>
#include <dlfcn.h>

#include "backend/Sdl.h"
#include "engine/core/Log.h"
#include "engine/device/Device.h"
#include "engine/resources/Assets.h"

namespace backend {
namespace {

constexpr int kSampleRate = 44100;
// About 23 ms of sound at 44100 frames a second.
constexpr int kBufferFrames = 1024;
// With every channel busy, Mix_PlayChannel finds none free and the new effect is not heard.
constexpr int kVoices = 24;

using ChunkHandle = Handle<Mix_Chunk, Mix_FreeChunk>;
using MusicHandle = Handle<Mix_Music, Mix_FreeMusic>;

// Loads a file once. One that cannot be loaded is logged once and stays null.
template <class SoundHandle, class Load>
auto* cached(std::map<std::string, SoundHandle>& sounds, const std::string& file, Load load) {
    // The entry goes in before the load, so a null handle is itself the record that the file was
    // tried.
    auto [entry, isNew] = sounds.try_emplace(file);
    if (isNew) {
        entry->second.reset(load((engine::device().assetDirectory + file).c_str()));
        if (!entry->second) {
            engine::reportBrokenAsset(file);
        }
    }
    return entry->second.get();
}

// Takes what ALSA hands its error handler: file, line, function, error code, then a printf format
// and its arguments.
void ignoreComplaint(const char*, int, const char*, int, const char*, ...) {}

// On a machine with no sound card ALSA writes a page of complaints to the error output.
void hushAlsa() {
    // Looked up at run time, so nothing links to ALSA, and nothing happens where it is not loaded.
    if (void* setHandler = dlsym(RTLD_DEFAULT, "snd_lib_error_set_handler")) {
        reinterpret_cast<int (*)(decltype(&ignoreComplaint))>(setHandler)(ignoreComplaint);
    }
}

class SdlAudio final : public engine::Audio {
public:
    SdlAudio() : isOpen_(subsystem_.isRunning() && Mix_OpenAudio(kSampleRate, AUDIO_S16SYS, 2, kBufferFrames) == 0) {
        if (isOpen_) {
            Mix_AllocateChannels(kVoices);
        }
    }
    ~SdlAudio() override {
        // Sounds must be freed while the mixer is still open; left to the members' own
        // destruction, they would go after it had closed.
        effects_.clear();
        tracks_.clear();
        if (isOpen_) {
            Mix_CloseAudio();
        }
        Mix_Quit();
    }

    bool isOpen() const { return isOpen_; }

    void preloadEffect(const std::string& file) override { toPreload_.push(file); }
    void playEffect(const std::string& file) override {
        if (Mix_Chunk* chunk = effect(file)) {
            Mix_PlayChannel(-1, chunk, 0);
        }
    }

    // Decoding them all at once would hold up the first picture.
    void preloadNext() override {
        if (!toPreload_.empty()) {
            effect(toPreload_.front());
            // A file that failed leaves the queue too. One queued twice uses up a call but is not
            // loaded again.
            toPreload_.pop();
        }
    }

    void preloadMusic(const std::string& file) override { track(file); }
    void playMusic(const std::string& file) override {
        if (Mix_Music* music = track(file)) {
            Mix_PlayMusic(music, -1);
        }
    }
    void stopMusic() override { Mix_HaltMusic(); }
    void pauseMusic() override { Mix_PauseMusic(); }
    void resumeMusic() override { Mix_ResumeMusic(); }

    float effectVolume() const override { return static_cast<float>(Mix_Volume(-1, -1)) / MIX_MAX_VOLUME; }
    float musicVolume() const override { return static_cast<float>(Mix_VolumeMusic(-1)) / MIX_MAX_VOLUME; }
    void setMusicVolume(float volume) override {
        // Without the clamp a negative volume would be taken as a query and set nothing. The
        // fraction is cut off: 0.3 becomes 38 of 128, which musicVolume reads back as about 0.297.
        Mix_VolumeMusic(static_cast<int>(std::clamp(volume, 0.0F, 1.0F) * MIX_MAX_VOLUME));
    }

private:
    Mix_Chunk* effect(const std::string& file) { return cached(effects_, file, Mix_LoadWAV); }
    Mix_Music* track(const std::string& file) { return cached(tracks_, file, Mix_LoadMUS); }

    // Declared first, so that it runs before isOpen_ opens the device and stops after everything
    // else is gone.
    Subsystem subsystem_{SDL_INIT_AUDIO};
    bool isOpen_;
    std::queue<std::string> toPreload_;
    std::map<std::string, ChunkHandle> effects_;
    std::map<std::string, MusicHandle> tracks_;
};

}  // namespace

std::unique_ptr<engine::Audio> openAudio() {
    // Has to come before the player is made, since its constructor opens the device.
    hushAlsa();
    auto audio = std::make_unique<SdlAudio>();
    if (audio->isOpen()) {
        return audio;
    }
    engine::log("no audio device; playing silently");
    return std::make_unique<engine::Audio>();
}

}  // namespace backend
