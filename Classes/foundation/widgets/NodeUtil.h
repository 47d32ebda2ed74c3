#pragma once

#include <string>

namespace engine {
class Node;
class Sprite;
}  // namespace engine

namespace RV {

// Null when no loaded atlas has a frame of that name.
engine::Sprite* spriteWithSpriteFrameName(const std::string& name);

// The device's language, such as "en".
std::string getLocalCode();

// Of the node, if there is one, and of every descendant.
void setAllVisible(engine::Node* node, bool visible);

}  // namespace RV
