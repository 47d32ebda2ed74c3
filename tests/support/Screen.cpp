/*
 * Finds things on the screen by walking the running scene's tree in the order in which it is
 * drawn. Searches by picture, text or font narrow that list to the nodes in sight, and where one
 * node is wanted the last match wins, being frontmost. Being in sight is judged from the node
 * itself and the window, not from what may lie over it.
 */
#include "support/Screen.h"

#include <algorithm>
#include <ostream>

#include "engine/scene/Director.h"
#include "engine/ui/BitmapLabel.h"

using namespace engine;

namespace screen {
namespace {

// Children with a negative z are drawn before their parent and the others after it: z values of
// -1, 0 and 2 give -1, the parent, 0, 2. The first loop stops at the first z that is not negative,
// so this relies on children sorted by z.
void collect(Node& node, std::vector<Node*>& found) {
    auto child = node.children().begin();
    for (; child != node.children().end() && (*child)->z() < 0; ++child) {
        collect(**child, found);
    }
    found.push_back(&node);
    for (; child != node.children().end(); ++child) {
        collect(**child, found);
    }
}

template <class T, class Matches>
std::vector<T*> seen(Matches matches) {
    std::vector<T*> found = all<T>();
    // The match is tested first, so bounds are worked out only for nodes that fit.
    std::erase_if(found, [&](T* node) { return !matches(*node) || !isSeen(*node); });
    return found;
}

template <class T>
T* frontmost(const std::vector<T*>& found) {
    return found.empty() ? nullptr : found.back();
}

template <class T>
std::vector<std::string> textsOf(const std::vector<T*>& labels) {
    std::vector<std::string> found;
    for (const T* label : labels) {
        found.push_back(label->text());
    }
    return found;
}

}  // namespace

std::vector<Node*> nodes() {
    std::vector<Node*> found;
    // Without a running scene the list stays empty, and searches find nothing.
    if (Scene* scene = Director::get().runningScene()) {
        collect(*scene, found);
    }
    return found;
}

std::size_t drawnAt(const Node* node) {
    const std::vector<Node*> drawn = nodes();
    // A node that is not in the scene gets the length of the list, which is beyond every real
    // index.
    return static_cast<std::size_t>(std::ranges::find(drawn, node) - drawn.begin());
}

Node* childAt(const Node& parent, Vec2 place) {
    for (const Ref<Node>& child : parent.children()) {
        // The place is in the parent's coordinates, and the small tolerance absorbs float
        // rounding. The first child that fits wins.
        if ((child->position() - place).length() < 0.01F) {
            return child.get();
        }
    }
    return nullptr;
}

bool isSeen(const Node& node) {
    const Rect bounds = boundsOf(node);
    const Size window = Director::get().windowSize();
    // The comparisons are strict, so a box that only touches the edge, such as one starting at x =
    // 480 in a window 480 wide, is out of sight. The opacity is the node's own.
    return node.isShown() && node.opacity() > 0 && bounds.x < window.width && bounds.y < window.height &&
           bounds.x + bounds.width > 0 && bounds.y + bounds.height > 0;
}

Rect boundsOf(const Node& node) {
    return node.toWorld().apply(node.contentBox());
}

Vec2 centreOf(const Node& node) {
    return node.worldPoint(node.size().centre());
}

std::vector<Sprite*> sprites(std::string_view picture) {
    return seen<Sprite>([&](const Sprite& sprite) { return sprite.picture() == picture; });
}

Sprite* sprite(std::string_view picture) {
    return frontmost(sprites(picture));
}

bool shows(std::string_view picture) {
    return sprite(picture) != nullptr;
}

Label* label(std::string_view text) {
    return frontmost(seen<Label>([&](const Label& label) { return label.text() == text; }));
}

bool reads(std::string_view text) {
    return label(text) != nullptr;
}

std::vector<std::string> texts() {
    // Labels with nothing written on them are left out.
    return textsOf(seen<Label>([](const Label& label) { return !label.text().empty(); }));
}

std::vector<std::string> textsIn(std::string_view fontFile) {
    return textsOf(seen<BitmapLabel>([&](const BitmapLabel& label) { return label.fontFile() == fontFile; }));
}

}  // namespace screen

// GoogleTest finds PrintTo through the argument's namespace, so it has to be in engine to shape
// failure messages.
void engine::PrintTo(Vec2 point, std::ostream* stream) {
    *stream << '(' << point.x << ", " << point.y << ')';
}

// The unary plus promotes a byte-sized channel to int, so that 65 is printed as a number and not
// as the letter A.
void engine::PrintTo(Color color, std::ostream* stream) {
    *stream << "rgba(" << +color.r << ", " << +color.g << ", " << +color.b << ", " << +color.a << ')';
}
