/*
 * Plays the game by random touches, keys and absences, one call of act for each frame. An absence
 * is counted down first; otherwise the mood may change, the fingers already down move on, and then
 * either an expert plays the running round or the mood decides on new deeds. Fingers with time
 * left are kept in fingers_ between frames, and whatever takes the game away cancels them first.
 */
#include "soak/RandomPlayer.h"

#include "engine/input/Keyboard.h"
#include "engine/scene/Director.h"
#include "fixture/players/ArcheryPlayer.h"
#include "fixture/players/BasketballPlayer.h"
#include "fixture/players/ClayPlayer.h"
#include "fixture/players/HurdlesPlayer.h"
#include "shell/state/GameSystem.h"
#include "soak/Sight.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

constexpr Vec2 kFarCorner{480, 320};
constexpr std::size_t kMostFingers = 4;
constexpr int kCalmOdds = 20;
// Of breaking into a round that is going well.
constexpr int kMischiefOdds = 900;
constexpr int kSecondsPerDay = 86'400;

// Centres of nodes and the ends of strides can lie outside the screen, where no finger could
// touch.
Vec2 onScreen(Vec2 place) {
    return {std::clamp(place.x, 0.0F, kFarCorner.x), std::clamp(place.y, 0.0F, kFarCorner.y)};
}

std::unique_ptr<Player> expertFor(const std::string& scene, EngineTest& test) {
    if (scene == "ACGameScene") {
        return std::make_unique<ArcheryPlayer>(test);
    }
    if (scene == "AngryGameScene") {
        return std::make_unique<ClayPlayer>(test);
    }
    if (scene == "BasketGame") {
        return std::make_unique<BasketballPlayer>(test);
    }
    // Any other scene is taken for hurdles, so a new kind of round needs a case of its own above.
    return std::make_unique<HurdlesPlayer>(test);
}

}  // namespace

void RandomPlayer::act() {
    if (framesAway_ > 0) {
        // The frame of the return does nothing else, so the game gets one step in the foreground
        // before the next touch.
        if (--framesAway_ == 0) {
            Director::get().enterForeground();
        }
        return;
    }
    if (--framesInMood_ <= 0) {
        changeMood();
    }
    moveFingers();
    if (playWell()) {
        return;
    }
    if (mood_ == Mood::Frantic) {
        // Of the seven equally likely draws, -3 to 0 do nothing, so about four frames in seven
        // start no deed. A deed that leaves the game ends the loop, as nothing can be touched from
        // outside.
        for (int deeds = dice_.between(-3, 3); deeds > 0 && framesAway_ == 0; --deeds) {
            doSomething();
        }
    } else if (dice_.oneIn(kCalmOdds)) {
        mood_ == Mood::Keen && !dice_.oneIn(3) ? headForRound() : doSomething();
    }
}

void RandomPlayer::stop() {
    cancelFingers();
    framesAway_ = 0;
    Director::get().enterForeground();
}

void RandomPlayer::changeMood() {
    // Frantic is listed twice and so comes up half of the time.
    mood_ = dice_.pick<Mood>({Mood::Calm, Mood::Frantic, Mood::Frantic, Mood::Keen});
    framesInMood_ = dice_.between(60, mood_ == Mood::Keen ? 9000 : 1500);
}

bool RandomPlayer::playWell() {
    const bool playing =
        mood_ == Mood::Keen && playInfo->runningGame && !Director::get().isPaused() && !sight::showsAlert();
    // An expert belongs to the round it was made for. It goes when play stops for an alert or a
    // pause, and also when another round has taken the place of its own.
    if (!playing || playInfo->runningGame != expertsRound_) {
        dismissExpert();
    }
    if (!playing) {
        return false;
    }
    if (!expert_) {
        expert_ = expertFor(sight::screenName(), test_);
        expertsRound_ = playInfo->runningGame;
    }
    expert_->act();
    if (dice_.oneIn(kMischiefOdds)) {
        dice_.oneIn(2) ? leaveGame() : doSomething();
    }
    return true;
}

void RandomPlayer::dismissExpert() {
    // The expert may have fingers 0 and 1 down at this moment, and no one else would lift them.
    if (std::exchange(expert_, nullptr)) {
        test_.cancel({}, 0);
        test_.cancel({}, 1);
    }
}

void RandomPlayer::doSomething() {
    // Of 200 rolls, 140 touch something, 54 drag, 3 press the back key, 2 cancel the touches and 1
    // leaves the game. An open text field takes half of the deeds before the roll counts.
    const int roll = dice_.between(1, 200);
    if (Keyboard::get().receiver() && dice_.oneIn(2)) {
        useKeyboard();
    } else if (roll <= 140) {
        const Vec2 place = somethingSeen();
        putDown(place, {}, dice_.oneIn(10) ? dice_.between(5, 90) : dice_.between(0, 3));
    } else if (roll <= 194) {
        const Vec2 from = dice_.oneIn(3) ? somethingSeen() : anywhere();
        const int frames = dice_.between(1, 40);
        // The way is split evenly over the frames: 100 points in 40 frames make a stride of 2.5.
        // There is at least one frame, so the division holds.
        putDown(from, (anywhere() - from) / static_cast<float>(frames), frames);
    } else if (roll <= 197) {
        // Quitting only raises a flag for the host, so the game can be played on.
        Keyboard::get().pressBackKey();
    } else if (roll <= 199) {
        cancelFingers();
    } else {
        leaveGame();
    }
}

void RandomPlayer::headForRound() {
    if (screen::shows("gameselect_back.png") && dice_.oneIn(2)) {
        putDown({100, 60}, {0, 10}, 9);
        return;
    }
    // The first picture found wins, so a dialog is answered before the buttons after it in the
    // list are tried.
    for (const char* picture : {"dialogbutton.png", "stop_continue.png", "stop_continue1.png",
                                "tornavel_round_next.png", "gameover_newgame.png", "main_start.png"}) {
        if (const Sprite* button = screen::sprite(picture)) {
            putDown(onScreen(screen::centreOf(*button)), {}, 1);
            return;
        }
    }
    doSomething();
}

void RandomPlayer::putDown(Vec2 place, Vec2 stride, int frames) {
    // With four fingers down a new touch is dropped without a trace. The expert's fingers are not
    // counted here.
    if (fingers_.size() == kMostFingers) {
        return;
    }
    const int id = nextFingerId_++;
    test_.press(place, id);
    // A touch of no frames is pressed and lifted within the same frame and never enters the list.
    if (frames == 0) {
        test_.lift(place, id);
    } else {
        fingers_.push_back({id, place, stride, frames});
    }
}

void RandomPlayer::moveFingers() {
    for (Finger& finger : fingers_) {
        if (finger.stride != Vec2{}) {
            finger.place = onScreen(finger.place + finger.stride);
            test_.moveTo(finger.place, finger.id);
        }
        // The finger has already moved in this frame, so it is lifted where its last stride took
        // it. It is erased after the loop, as erasing here would upset the iteration.
        if (--finger.framesLeft == 0) {
            test_.lift(finger.place, finger.id);
        }
    }
    std::erase_if(fingers_, [](const Finger& finger) { return finger.framesLeft == 0; });
}

void RandomPlayer::cancelFingers() {
    dismissExpert();
    for (const Finger& finger : std::exchange(fingers_, {})) {
        test_.cancel(finger.place, finger.id);
    }
}

void RandomPlayer::useKeyboard() {
    // There must be a receiver; doSomething checks that before it calls.
    TextReceiver& field = *Keyboard::get().receiver();
    const auto text =
        dice_.pick<std::string>({"a", "Ann", "WELCOME", "SAMPLE", "한글", "😀", " ", "%s\"\\", "\n", "\xC3"});
    const int roll = dice_.between(1, 10);
    if (roll <= 4) {
        field.insert(text);
    } else if (roll == 5) {
        field.compose(text);
    } else if (roll == 6) {
        field.close();
    } else {
        for (int presses = dice_.between(1, 12); presses > 0; --presses) {
            field.backspace();
        }
    }
}

void RandomPlayer::leaveGame() {
    // This has to come before the background, so that no touch is still held when the game goes
    // away.
    cancelFingers();
    Director::get().enterBackground();
    framesAway_ = dice_.between(1, 30);
    // Four of the nine draws let no time pass; the longest absence is eight days, or 691,200
    // seconds.
    test_.clock().advance(dice_.pick<int>({0, 0, 0, 0, 5, 700, 4000, kSecondsPerDay, 8 * kSecondsPerDay}));
}

Vec2 RandomPlayer::anywhere() {
    const auto x = static_cast<float>(dice_.between(0, static_cast<int>(kFarCorner.x)));
    return {x, static_cast<float>(dice_.between(0, static_cast<int>(kFarCorner.y)))};
}

Vec2 RandomPlayer::somethingSeen() {
    std::vector<MenuItem*> buttons = sight::buttons();
    // A round's only button is the one that stops it.
    const bool playing = playInfo->runningGame && buttons.size() == 1;
    // In a round the stop button would end play too soon, so it is aimed at in less than one touch
    // in a hundred. Past this point there is at least one button, which back and pick rely on.
    if (buttons.empty() || dice_.oneIn(5) || (playing && !dice_.oneIn(100))) {
        return anywhere();
    }
    if (sight::showsAlert() && !dice_.oneIn(4)) {
        return screen::centreOf(*buttons.back());
    }
    // Fields, flags and switches are not buttons.
    if (dice_.oneIn(4)) {
        std::vector<Node*> things = screen::nodes();
        std::erase_if(things, [](const Node* node) { return !screen::isSeen(*node); });
        return onScreen(screen::centreOf(*dice_.pick(things)));
    }
    return screen::centreOf(*dice_.pick(buttons));
}
