#pragma once

#include <map>
#include <string>

#include "engine/scene/Node.h"
#include "json/JsonBox.h"

// The touch blockers, each with a spinner, that stand while commands are awaited. A command names its blocker in the
// parameter "callback", which comes back with the reply.
class Blockers final {
public:
    struct Look {
        engine::Color dimming;
        engine::Vec2 spinnerPlace;
    };

    explicit Blockers(const Look& look) : look_(look) {}

    // Gives the text for "callback".
    std::string putUp(engine::Node& parent);
    // Both do nothing for a command that had no blocker.
    void hideSpinner(const JsonBox::Object& reply);
    void takeDown(const JsonBox::Object& reply);

private:
    struct Blocker {
        engine::Ref<engine::Node> cover;
        engine::Ref<engine::Node> spinner;
    };

    int tagOf(const JsonBox::Object& reply) const;

    Look look_;
    std::map<int, Blocker> standing_;
    int lastTag_ = 0;
};
