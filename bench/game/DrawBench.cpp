// Frames that go all the way to a window.

#include <algorithm>
#include <map>
#include <thread>

#include "backend/SdlRenderer.h"
#include "engine/scene/Director.h"
#include "engine/ui/TextField.h"
#include "fixture/players/Player.h"
#include "game/TimedGame.h"
#include "services/facebook/FBConnector.h"
#include "services/facebook/FBSprite.h"

using namespace engine;
using namespace backend;

namespace {

WindowHandle openWindow() {
    return WindowHandle(SDL_CreateWindow("Arvendal benchmark", 0, 0, 960, 640, 0));
}

// The least that SDL needs to show a draw list. Only show() is timed.
class BareLoop final {
public:
    // Flattens the list into arrays that SDL takes as they are, and uploads textures not seen
    // before, so that show() has only the drawing left to do.
    void prepare(const DrawList& list) {
        vertices_.clear();
        indices_.clear();
        calls_.clear();
        for (const auto& [position, uv, color] : list.vertices()) {
            // The list measures height from the bottom and SDL from the top: on a screen 320
            // points high, a vertex at 300 lands 20 points below the upper edge.
            vertices_.push_back({{position.x * kPixelsPerPoint, (list.screen().height - position.y) * kPixelsPerPoint},
                                 {color.r, color.g, color.b, color.a},
                                 {uv.x, uv.y}});
        }
        for (int first = 0; first < std::ssize(vertices_); first += 4) {
            // Two triangles for each quad's four corners: 0, 1, 2 and 0, 2, 3 for the first, 4, 5,
            // 6 and 4, 6, 7 for the second.
            indices_.insert(indices_.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
        }
        for (const DrawList::Batch& batch : list.batches()) {
            // Points into the vertices, so this must wait until they are complete, as further
            // growth could move them. The pointers hold until the next prepare().
            calls_.push_back({batch.texture ? uploaded(batch.texture) : nullptr, &vertices_[batch.firstQuad * 4],
                              static_cast<int>(batch.quadCount)});
        }
    }

    void show() {
        SDL_RenderClear(renderer_.get());
        for (const auto& [texture, vertices, quads] : calls_) {
            // Indices count from the vertex pointer of the call, so every batch can use the same
            // list from its start.
            SDL_RenderGeometry(renderer_.get(), texture, vertices, quads * 4, indices_.data(), quads * 6);
        }
        SDL_RenderPresent(renderer_.get());
    }

private:
    struct Call {
        SDL_Texture* texture;
        const SDL_Vertex* vertices;
        int quads;
    };

    // Holding the source keeps its address from being reused by another texture, which would then
    // be found under the same key and drawn with the wrong pixels.
    struct Upload {
        Ref<Texture> source;
        Handle<SDL_Texture, SDL_DestroyTexture> texture;
    };

    SDL_Texture* uploaded(const Ref<Texture>& source) {
        // A texture met for the first time gets an empty entry here, told by its null source.
        // Later calls return the stored upload.
        Upload& upload = uploads_[source.get()];
        if (!upload.source) {
            const Image& image = source->image();
            SDL_Texture* texture = SDL_CreateTexture(renderer_.get(), SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                                     image.width, image.height);
            upload = {source, Handle<SDL_Texture, SDL_DestroyTexture>(texture)};
            SDL_UpdateTexture(texture, nullptr, image.pixels.data(), image.width * 4);
            SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
            SDL_SetTextureScaleMode(texture,
                                    source->filter() == Filter::Nearest ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
        }
        return upload.texture.get();
    }

    // Members are destroyed in reverse order, so the textures go before their renderer, and the
    // renderer before its window.
    WindowHandle window_ = openWindow();
    Handle<SDL_Renderer, SDL_DestroyRenderer> renderer_{SDL_CreateRenderer(window_.get(), -1, 0)};
    std::map<const Texture*, Upload> uploads_;
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
    std::vector<Call> calls_;
};

class DrawnGame : public TimedGame {
protected:
    void show() {
        renderer_.render(Director::get().picture());
        renderer_.present();
    }

private:
    // Comes first so that video is running before a window is opened, including those of derived
    // classes, and is shut down after they are gone.
    Subsystem video_{SDL_INIT_VIDEO};
    WindowHandle window_ = openWindow();
    SdlRenderer renderer_{*window_};
};

class DrawnFrame : public DrawnGame {
protected:
    // The two take turns, so that a busy machine slows both alike. Each is timed on its second picture in a row, which
    // leaves out the driver's change of window.
    void afterFrame(Seconds work) override {
        // Frame 30 is drawn untimed and frame 31 is timed. The bare loop then draws that same
        // picture twice and times the second. The frame's own work counts on the game's side only.
        constexpr int kFramesApart = 30;
        if (++frame_ % kFramesApart == 0) {
            show();
        } else if (frame_ % kFramesApart == 1) {
            ours_.push_back(work + timeOf([&] { show(); }));
            bareLoop_.prepare(Director::get().picture());
            bareLoop_.show();
            bare_.push_back(timeOf([&] { bareLoop_.show(); }));
        }
    }

    void report(const std::string& place) {
        // Taking the samples out leaves both lists empty, so the next place starts afresh.
        table::against("Drawn frame in " + place, median(std::exchange(ours_, {})), "bare SDL",
                       median(std::exchange(bare_, {})), 1.25);
    }

private:
    BareLoop bareLoop_;
    int frame_ = 0;
    std::vector<Seconds> ours_;
    std::vector<Seconds> bare_;
};

TEST_F(DrawnFrame, InTheHubAndEachEvent) {
    openHub();
    // Gathers the hub's samples; the median of none would throw.
    wait(60);
    report("the hub");
    for (const Event& event : kEvents) {
        enterRound(event.code);
        playRound(*makePlayer(*this, event.code));
        report(event.name);
    }
}

// Twenty friends' pictures, each sent at 4096 × 4096 pixels and asked for at once as the friends panel asks for them,
// beside two seconds of the hub's frames once they are in. Frames keep the game's pace, so that the pictures arrive
// among them as they would in play.
class PictureArrival : public DrawnGame {
protected:
    static constexpr int kFriends = 20;

    PictureArrival() {
        servePicture("large.png", {4096, 4096}, {90, 160, 220, 255});
        JsonBox::Object pictures;
        for (int i = 0; i < kFriends; ++i) {
            pictures["friend" + std::to_string(i)] = "large.png";
        }
        server().setContent(JsonBox::Value(JsonBox::Object{{"profilePictures", pictures}}).toString());
    }

    void afterFrame(Seconds work) override {
        // Frames outside longestFrame() are neither drawn nor held back, so the way to the hub
        // takes no longer than it must.
        if (!pacing_) {
            return;
        }
        frames_.push_back(work + timeOf([&] { show(); }));
        // A late frame moves the deadline to the present instead of leaving a debt. If it ends 40
        // ms after the last deadline, the next one gets a full frame from then on rather than
        // being rushed. The sleep itself is not timed.
        deadline_ = std::max(deadline_ + std::chrono::duration_cast<::Clock::duration>(kFrameBudget), ::Clock::now());
        std::this_thread::sleep_until(deadline_);
    }

    // The longest of the frames that the steps run.
    Seconds longestFrame(const std::function<void()>& steps) {
        frames_.clear();
        pacing_ = true;
        deadline_ = ::Clock::now();
        steps();
        pacing_ = false;
        return frames_.empty() ? Seconds{} : std::ranges::max(frames_);
    }

    std::vector<FBSprite*> askForPictures() {
        std::vector<FBSprite*> placeholders;
        for (int i = 0; i < kFriends; ++i) {
            auto* sprite = FBConnector::get()->getProfileSprite("friend" + std::to_string(i), 33, 33);
            // The twenty stand side by side, from 20 to 20 + 22 × 19 = 438.
            Director::get().runningScene()->addChild(sprite, {20.0F + 22 * static_cast<float>(i), 100});
            placeholders.push_back(dynamic_cast<FBSprite*>(sprite));
        }
        return placeholders;
    }

private:
    bool pacing_ = false;
    ::Clock::time_point deadline_;
    std::vector<Seconds> frames_;
};

TEST_F(PictureArrival, TwentyLargeFriendsPictures) {
    constexpr int kOrdinaryFrames = 120;
    openHub();
    wait(1);
    std::vector<FBSprite*> placeholders;
    const Seconds arriving = longestFrame([&] {
        placeholders = askForPictures();
        // A placeholder counts as arrived once it has a child. The request is made within the same
        // measurement, so its own cost is included.
        EXPECT_TRUE(runUntilArrived([&] {
            return std::ranges::all_of(placeholders,
                                       [](const FBSprite* sprite) { return !sprite->children().empty(); });
        }));
    });
    const Seconds ordinary = longestFrame([&] { step(kOrdinaryFrames); });
    table::row("Longest frame while twenty 4096-pixel pictures arrive", table::text(arriving),
               table::text(arriving / kFrameBudget) + " frames; the hub's own longest " +
                   table::text(ordinary / kFrameBudget) + " (" + table::text(ordinary) + ")",
               "≤ 2", arriving <= 2 * kFrameBudget);
}

// A change lasts from the frame that lets the old scene go until the first picture of the scene that stays. A scene
// that stands in between takes a whole frame, however little it has to do.
class SceneChange : public DrawnGame {
protected:
    void afterFrame(Seconds work) override {
        const Director& director = Director::get();
        const bool isNew = director.runningScene() != std::exchange(scene_, director.runningScene());
        const bool stays = director.topScene() == director.runningScene();
        // Sums up the frames of a change. If a scene in between works for 4 ms and the one that
        // stays for 10 ms, the first counts as a whole frame of 16.7 ms and the change as 26.7 ms.
        if (isNew || !stays) {
            work += timeOf([&] { show(); });
            change_ += stays ? work : std::max(work, kFrameBudget);
        }
        if (isNew && stays) {
            // The sum goes back to zero here, so that the next change does not inherit this one.
            slowest_ = std::max(slowest_, std::exchange(change_, {}));
        }
    }

    // Notes the slowest change that the steps bring about.
    void measure(const std::string& what, const std::function<void()>& steps) {
        // Steps may bring about several changes, of which only the slowest is kept. Steps that
        // bring about none fail the test, as nothing was measured.
        slowest_ = {};
        ASSERT_NO_FATAL_FAILURE(steps());
        ASSERT_GT(slowest_.count(), 0) << what;
        times_[what].push_back(slowest_);
    }

    void report() {
        for (const auto& [what, times] : times_) {
            // Takes the worst over all turns rather than a median, so a single slow change is
            // enough to miss the goal.
            table::frames("Scene change: " + what, std::ranges::max(times), 6);
        }
    }

    void awaitTimeOver() {
        // The pointer becomes null when the event's CommonGame is destroyed, so this waits for its
        // scene to be gone, not just for the clock to stop.
        ASSERT_TRUE(runUntil([] { return !playInfo->runningGame; }, 10'000));
    }

    void tapAndWait(const std::string& picture) {
        tapPicture(picture);
        wait(3);
    }

private:
    const Scene* scene_ = nullptr;
    Seconds change_{};
    Seconds slowest_{};
    std::map<std::string, std::vector<Seconds>> times_;
};

TEST_F(SceneChange, OfEveryKind) {
    // With a country but no name, the game opens on the first screen, where OK would otherwise ask
    // for a flag. It also settles which flag picture there is to tap.
    NSDefault::setCountry("se");
    saveData->setKeyValue(savekey::kGold, 100'000);
    launch();
    measure("to the flag picker and back", [&] {
        tapAndWait("se.png");
        tapAndWait("fr.png");
    });
    measure("first run to hub", [&] {
        tap(screen::centreOf(*screen::find<TextField>()));
        wait(1);
        type(kPlayerName);
        tapAndWait("miniconfig_ok.png");
    });
    for (int turn = 0; turn < 3; ++turn) {
        for (const Event& event : kEvents) {
            measure("hub to " + event.name, [&] { startFromHub(event.code); });
            measure("restart from the pause", [&] {
                tapAndWait("ui_stop.png");
                tapAndWait("stop_restart.png");
            });
            measure(event.name + " to hub", [&] {
                awaitTimeOver();
                awaitGameOver();
            });
            // Waiting and going home lie outside the measurement, so they do not count towards the
            // way out of the event.
            wait(3);
            tapAndWait("gameover_home.png");
        }
        measure("within a tournament", [&] {
            startFromHub(gamecode::kTournament);
            // Four events have three intermissions between them. The last event is left running,
            // for the next measurement to leave from its pause.
            for (int intermission = 0; intermission < 3; ++intermission) {
                awaitTimeOver();
                wait(2);
                tapAndWait("tornavel_round_next.png");
            }
        });
        measure("home from the pause", [&] {
            tapAndWait("ui_stop.png");
            tapAndWait("stop_home1.png");
        });
        tapAndWait("gameover_home.png");
    }
    report();
}

}  // namespace
