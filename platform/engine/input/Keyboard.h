#pragma once

#include <string_view>
#include <vector>

namespace engine {

class BackKeyHandler {
public:
    virtual ~BackKeyHandler() = default;
    virtual void backKeyPressed() {}
};

class TextReceiver {
public:
    virtual ~TextReceiver() = default;

    virtual void insert(std::string_view text) = 0;
    // What an input method is still putting together, such as half a Hangul syllable. It replaces the last such text.
    virtual void compose(std::string_view text) = 0;
    virtual void backspace() = 0;
    virtual void close() = 0;
};

// Routes the back key, and typed text to the one field that is open.
class Keyboard final {
public:
    static Keyboard& get();

    void addBackKeyHandler(BackKeyHandler& handler);
    void removeBackKeyHandler(BackKeyHandler& handler);
    void pressBackKey();

    // Null while no field is open.
    TextReceiver* receiver() const { return receiver_; }
    void setReceiver(TextReceiver* receiver) { receiver_ = receiver; }

private:
    std::vector<BackKeyHandler*> backKeyHandlers_;
    TextReceiver* receiver_ = nullptr;
};

}  // namespace engine
