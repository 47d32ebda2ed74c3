#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Object.h"
#include "engine/scene/Node.h"

// Every button closes its alert, after running its callback if it has one.
struct AlertButton {
    AlertButton(std::string label, engine::Object* owner = nullptr, std::function<void()> action = {})
        : text(std::move(label)), target(owner), callback(std::move(action)) {}

    template <class T, class Base>
    AlertButton(std::string label, T* owner, void (Base::*action)()) : text(std::move(label)), target(owner) {
        if (owner && action) {
            callback = [owner, action] { (owner->*action)(); };
        }
    }

    std::string text;
    // Kept alive while the alert is open.
    engine::Object* target;
    std::function<void()> callback;
};

// Puts a dialog over the running scene and over older alerts. Nothing but its buttons closes it, but it goes with its
// scene. Answers the dialog, or null when there is no scene to show it on.
engine::Node* RVModalAlert(std::string_view title, std::string_view message, const std::vector<AlertButton>& buttons);

// Whether the message has room in an alert, above its buttons, with no word wider than a line.
bool fitsInAnAlert(std::string_view message);

// An alert with no title and one button.
void showMessage(std::string_view message, std::string buttonText = "OK");
