/*
 * Keeps the enabled and selected state of menu items and shows it through showState(), which each
 * kind of item overrides. A sprite item shows one of up to three faces; a toggle item shows one of
 * several whole items and passes its own state down to it. Activation runs the handler only while
 * the item is enabled.
 */
#include "engine/ui/MenuItem.h"

#include "engine/scene/Sprite.h"

namespace engine {
namespace {

// Null for an empty name, which makes SpriteMenuItem fall back on the normal face.
Sprite* face(const std::string& file) {
    return file.empty() ? nullptr : create<Sprite>(file);
}

}  // namespace

// A virtual call from here would not reach the derived showState(), so the derived constructors
// call it once their faces are set.
MenuItem::MenuItem(Handler handler) : handler_(std::move(handler)) {
    setAnchor({0.5F, 0.5F});
}

void MenuItem::setEnabled(bool enabled) {
    enabled_ = enabled;
    showState();
}

void MenuItem::select() {
    selected_ = true;
    showState();
}

void MenuItem::unselect() {
    selected_ = false;
    showState();
}

void MenuItem::activate() {
    if (enabled_ && handler_) {
        handler_();
    }
}

SpriteMenuItem::SpriteMenuItem(Node* normal, Node* pressed, Node* disabled, Handler handler)
    : MenuItem(std::move(handler)),
      normal_(normal),
      pressed_(pressed ? pressed : normal),
      disabled_(disabled ? disabled : normal) {
    setSize(normal->size());
    // Goes over the arguments and not the members, where a missing face is replaced by the normal
    // one, which would then be added twice.
    for (Node* face : {normal, pressed, disabled}) {
        if (face) {
            face->setAnchor({0, 0});
            addChild(face);
        }
    }
    showState();
}

void SpriteMenuItem::showState() {
    const Node* enabledFace = isSelected() ? pressed_ : normal_;
    for (Node* face : {normal_, pressed_, disabled_}) {
        // Compares pointers, so a normal face that stands in for another gets the same answer each
        // time it comes up.
        face->setVisible(face == (isEnabled() ? enabledFace : disabled_));
    }
}

ImageMenuItem::ImageMenuItem(const std::string& file, Handler handler)
    : ImageMenuItem(file, "", "", std::move(handler)) {}

ImageMenuItem::ImageMenuItem(const std::string& normal, const std::string& pressed, const std::string& disabled,
                             Handler handler)
    : SpriteMenuItem(create<Sprite>(normal), face(pressed), face(disabled), std::move(handler)) {}

ToggleMenuItem::ToggleMenuItem(std::vector<MenuItem*> choices, Handler handler)
    : MenuItem(std::move(handler)), choices_(std::move(choices)) {
    for (MenuItem* choice : choices_) {
        addChild(choice, choice->size().centre());
    }
    setIndex(0);
}

void ToggleMenuItem::setIndex(int index) {
    // at() throws for an index out of range, before index_ changes; an empty list of choices
    // therefore fails in the constructor.
    setSize(choices_.at(index)->size());
    index_ = index;
    showState();
}

void ToggleMenuItem::activate() {
    if (isEnabled()) {
        // Steps before the handler runs, so the handler finds the new choice in place. With three
        // choices, index 2 wraps to 0.
        setIndex((index_ + 1) % static_cast<int>(choices_.size()));
    }
    MenuItem::activate();
}

void ToggleMenuItem::showState() {
    for (MenuItem* choice : choices_) {
        choice->setVisible(choice == choices_[index_]);
        // All the choices take the toggle's state, hidden ones too, so the next one shown already
        // has the right look.
        choice->setEnabled(isEnabled());
        if (isSelected()) {
            choice->select();
        } else {
            choice->unselect();
        }
    }
}

}  // namespace engine
