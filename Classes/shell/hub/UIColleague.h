#pragma once

#include "engine/core/Object.h"

class UIMediator;

// A panel of the hub. The hub is its parent and outlives it.
class UIColleague {
public:
    virtual ~UIColleague() = default;

    void setMediator(UIMediator* mediator) { mediator_ = mediator; }

protected:
    UIMediator& hub() const { return *mediator_; }
    // Saves them, and shows as many as the header has room for.
    void giveHearts(int count) const;

private:
    UIMediator* mediator_ = nullptr;
};

// Makes the panel T, which builds itself in a public init(), where the hub is already known.
template <class T>
T* makePanel(UIMediator* mediator) {
    T* panel = engine::create<T>();
    panel->setMediator(mediator);
    panel->init();
    return panel;
}

// Gives the panel T its factory.
template <class T>
class HubPanel : public UIColleague {
public:
    static T* node(UIMediator* mediator) { return makePanel<T>(mediator); }

private:
    HubPanel() = default;
    friend T;
};
