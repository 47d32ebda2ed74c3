/*
 * These tests send touches and back key presses through the engine and compare what the handlers
 * did with an expected list. Listeners and menu items append a text to the shared list heard, so
 * the order of its entries is the order of delivery. Touches holds the tests of bare listeners,
 * and Menus adds a menu with two items on the same layer. Where colour matters, a test also reads
 * a pixel of the drawn picture, which calls for a step after the touch if the helper has not drawn
 * one.
 */
#include "engine/Stage.h"
#include "engine/scene/Director.h"
#include "engine/ui/Menu.h"

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class Listener final : public Layer {
public:
    // heard is kept as a reference, so the list has to outlive the listener.
    Listener(std::string name, TouchRule rule, std::vector<std::string>& heard)
        : name_(std::move(name)), rule_(rule), heard_(heard) {
        setTouchEnabled(true);
        setBackKeyEnabled(true);
    }

    // Whether touchBegan accepts the touch. A listener that declines hears neither the moves nor
    // the end of it.
    bool claims = true;
    std::function<void()> reaction = [] {};

private:
    TouchRule touchRule() const override { return rule_; }
    bool touchBegan(const Touch& /*touch*/) override {
        note("began");
        return claims;
    }
    void touchMoved(const Touch& /*touch*/) override { note("moved"); }
    void touchEnded(const Touch& /*touch*/) override { note("ended"); }
    void touchesBegan(std::span<const Touch> /*touches*/) override { note("began"); }
    void backKeyPressed() override { note("back"); }
    // The reaction runs first. When it removes the listener from its layer, name_ is still read
    // afterwards, so whoever delivers the touch has to keep the listener alive until the handler
    // returns.
    void note(const std::string& event) {
        reaction();
        heard_.push_back(name_ + ' ' + event);
    }

    std::string name_;
    TouchRule rule_;
    std::vector<std::string>& heard_;
};

class Touches : public Stage {
public:
    Listener* listen(const std::string& name, TouchRule rule) {
        return layer->addChild(create<Listener>(name, rule, heard));
    }
};

TEST_F(Touches, GoByPriorityThenNewestFirstThenToStandardHandlers) {
    listen("standard", TouchRule::standard());
    // Lower numbers come first: -5, then the two at 0 with the newer ahead, then 9. The one at 9
    // would swallow the touch, but it declines, so the standard handler still hears it.
    listen("first", TouchRule::sharing(-5))->claims = false;
    listen("last", TouchRule::swallowing(9))->claims = false;
    listen("older", TouchRule::sharing(0));
    listen("newer", TouchRule::sharing(0));
    press({1, 1});
    EXPECT_THAT(takeHeard(), ElementsAre("first began", "newer began", "older began", "last began", "standard began"));

    // It joins while the finger is down and so gets nothing of that touch. For the next tap its -9
    // comes before -5, and as it claims and swallows, nobody else hears the tap.
    listen("latecomer", TouchRule::swallowing(-9));
    moveTo({2, 2});
    lift({2, 2});
    EXPECT_THAT(takeHeard(), ElementsAre("newer moved", "older moved", "newer ended", "older ended"));
    tap({1, 1});
    EXPECT_THAT(heard, ElementsAre("latecomer began", "latecomer ended"));
}

TEST_F(Touches, SkipAHandlerThatAnEarlierOneRemoved) {
    for (const std::string event : {"began", "back"}) {
        // Removing the children takes away both listeners while the event is still on its way to
        // the second. It also leaves the layer empty for the next round.
        listen("remover", TouchRule::sharing(0))->reaction = [this] { layer->removeAllChildren(); };
        listen("removed", TouchRule::sharing(1));
        step();
        event == "back" ? pressBackKey() : tap({1, 1});
        EXPECT_THAT(takeHeard(), ElementsAre("remover " + event));
    }
}

class Menus : public Touches {
public:
    static constexpr Vec2 kLeft{100, 100};
    static constexpr Vec2 kRight{200, 100};

    // Members are initialized from top to bottom, so menu has to stand before the two items that
    // are added to it.
    Menu* menu = layer->addChild(create<Menu>());
    MenuItem* left = menu->addChild(create<ImageMenuItem>("red.png", "green.png", "blue.png", note("left")), kLeft);
    MenuItem* right = menu->addChild(create<ImageMenuItem>("flag.png", note("right")), kRight);
};

TEST_F(Menus, FollowOneFingerAndActivateTheItemItIsLiftedOn) {
    press(kLeft);
    // The menu already follows the first finger, so the second one neither activates the right
    // item nor releases the left.
    press(kRight, 1);
    lift(kRight, 1);
    step();
    EXPECT_EQ(pixelAt(kLeft), kGreen);
    moveTo(kRight);
    step();
    EXPECT_EQ(pixelAt(kLeft), kRed);
    lift(kRight);

    // Leaving the item before lifting, arriving from outside and a cancelled touch each activate
    // nothing.
    drag(kLeft, {100, 200});
    drag({100, 200}, kLeft);
    press(kLeft);
    cancel(kLeft);
    EXPECT_THAT(heard, ElementsAre("right"));
    EXPECT_FALSE(left->isSelected());
}

TEST_F(Menus, SwallowOnlyATouchOnAShownEnabledItem) {
    Node* panel = layer->addChild(create<Node>(), {100, 0});
    panel->addChild(menu);
    panel->setScale(0.5F);
    listen("behind", TouchRule::standard());
    // The panel halves and shifts the menu: 100 + 0.5 * 100 = 150 across and 0.5 * 100 = 50 up.
    // The item is 20 points wide and shown at 10, so a tap 6 points off its centre misses it.
    const Vec2 onLeft{150, 50};
    tap(onLeft);
    tap(onLeft + Vec2{6, 0});
    left->setEnabled(false);
    tap(onLeft);
    EXPECT_EQ(pixelAt(onLeft), kBlue);
    left->setEnabled(true);
    panel->setVisible(false);
    tap(onLeft);
    EXPECT_THAT(heard, ElementsAre("left", "behind began", "behind began", "behind began"));
}

TEST_F(Menus, WorkAgainAfterBeingSwitchedOffOrCoveredUnderAFinger) {
    // Each interrupted press uses a finger number of its own. A menu that still waited for finger
    // 1 or 2 would ignore the plain tap at the end.
    press(kLeft, 1);
    menu->setTouchEnabled(false);
    lift(kLeft, 1);
    menu->setTouchEnabled(true);
    EXPECT_FALSE(left->isSelected());

    press(kLeft, 2);
    EXPECT_TRUE(left->isSelected());
    Director::get().pushScene(create<Scene>());
    step();
    lift(kLeft, 2);
    Director::get().popScene();
    step();
    tap(kRight);
    EXPECT_THAT(heard, ElementsAre("right"));
}

TEST_F(Menus, SurviveTheRemovalOfAPressedItemAndOfThemselves) {
    press(kLeft);
    left->removeFromParent();
    step();
    lift(kLeft);
    EXPECT_THAT(heard, IsEmpty());

    menu->addChild(create<ImageMenuItem>("red.png",
                                         [this] {
                                             // The handler removes the menu that is calling it and
                                             // then still uses its captured this, so the callback
                                             // has to survive until it returns. The second tap
                                             // must find no menu.
                                             menu->removeFromParent();
                                             heard.emplace_back("closed");
                                         }),
                   kLeft);
    Director::get().pause();
    tap(kLeft);
    tap(kLeft);
    EXPECT_THAT(heard, ElementsAre("closed"));
}

TEST_F(Menus, ToggleBeforeCallingTheHandler) {
    const std::vector<MenuItem*> choices{create<ImageMenuItem>("red.png", nullptr),
                                         create<ImageMenuItem>("green.png", nullptr)};
    // The handler reads toggle through a reference, which is set by the time of the first tap.
    ToggleMenuItem* toggle = create<ToggleMenuItem>(choices, [&] { heard.push_back(std::to_string(toggle->index())); });
    menu->addChild(toggle, {300, 200});
    for (const Color color : {kGreen, kRed}) {
        // The tap lands near one corner and the pixel is read near the opposite one, so the whole
        // picture has to lie centred on {300, 200}. Two taps lead to index 1 and back to 0.
        tap({309, 209});
        EXPECT_EQ(pixelAt({291, 191}), color);
    }
    EXPECT_THAT(heard, ElementsAre("1", "0"));
}

TEST_F(Menus, CentreARowOnTheirPosition) {
    menu->alignHorizontally(10);
    // With widths of 20 and 60 and a gap of 10 the row is 90 wide and runs from -45 to 45. The
    // centres are then -45 + 10 = -35 and 45 - 30 = 15.
    EXPECT_THAT(left->position(), IsAt(-35, 0));
    EXPECT_THAT(right->position(), IsAt(15, 0));
}

}  // namespace
