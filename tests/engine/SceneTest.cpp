/*
 * Checks in what order a frame runs actions, updates, timers, scene switches and drawing, and when
 * nodes are released. Each Witness writes its name and hook into `heard`, and callbacks made by
 * note() write there too, so one list shows the order across all of them. A test sets up its
 * nodes, drops the set-up's notes with takeHeard() where they would be in the way, advances frames
 * and compares the list. A push or pop takes effect in a following frame, so a step has to come
 * before its result is checked.
 */
#include "engine/Stage.h"
#include "engine/actions/Actions.h"
#include "engine/core/Scheduler.h"
#include "engine/scene/Director.h"

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// Notes its hooks.
class Witness final : public Layer {
public:
    Witness(std::string name, std::vector<std::string>& heard) : name_(std::move(name)), heard_(heard) {}
    ~Witness() override { note("released"); }

    std::function<void()> whenEntered = [] {};
    std::function<void()> whenReady = [] {};

private:
    void onEntered() override {
        note("entered");
        whenEntered();
    }
    void onTransitionEnded() override {
        note("ready");
        whenReady();
    }
    void onExited() override { note("exited"); }
    void update(float /*dt*/) override { note("updated"); }
    void draw(DrawList& /*list*/, const Affine& /*toScreen*/) override {
        // Only a node tagged 1 notes its drawing, which keeps the other lists free of an entry for
        // every frame.
        if (tag() == 1) {
            note("drawn");
        }
    }
    void note(const std::string& hook) { heard_.push_back(name_ + ' ' + hook); }

    std::string name_;
    std::vector<std::string>& heard_;
};

class Scenes : public Stage {
public:
    // Witnesses released here still write to `heard`, which belongs to the base class and so
    // outlives this body.
    ~Scenes() override { director.shutDown(); }

    Witness* witness(const std::string& name) { return create<Witness>(name, heard); }

    Director& director = Director::get();
};

TEST_F(Scenes, RunAFrameAsActionsUpdatesTimersTheSwitchAndTheDrawing) {
    Witness* late = layer->addChild(witness("late"));
    Witness* early = layer->addChild(witness("early"));
    step();
    layer->schedule("timer", note("timer"));
    // The lower number is updated first, against the order in which the two were added.
    late->scheduleUpdate(1);
    early->scheduleUpdate(-1);
    layer->run(act::call(note("action")));
    Witness* next = witness("next");
    next->setTag(1);
    director.pushScene(create<Scene>(next));
    witness("unowned");
    takeHeard();

    step();
    EXPECT_THAT(heard, ElementsAre("action", "early updated", "late updated", "timer", "late exited", "early exited",
                                   "next entered", "next ready", "next drawn", "unowned released"));
}

TEST_F(Scenes, ReleaseAReplacedSceneBeforeTheNextEnters) {
    Witness* old = show(witness("old"));
    // The action and the timer each hold their own node, a cycle that would keep it alive unless
    // leaving the stage for good drops both.
    old->run(act::sequence(act::delay(9), act::call([held = Ref(old)] {})));
    old->schedule("holder", [held = Ref(old)](float) {});
    takeHeard();
    show(witness("new"));
    EXPECT_THAT(heard, ElementsAre("old exited", "old released", "new entered", "new ready"));
}

TEST_F(Scenes, PutOffAReplacementAskedForWhileEnteringToTheNextFrame) {
    Witness* loading = witness("loading");
    loading->whenReady = [this] { director.replaceScene(create<Scene>(witness("game"))); };
    show(loading);
    EXPECT_THAT(takeHeard(), ElementsAre("loading entered", "loading ready"));
    step();
    EXPECT_THAT(heard, ElementsAre("loading exited", "loading released", "game entered", "game ready"));
}

TEST_F(Scenes, TellAChildAddedFromAHookOnceAndAtOnce) {
    Witness* parent = witness("parent");
    parent->addChild(witness("a"));
    Witness* doomed = parent->addChild(witness("doomed"));
    // This runs before the children are told, so "doomed" never enters, and "b" is told on being
    // added but not again with "a".
    parent->whenEntered = [&] {
        doomed->removeFromParent();
        parent->addChild(witness("b"));
    };
    parent->whenReady = [&] { parent->addChild(witness("c")); };
    show(parent);
    EXPECT_THAT(heard, ElementsAre("parent entered", "b entered", "b ready", "a entered", "parent ready", "c entered",
                                   "c ready", "a ready", "doomed released"));
}

TEST_F(Scenes, RestActionsAndTimersOffStageUnderAPushedSceneAndInAPause) {
    const Ref<Node> node = create<Node>();
    node->run(act::moveTo(1, {60, 0}));
    node->schedule("tick", note("tick"), 0.5F);
    wait(1);
    layer->addChild(node.get());
    step(19);

    // The frame that switches still runs the old scene's actions first: 19 frames and this one, at
    // a point each, give x = 20.
    director.pushScene(create<Scene>());
    wait(1);
    EXPECT_THAT(node->position(), IsAt(20, 0));
    director.pause();
    // The pop goes through during the pause, while actions and timers stand still.
    director.popScene();
    wait(1);
    EXPECT_TRUE(node->isOnStage());
    director.resume();
    node->pause();
    wait(1);
    node->resume();
    // Nine frames after the 20 give x = 29; the next is the 30th, half a second, when "tick" is
    // due.
    step(9);
    EXPECT_THAT(node->position(), IsAt(29, 0));
    EXPECT_THAT(heard, IsEmpty());
    step();
    EXPECT_THAT(takeHeard(), ElementsAre("tick"));

    // Removal ends the action and the timer, unlike a pause: back on stage, the node stays at 30
    // of its 60 points.
    layer->removeAllChildren();
    layer->addChild(node.get());
    wait(1);
    EXPECT_THAT(node->position(), IsAt(30, 0));
    EXPECT_THAT(heard, IsEmpty());
}

TEST_F(Scenes, LetACallbackRemoveAnyNodeActionOrTimer) {
    const std::size_t nodes = Node::liveCount();
    Node* first = layer->addChild(create<Node>());
    Node* second = layer->addChild(create<Node>());
    first->run(act::call([this] {
        layer->removeAllChildren();
        heard.emplace_back("action survived");
    }));
    first->schedule("own", note("timer of a removed node"));
    second->run(act::call(note("action of a removed node")));
    // The callback reads `word` after replacing its own timer, so it must outlive the replacement.
    // That one first fires in the second frame, hence once in two steps.
    layer->schedule("first", [this, word = std::string("the running timer survived")](float) {
        layer->unschedule("second");
        layer->schedule("first", note("replacement"));
        heard.push_back(word);
    });
    layer->schedule("second", note("removed timer"));

    step(2);
    EXPECT_THAT(heard, ElementsAre("action survived", "the running timer survived", "replacement"));
    EXPECT_EQ(Node::liveCount(), nodes);
}

TEST_F(Scenes, RunAServiceOutsideTheGraphWhateverTheScene) {
    const Ref<Node> service = create<Node>();
    std::vector<float> intervals;
    Scheduler::get().schedule(*service, "poll", [&](float dt) { intervals.push_back(dt); }, {.interval = 0.5F});
    show(create<Layer>());
    step(59);
    // The callback refers to the local `intervals`, so it must not outlive this test.
    Scheduler::get().unscheduleAll(*service);
    wait(1);
    EXPECT_THAT(intervals, ElementsAre(testing::FloatNear(0.5F, 1e-4F), testing::FloatNear(0.5F, 1e-4F)));
}

TEST_F(Scenes, EndTheApplicationWhenTheLastIsPopped) {
    director.popScene();
    step();
    EXPECT_TRUE(director.hasEnded());
    // Nothing is left alive, not even the fixture's `layer`, which must not be used from here on.
    EXPECT_EQ(Node::liveCount(), 0U);
}

}  // namespace
