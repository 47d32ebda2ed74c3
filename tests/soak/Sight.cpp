/*
 * Looks at the running scene afresh on each call and reduces it to what a player could act on:
 * pressable buttons, the pictures on them, an alert, and the class in view. The button pointers
 * belong to the scene, so they should be used before another frame can change it.
 */
#include "soak/Sight.h"

#include <cstdlib>
#include <memory>

#include <cxxabi.h>

#include "engine/scene/Director.h"
#include "shell/hub/AVIntro.h"
#include "support/Screen.h"

using namespace engine;

namespace sight {
namespace {

std::string classOf(const Node& node) {
    // The demangler allocates its result with malloc, so free has to release it.
    const std::unique_ptr<char, decltype(&std::free)> name(
        abi::__cxa_demangle(typeid(node).name(), nullptr, nullptr, nullptr), std::free);
    const std::string whole = name.get();
    // Drops template arguments; without a '<', find gives npos and the whole name stays.
    return whole.substr(0, whole.find('<'));
}

}  // namespace

std::vector<MenuItem*> buttons() {
    std::vector<MenuItem*> found = screen::all<MenuItem>();
    std::erase_if(found, [](const MenuItem* button) {
        return !button->isEnabled() || !button->isShown() || !Rect{0, 0, 480, 320}.contains(screen::centreOf(*button));
    });
    return found;
}

std::string faceOf(const MenuItem& button) {
    for (const Ref<Node>& child : button.children()) {
        if (const auto* face = dynamic_cast<const Sprite*>(child.get())) {
            return std::string(face->picture());
        }
    }
    return {};
}

bool showsAlert() {
    return screen::shows("alert.png");
}

std::string screenName() {
    const auto& layers = Director::get().runningScene()->children();
    // The flag picker has a backdrop behind it.
    const Node* content = layers[classOf(*layers[0]) == "engine::ColorLayer" ? 1 : 0].get();
    const auto* hub = dynamic_cast<const AVIntro*>(content);
    return classOf(hub && hub->currentPanel() ? *hub->currentPanel() : *content);
}

}  // namespace sight
