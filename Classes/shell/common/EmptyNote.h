#pragma once

#include <string_view>

#include "foundation/widgets/SystemLabel.h"

// Says, in the middle of a panel's background, that its list has nothing in it. Hidden at first.
inline engine::Node* addEmptyNote(engine::Node& back, std::string_view text) {
    constexpr engine::Color kSlate{96, 110, 130};
    engine::Node* note = back.addChild(systemLabel(text, 13, kSlate), {132, 150}, 2);
    note->setVisible(false);
    return note;
}
