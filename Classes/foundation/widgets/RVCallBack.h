#pragma once

#include <functional>
#include <utility>

#include "engine/scene/Node.h"

// What a button of a dialog does: calls back, then closes the dialog, which is this node's parent.
class RVCallBack final : public engine::Node {
public:
    // Adds the node to the layer. It keeps the target alive, so that the selector never reaches a dead object.
    static RVCallBack* callBackWithOption(engine::Node& layer, engine::Object* target, std::function<void()> selector);

    RVCallBack(engine::Object* target, std::function<void()> selector);

    void Execute();

    engine::Object* getselectorTarget() const { return selectorTarget_.get(); }
    void setselectorTarget(engine::Object* target) { selectorTarget_ = target; }
    const std::function<void()>& getselector() const { return selector_; }
    void setselector(std::function<void()> selector) { selector_ = std::move(selector); }

private:
    engine::Ref<engine::Object> selectorTarget_;
    std::function<void()> selector_;
};
