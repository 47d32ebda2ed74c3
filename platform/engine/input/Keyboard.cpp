/*
 * Calls the back key's handlers in the order they were added; adding one again moves it to the
 * end.
 */
#include "engine/input/Keyboard.h"

#include <algorithm>

#include "engine/core/Immortal.h"

namespace engine {

Keyboard& Keyboard::get() {
    static Immortal<Keyboard> instance;
    return *instance;
}

void Keyboard::addBackKeyHandler(BackKeyHandler& handler) {
    removeBackKeyHandler(handler);
    backKeyHandlers_.push_back(&handler);
}

void Keyboard::removeBackKeyHandler(BackKeyHandler& handler) {
    std::erase(backKeyHandlers_, &handler);
}

void Keyboard::pressBackKey() {
    // Walks a copy because a handler may add or remove others; the check skips those removed
    // during this press.
    for (BackKeyHandler* handler : std::vector(backKeyHandlers_)) {
        if (std::ranges::count(backKeyHandlers_, handler) > 0) {
            handler->backKeyPressed();
        }
    }
}

}  // namespace engine
