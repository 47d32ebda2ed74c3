#pragma once

#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Sprite.h"
#include "engine/ui/Label.h"

// What a player can see of the running scene: nodes that are shown, not transparent, and at least partly in the window.
namespace screen {

// Every node of the running scene, seen or not, back to front.
std::vector<engine::Node*> nodes();
// Its place among them, from the back; past the last for a node that is not in the scene.
std::size_t drawnAt(const engine::Node* node);
bool isSeen(const engine::Node& node);
engine::Rect boundsOf(const engine::Node& node);
engine::Vec2 centreOf(const engine::Node& node);
// The child of that node placed there, or null.
engine::Node* childAt(const engine::Node& parent, engine::Vec2 place);

// By file or atlas frame, back to front.
std::vector<engine::Sprite*> sprites(std::string_view picture);
// The frontmost of them, or null.
engine::Sprite* sprite(std::string_view picture);
bool shows(std::string_view picture);

// The frontmost label with that text, or null.
engine::Label* label(std::string_view text);
bool reads(std::string_view text);
// All texts, or those in one bitmap font, back to front.
std::vector<std::string> texts();
std::vector<std::string> textsIn(std::string_view fontFile);

// The nodes of a class, seen or not.
template <class T>
std::vector<T*> all() {
    std::vector<T*> found;
    for (engine::Node* node : nodes()) {
        if (auto* match = dynamic_cast<T*>(node)) {
            found.push_back(match);
        }
    }
    return found;
}

// The frontmost of them, or null.
template <class T>
T* find() {
    const std::vector<T*> found = all<T>();
    return found.empty() ? nullptr : found.back();
}

}  // namespace screen

namespace engine {

void PrintTo(Vec2 point, std::ostream* stream);
void PrintTo(Color color, std::ostream* stream);

}  // namespace engine
