/*
 * Checks the game's files from two sides: that each file name quoted in its sources exists on disk
 * or in an atlas, and that each preloaded sound plays without an error in the real mixer. Names
 * are taken from the source text, so only whole literals count and not names put together at run
 * time.
 */
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>

#include "BuildSettings.h"
#include "backend/SdlAudio.h"
#include "engine/resources/FrameCache.h"
#include "fixture/GameTest.h"

namespace fs = std::filesystem;

namespace {

using Assets = GameTest;

std::set<std::string> filesNamedInTheGame() {
    const std::regex quotedFile(R"re("(\w+\.(png|fnt|plist|mp3|wav))")re");
    std::set<std::string> names;
    for (const auto& entry : fs::recursive_directory_iterator(SOURCE_DIRECTORY "/Classes")) {
        std::ifstream source(entry.path());
        for (std::string line; entry.is_regular_file() && std::getline(source, line);) {
            if (line.find('"') != std::string::npos) {
                names.insert(std::sregex_token_iterator(line.begin(), line.end(), quotedFile, 1), {});
            }
        }
    }
    return names;
}

// A missing file fails any test that shows it; this one covers the paths that no test takes.
TEST_F(Assets, HoldEveryFileThatTheGameNames) {
    engine::FrameCache& frames = engine::FrameCache::get();
    // Loaded first, so that find below knows the pictures of both atlases.
    frames.loadAtlas("trackmap.plist");
    frames.loadAtlas("trackbg.plist");
    const std::set<std::string> names = filesNamedInTheGame();
    // An empty set would pass the loop without a check.
    ASSERT_THAT(names, testing::Contains("main_back.png"));
    for (const std::string& name : names) {
        EXPECT_TRUE(fs::exists(fs::path(settings::kAssetDirectory) / name) || frames.find(name)) << name;
    }
}

TEST_F(Assets, EveryRegisteredSoundLoadsInTheRealMixer) {
    launch();
    ASSERT_THAT(audio().preloaded, testing::Contains("select.mp3"));

    // SDL's dummy driver needs no sound device, and openAudio has to find it already set.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    takeDiagnostics();
    const auto mixer = backend::openAudio();
    ASSERT_THAT(takeDiagnostics(), testing::Not(testing::Contains(testing::HasSubstr("no audio device"))));
    for (const std::string& file : audio().preloaded) {
        mixer->playEffect(file);
    }
    EXPECT_THAT(takeErrors(), testing::IsEmpty());
}

}  // namespace
