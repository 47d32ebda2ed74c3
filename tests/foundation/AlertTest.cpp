/*
 * These tests open modal alerts over a scene and check which button a touch reaches. The callbacks
 * append to pressed, so that list shows both what ran and what was held back. Each open alert
 * lowers the touch priority of the cover by one, and the tests compare it with the value that
 * holds when no alert is open. Others check the layout of long messages, the lifetime of a
 * callback's target and an alert without a scene.
 */
#include "foundation/widgets/DisableTouch.h"
#include "foundation/widgets/FittedLabel.h"
#include "foundation/widgets/PriorityMenu.h"
#include "foundation/widgets/RVCoverLayer.h"
#include "foundation/widgets/RVModalAlert.h"
#include "support/EngineTest.h"

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// A scene with one button of its own, in a corner that no alert covers.
class Alerts : public EngineTest {
protected:
    static constexpr Vec2 kSceneButton{80, 20};
    // This is 1000 above the smallest int, so alerts that each go one lower have room before the
    // number would overflow.
    static constexpr int kNoCover = -2147482648;

    Alerts() {
        // The button of the scene has priority -130, far behind any cover, so an open alert keeps
        // touches from it.
        auto* item = create<ImageMenuItem>("dialogbutton.png", [this] { pressed.emplace_back("scene"); });
        stage->addChild(PriorityMenu::menuWithItems(-130, {item}), kSceneButton);
    }

    AlertButton button(const std::string& text) {
        // The text is copied into the callback, which may run long after the argument has gone.
        return {text, stage, [this, text] { pressed.push_back(text); }};
    }

    Layer* stage = show(create<Layer>());
    std::vector<std::string> pressed;
};

TEST_F(Alerts, OnlyAButtonClosesAnAlertAndRunsOnlyItsOwnCallback) {
    RVModalAlert("Title", "A message that is long enough to need a second line", {button("yes"), button("no")});
    step();
    // Two buttons stand evenly about the middle at 240, each 82.5 points away from it.
    EXPECT_EQ(screen::centreOf(*screen::label("yes")), (Vec2{157.5F, 85}));
    EXPECT_EQ(screen::centreOf(*screen::label("no")), (Vec2{322.5F, 85}));

    // Neither the scene's button nor the title may close the alert. The same scene button works
    // once "no" has closed it.
    tap(kSceneButton);
    tapText("Title");
    tapText("no");
    EXPECT_THAT(screen::texts(), IsEmpty());
    tap(kSceneButton);
    EXPECT_THAT(pressed, ElementsAre("no", "scene"));
}

// A data folder may lie deep, as on a stick. Its end tells the player most.
TEST_F(Alerts, AFolderOfAnyLengthGivesWayInItsMiddleSoThatTheMessageStandsAboveTheButton) {
    const auto saying = [](std::string_view folder) {
        return "The folder cannot be written. Your progress cannot be saved in " + std::string(folder) +
               ". The game keeps trying.";
    };
    std::string deep = "/home/zoe";
    // Each round adds 25 characters to the first 9, so the loop ends at 4009.
    while (deep.size() < 4000) {
        deep += "/Arvendal Sports Festival";
    }
    struct Case {
        std::string folder;
        bool shortened;
    };
    for (const auto& [folder, shortened] : {Case{"/home/zoe", false},
                                            Case{"/home/zoe/run/media/zoe/USB-STICK-32GB/Games/Arvendal Sports "
                                                 "Festival/save",
                                                 true},
                                            Case{deep + "/save", true}}) {
        // The whole sentence is measured with each candidate, since the folder has to fit together
        // with the words around it.
        const std::string shown =
            shortenedInTheMiddle(folder, [&](auto place) { return fitsInAnAlert(saying(place)); });
        EXPECT_EQ(shown != folder, shortened) << shown;
        EXPECT_TRUE(shown.starts_with("/home/")) << shown;
        EXPECT_TRUE(shown.ends_with(shortened ? " Festival/save" : "/zoe")) << shown;

        Node* alert = RVModalAlert("", saying(shown), {button("OK")});
        step();
        const Rect message = screen::boundsOf(*screen::label(saying(shown)));
        const Rect button = screen::boundsOf(*screen::sprite("dialogbutton.png"));
        // y grows upwards, so the lower edge of the message may not lie below the upper edge of
        // the button.
        EXPECT_GE(message.y, button.y + button.height) << shown;
        // No button is tapped here, so the alert is removed by hand. Otherwise the next round
        // would find two button sprites.
        alert->removeFromParent();
    }
}

TEST_F(Alerts, TheNewestAlertTakesEveryTouch) {
    RVModalAlert("", "lower", {button("left"), button("right")});
    RVModalAlert("", "upper", {button("middle")});
    EXPECT_EQ(RVCoverLayer::touchPriority(), kNoCover - 2);
    // The first tap misses the only button of the upper alert and must not reach the lower one.
    // The second hits "middle", and the same spot hits "left" once the upper alert has gone.
    tap({100, 85});
    tap({200, 85});
    EXPECT_EQ(RVCoverLayer::touchPriority(), kNoCover - 1);
    tap({200, 85});
    EXPECT_EQ(RVCoverLayer::touchPriority(), kNoCover);
    EXPECT_THAT(pressed, ElementsAre("middle", "left"));
}

TEST_F(Alerts, NoTouchSlipsThroughAfterAnOlderAlertHasClosedFirst) {
    // The second alert is opened by the callback of the first and outlives it. The third must
    // still lie in front of the second, so "left" does nothing until "OK" has closed the third.
    const auto showSecond = [this] { RVModalAlert("", "second", {button("left"), button("right")}); };
    RVModalAlert("", "first", {{"next", stage, showSecond}});
    tapText("next");
    showMessage("third");

    tapText("left");
    EXPECT_THAT(pressed, IsEmpty());
    tapText("OK");
    tapText("left");
    EXPECT_THAT(pressed, ElementsAre("left"));
    EXPECT_EQ(RVCoverLayer::touchPriority(), kNoCover);
}

TEST_F(Alerts, ABlockerHoldsBackEvenANewerAlert) {
    // The blocker is older than the alert and still wins. The held back tap leaves the alert open,
    // so its button works after the blocker is removed.
    auto* blocker = stage->addChild(DisableTouch::node(), {240, 160});
    tap(kSceneButton);
    RVModalAlert("", "message", {button("ok")});
    tapText("ok");
    EXPECT_THAT(pressed, IsEmpty());

    blocker->removeFromParent();
    tapText("ok");
    EXPECT_THAT(pressed, ElementsAre("ok"));
}

TEST_F(Alerts, AnAlertKeepsItsTargetAliveUntilItCloses) {
    struct Target : Node {
        void retry() { setTag(1); }
    };
    // Counted before the target exists, so the equal count at the end shows that the target was
    // released along with the alert.
    const std::size_t nodes = Node::liveCount();
    auto* target = create<Target>();
    RVModalAlert("", "message", {{"retry", target, &Target::retry}});
    step();
    press({240, 85});
    lift({240, 85});
    // The tag has to be read before the next step. Nothing but the alert holds the target, so the
    // pointer is no longer valid after that.
    EXPECT_EQ(target->tag(), 1);
    step();
    EXPECT_EQ(Node::liveCount(), nodes);
}

using AlertWithNoScene = EngineTest;

TEST_F(AlertWithNoScene, IsLoggedAndLeavesNothingBehind) {
    showMessage("too early");
    EXPECT_THAT(takeDiagnostics(), ElementsAre(testing::HasSubstr("too early")));
    EXPECT_EQ(Node::liveCount(), 0);
}

}  // namespace
