#pragma once

#include <string>

namespace engine {

// Plays the sound files among the assets. This base is the silent one, for a machine with no audio device.
class Audio {
public:
    virtual ~Audio() = default;

    virtual void preloadEffect(const std::string& /*file*/) {}
    virtual void playEffect(const std::string& /*file*/) {}
    // Called between frames, to do a little of the preloading. An effect can be played before its turn has come.
    virtual void preloadNext() {}

    virtual void preloadMusic(const std::string& /*file*/) {}
    // Loops from its beginning, in place of the music that is playing.
    virtual void playMusic(const std::string& /*file*/) {}
    virtual void stopMusic() {}
    virtual void pauseMusic() {}
    virtual void resumeMusic() {}

    // Volumes run from 0 to 1.
    virtual float effectVolume() const { return 1; }
    virtual float musicVolume() const { return 1; }
    virtual void setMusicVolume(float /*volume*/) {}
};

}  // namespace engine
