// Touches, rules, actions, saves and the draw list: all of a frame but the drawing.

#include "engine/scene/Director.h"
#include "fixture/players/Player.h"
#include "game/TimedGame.h"

namespace {

// Enough for twenty frames to lie beyond the 99.9th percentile.
constexpr std::size_t kSamples = 20'000;

// A renderer would wait for these, so they count too.
void awaitPictures() {
    for (const engine::DrawList::Batch& batch : engine::Director::get().picture().batches()) {
        if (batch.texture) {
            batch.texture->image();
        }
    }
}

class Frame : public TimedGame {
protected:
    void afterFrame(Seconds work) override {
        work += timeOf(awaitPictures);
        if (counts_()) {
            samples_.push_back(work);
        }
    }

    void measure(const std::string& place, std::function<bool()> counts, const std::function<void()>& play) {
        counts_ = std::move(counts);
        samples_.clear();
        while (samples_.size() < kSamples) {
            const std::size_t before = samples_.size();
            ASSERT_NO_FATAL_FAILURE(play());
            ASSERT_GT(samples_.size(), before) << "no frame in " << place;
        }
        table::shareOfFrame("Frame in " + place + ", median", median(samples_), 0.5);
        table::shareOfFrame("Frame in " + place + ", 99.9th percentile", percentile(samples_, 0.999), 15);
    }

private:
    std::function<bool()> counts_ = [] { return false; };
    std::vector<Seconds> samples_;
};

TEST_F(Frame, InTheHub) {
    openHub();
    const auto browse = [&] {
        for (const Event& event : kEvents) {
            drag({140, 80}, {140, 200}, 30);
            wait(2);
            chooseGame(event.code);
            wait(2);
            tapPicture("gameover_home.png");
            wait(2);
        }
    };
    const auto inTheHub = [] { return playInfo->header != nullptr; };
    measure("the hub", inTheHub, browse);
}

// A fever is told by its music. Each round starts from the hub, which leaves no picture in the caches.
TEST_F(Frame, InEachFever) {
    openHub();
    long seed = 0;
    for (const Event& event : kEvents) {
        const auto inFever = [&] { return playInfo->runningGame && audio().music == "RetroSpace.mp3"; };
        measure("the fever of " + event.name, inFever, [&] {
            enterRound(event.code, {}, ++seed);
            playRound(*makePlayer(*this, event.code));
            awaitGameOver();
        });
    }
}

}  // namespace
