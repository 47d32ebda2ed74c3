/*
 * Opens the hub's panels by tapping their pictures, and checks what they do to the player's gold,
 * rubies and hearts. Each amount is compared twice, on screen and on disk, so a change that
 * reaches only one of them fails. Facebook's side is played by the scripted Java, which answers
 * the calls that the game has made.
 */
#include "game/PanelTest.h"

#include <algorithm>

#include "shell/hub/IntroHead.h"

using namespace engine;

namespace {

constexpr float kSlideTime = 0.7F;

// What the header shows just left of that shop's button.
std::string amountBeside(PanelTest::Shop shop) {
    const float buttonX = screen::centreOf(*screen::sprites("main_plus.png").at(static_cast<int>(shop))).x;
    const Label* nearest = nullptr;
    for (const Label* label : screen::all<Label>()) {
        const float x = screen::centreOf(*label).x;
        // Only the header's own labels left of the button count, and the rightmost of them wins:
        // with labels at x 60, 150 and 260 and the button at 200, it is the one at 150.
        if (label->parent() == playInfo->header && x < buttonX && (!nearest || x > screen::centreOf(*nearest).x)) {
            nearest = label;
        }
    }
    return nearest ? nearest->text() : "";
}

}  // namespace

JsonBox::Value PanelTest::user(const std::string& id, const std::string& name) {
    return JsonBox::Object{{"id", id}, {"name", name}};
}

JsonBox::Value PanelTest::friendScore(const std::string& id, const std::string& name, const JsonBox::Value& score) {
    return JsonBox::Object{{"user", user(id, name)}, {"score", score}};
}

void PanelTest::open(const std::string& buttonPicture) {
    tapPicture(buttonPicture);
    wait(kSlideTime);
}

void PanelTest::openShop(Shop shop) {
    tap(screen::centreOf(*screen::sprites("main_plus.png").at(static_cast<int>(shop))));
    wait(kSlideTime);
}

void PanelTest::openGiftCode() {
    openShop(Shop::Ruby);
    open("option_giftcode.png");
}

void PanelTest::openFriends() {
    if (!screen::shows("main_facebook_back.png")) {
        open("main_mini_facebookrank.png");
    }
}

void PanelTest::logIn(const JsonBox::Array& friends, const std::string& name) {
    tapPicture("facebook_login.png");
    java().answerLogin(java().lastCall("fb_login").key(), JsonBox::Object{{"user", user(kMyId, name)}, {"error", 0}});
    // The call for scores is looked up only now, so that one made in reply to the login is found.
    java().answerArray(java().lastCall("fb_getscores").key(), friends);
    step();
}

void PanelTest::dismiss(const std::string& message, const std::string& button) {
    ASSERT_TRUE(runUntil([&] { return screen::reads(message); }, 30)) << "no alert says: " << message;
    wait(0.3F);
    tapText(button);
    EXPECT_FALSE(screen::shows("alert.png"));
}

void PanelTest::expectGold(int gold) {
    EXPECT_EQ(amountBeside(Shop::Gold), std::to_string(gold));
    EXPECT_EQ(storedInt(savekey::kGold), gold);
}

void PanelTest::expectRubies(int rubies) {
    EXPECT_EQ(amountBeside(Shop::Ruby), std::to_string(rubies));
    EXPECT_EQ(storedInt(savekey::kRuby), rubies);
}

void PanelTest::expectHearts(int hearts) {
    // The header shows five hearts at most: with 7, the file holds 7 but five pictures are
    // expected.
    EXPECT_EQ(std::ssize(screen::sprites("main_heart.png")), std::min(hearts, 5));
    EXPECT_EQ(storedInt(savekey::kHearts), hearts);
}
