#pragma once

#include <set>
#include <string>

// Plays sounds by name, as effects or as music according to how they were registered, if the player wants them.
class RVSoundEngine final {
public:
    static RVSoundEngine* sharedEngine();

    void registerSoundOnEffect(const std::string& file);
    void registerSoundOnBGM(const std::string& file);

    // A name that was never registered plays nothing.
    void playSound(const std::string& file) const;
    void stopBackground() const;

    float backgroundVolume() const;
    float effectVolume() const;
    void setBackgroundVolume(float volume) const;

    bool effectOn = true;
    // Switching it off does not stop the music that is playing.
    bool bgmOn = true;

private:
    std::set<std::string> bgmNames_;
    std::set<std::string> effectNames_;
};

// Through the shared engine.
void playSound(const std::string& file);
