#pragma once

#include <string>
#include <string_view>

#include "engine/scene/Node.h"

namespace engine {

// A text, white unless given a colour. It is laid out again only when it changes, so it may be set every frame.
class Label : public Node {
public:
    const std::string& text() const { return text_; }

    void setText(std::string_view text) {
        if (text != text_) {
            text_ = text;
            layOut();
        }
    }

protected:
    explicit Label(std::string_view text) : text_(text) {}

    virtual void layOut() = 0;

private:
    std::string text_;
};

}  // namespace engine
