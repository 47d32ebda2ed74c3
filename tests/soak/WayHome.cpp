/*
 * Plays its way to the main menu in rounds: wait, check whether the menu has come to rest, and if
 * not make one move that suits the screen. An alert or the image selector is dealt with first,
 * then an unknown flag, then an unsuitable name, and last the buttons that lead back. The number
 * of rounds is bounded, so a dead end gives false instead of a hang.
 */
#include "soak/WayHome.h"

#include "engine/input/Keyboard.h"
#include "engine/ui/TextField.h"
#include "foundation/save/NSDefault.h"
#include "shell/hub/HubLayout.h"
#include "soak/Sight.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

// The waits alone come to 160 seconds of game time at most.
constexpr int kMostMoves = 200;
// Longer than any slide.
constexpr float kSecondsPerMove = 0.8F;
constexpr const char* kGoodName = "Ann";

bool standsAt(const char* picture, Vec2 place) {
    const Sprite* sprite = screen::sprite(picture);
    return sprite && (screen::centreOf(*sprite) - place).length() < 1;
}

// The class name appears while the menu may still be sliding in, so both buttons must also have
// reached their places.
bool showsMainMenu() {
    return sight::screenName().ends_with("Rank") && !sight::showsAlert() &&
           standsAt("main_start.png", hublayout::kStartButton) && standsAt("main_option.png", hublayout::kOptionButton);
}

// Answers whether the name needed it.
bool mendName(EngineTest& test) {
    const std::string name = sight::screenName();
    if (name != "Option" && name != "StartOption") {
        return false;
    }
    for (TextField* field : screen::all<TextField>()) {
        // Skips a field whose origin is over 240 points from the window's middle: one at (500,
        // 160) is 260 away.
        if (field->text() == kGoodName || (field->worldPoint({}) - Vec2{240, 160}).length() > 240) {
            continue;
        }
        test.tap(screen::centreOf(*field));
        if (TextReceiver* keys = Keyboard::get().receiver()) {
            // The size is read once, before the deletions begin to shrink the text.
            for (std::size_t left = field->text().size(); left > 0; --left) {
                keys->backspace();
            }
            keys->insert(kGoodName);
            keys->close();
            return true;
        }
    }
    return false;
}

bool leadsHome(const MenuItem* button) {
    const std::string face = sight::faceOf(*button);
    return std::ranges::any_of(
        std::array{"home", "font_back", "exit", "cancel", "close", "ui_stop", "tutorial", "miniconfig_ok"},
        [&](const char* word) { return face.find(word) != std::string::npos; });
}

void makeMove(EngineTest& test, int move) {
    std::vector<MenuItem*> buttons = sight::buttons();
    if (sight::showsAlert() || sight::screenName() == "RVImageSelector") {
        // The list runs back to front, so the last button is the one on top; there must be at
        // least one.
        test.tap(screen::centreOf(*buttons.back()));
    } else if (screen::shows("unknown_flag.png") && sight::screenName() == "StartOption") {
        test.tapPicture("unknown_flag.png");
    } else if (!mendName(test)) {
        // They take turns, because one may lie under a cover.
        std::erase_if(buttons, std::not_fn(leadsHome));
        if (!buttons.empty()) {
            // With three buttons, move 7 picks index 1 and move 8 index 2.
            test.tap(screen::centreOf(*buttons[static_cast<std::size_t>(move) % buttons.size()]));
        }
    }
}

}  // namespace

bool findWayHome(EngineTest& test) {
    for (int move = 0; move < kMostMoves; ++move) {
        test.wait(kSecondsPerMove);
        if (showsMainMenu()) {
            test.tapPicture("main_start.png");
            // If the tap led elsewhere, the search goes on from there.
            if (sight::screenName() == "GameSelect") {
                return true;
            }
        }
        makeMove(test, move);
    }
    return false;
}
