#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/Node.h"

namespace engine {

// A button of a Menu, anchored at its centre.
class MenuItem : public Node {
public:
    using Handler = std::function<void()>;

    bool isEnabled() const { return enabled_; }
    void setEnabled(bool enabled);

    // Whether a finger at that point of the screen is on the item.
    virtual bool isHitAt(Vec2 world) const { return covers(world); }
    // A finger has come onto the item, or has left or been lifted from it.
    virtual void select();
    virtual void unselect();
    bool isSelected() const { return selected_; }
    // A finger was lifted on the item. Does nothing while it is disabled.
    virtual void activate();

protected:
    explicit MenuItem(Handler handler);

    virtual void showState() = 0;

private:
    Handler handler_;
    bool enabled_ = true;
    bool selected_ = false;
};

// Shows one of three faces, and has the size of the normal one, which also stands in for a face that is null.
class SpriteMenuItem : public MenuItem {
public:
    SpriteMenuItem(Node* normal, Node* pressed, Node* disabled, Handler handler);

private:
    void showState() final;

    Node* normal_;
    Node* pressed_;
    Node* disabled_;
};

class ImageMenuItem final : public SpriteMenuItem {
public:
    // The same picture in every state.
    ImageMenuItem(const std::string& file, Handler handler);
    // An empty name is no face.
    ImageMenuItem(const std::string& normal, const std::string& pressed, const std::string& disabled, Handler handler);
};

// Shows one of its choices, and moves on to the next before it calls its handler.
class ToggleMenuItem final : public MenuItem {
public:
    ToggleMenuItem(std::vector<MenuItem*> choices, Handler handler);

    int index() const { return index_; }
    void setIndex(int index);

    void activate() override;

private:
    void showState() override;

    std::vector<MenuItem*> choices_;
    int index_ = 0;
};

}  // namespace engine
