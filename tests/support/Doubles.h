/*
 * Replaces the device's clock and audio so that a test sets the time itself and can ask afterwards
 * what was played. Both clock readings come from one counter of microseconds, so they cannot drift
 * apart. The audio double plays nothing and only keeps file names and a pause flag.
 */
#pragma once

#include <algorithm>
#include <atomic>
#include <string>
#include <vector>

#include "engine/device/Audio.h"
#include "engine/device/Clock.h"

// Stands still until it is moved. Any thread may read it.
class ManualClock final : public engine::Clock {
public:
    // A Wednesday noon, far from the turn of the week.
    static constexpr std::int64_t kStart = 1'767'787'200;

    // Whole seconds only: after 1.9 seconds this is still kStart + 1.
    std::int64_t wallSeconds() const override { return kStart + microseconds_ / 1'000'000; }
    std::int64_t steadyMicroseconds() const override { return microseconds_; }

    // The half rounds to the nearest microsecond, so a frame of 1/60 second adds 16667 rather than
    // 16666.
    void advance(double seconds) { microseconds_ += static_cast<std::int64_t>(seconds * 1e6 + 0.5); }

private:
    std::atomic<std::int64_t> microseconds_ = 0;
};

// Remembers what would have been heard.
class RecordingAudio final : public engine::Audio {
public:
    void preloadEffect(const std::string& file) override { preloaded.push_back(file); }
    void preloadMusic(const std::string& file) override { preloaded.push_back(file); }
    void playEffect(const std::string& file) override { effects.push_back(file); }
    void playMusic(const std::string& file) override {
        music = file;
        musicPaused = false;
    }
    // The pause flag stays as it was; only playing or resuming clears it.
    void stopMusic() override { music.clear(); }
    void pauseMusic() override { musicPaused = true; }
    void resumeMusic() override { musicPaused = false; }

    int timesPlayed(const std::string& effect) const { return static_cast<int>(std::ranges::count(effects, effect)); }

    // Effects and music share this list, in order of the calls and with repeats.
    std::vector<std::string> preloaded;
    std::vector<std::string> effects;
    std::string music;
    bool musicPaused = false;
};
