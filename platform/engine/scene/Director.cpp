/*
 * Drives a frame from the application's tick through actions and timers to the picture, and keeps
 * the stack of scenes. Calls that change the stack only move scenes between stack_ and retired_;
 * switchScene later compares running_ with the top of the stack and does the exits, clean-ups and
 * entries. So a scene can replace itself from its own action or timer without being taken down in
 * the middle of it.
 */
#include "engine/scene/Director.h"

#include "engine/core/Immortal.h"
#include "engine/core/Scheduler.h"
#include "engine/scene/ActionRunner.h"

namespace engine {

Director& Director::get() {
    static Immortal<Director> instance;
    return *instance;
}

void Director::setView(Size points) {
    windowSize_ = points;
    hasView_ = true;
}

void Director::start(std::unique_ptr<Application> application) {
    application_ = std::move(application);
    if (!application_->launched()) {
        end();
    }
}

void Director::tickInBackground() {
    if (application_ && inBackground_) {
        application_->tick();
    }
}

bool Director::hasWorkInBackground() const {
    return application_ && inBackground_ && application_->hasWorkInBackground();
}

void Director::enterBackground() {
    // Only a real change is passed on, so a repeated call does not tell the application twice.
    if (!std::exchange(inBackground_, true) && application_) {
        application_->enteredBackground();
    }
}

void Director::enterForeground() {
    if (std::exchange(inBackground_, false) && application_) {
        application_->enteredForeground();
    }
}

void Director::replaceScene(Scene* scene) {
    retireTopScene();
    pushScene(scene);
}

void Director::pushScene(Scene* scene) {
    stack_.emplace_back(scene);
}

void Director::popScene() {
    retireTopScene();
    if (stack_.empty()) {
        end();
    }
}

void Director::retireTopScene() {
    if (!stack_.empty()) {
        retired_.push_back(std::move(stack_.back()));
        stack_.pop_back();
    }
}

void Director::shutDown() {
    while (!stack_.empty()) {
        retireTopScene();
    }
    picture_.reset(windowSize_);
    // With the stack empty, this exits the running scene, cleans up the retired ones and enters
    // none.
    switchScene();
    drainAutoreleasePool();
}

void Director::frame(float dt) {
    if (application_) {
        application_->tick();
    }
    if (!paused_) {
        ActionRunner::get().tick(dt);
        Scheduler::get().tick(dt);
    }
    redraw();
}

void Director::redraw() {
    picture_.reset(windowSize_);
    switchScene();
    if (running_) {
        running_->visit(picture_, {});
    }
    drainAutoreleasePool();
}

void Director::switchScene() {
    // A scene covered by a push exits but is not cleaned up, so its actions and timers remain for
    // when it enters again.
    if (running_ && (stack_.empty() || running_ != stack_.back().get())) {
        running_->exit();
        running_ = nullptr;
    }
    if (!retired_.empty()) {
        // The list is taken out first, so a scene retired during cleanUp goes into a fresh one and
        // does not disturb the loop.
        for (const Ref<Scene>& scene : std::exchange(retired_, {})) {
            scene->cleanUp();
        }
        // Their callbacks may hold the last references to parts of those scenes.
        ActionRunner::get().sweep();
        Scheduler::get().sweep();
    }
    if (!running_ && !stack_.empty()) {
        // Set before enter, so that runningScene() already answers the new scene in its own
        // callbacks.
        running_ = stack_.back();
        running_->enter();
        running_->endTransition();
    }
}

}  // namespace engine
