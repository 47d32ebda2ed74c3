/*
 * Makes text fields, and opens or closes one by whether it covers the touch.
 */
#include "shell/common/InputField.h"

#include "foundation/widgets/SystemLabel.h"

using namespace engine;

TextField* addInputField(Node& parent, Vec2 place, Size box) {
    const TextStyle style{.font = defaultFont, .size = 18, .box = box, .align = TextAlign::Left};
    // The z order of 999 puts the field above siblings with a lower one.
    auto* field = parent.addChild(create<TextField>("<input here>", style), place, 999);
    field->setAnchor({0, 0.5F});
    return field;
}

void openOrClose(TextField& field, const Touch& touch) {
    if (field.covers(touch.location)) {
        field.open();
    } else {
        field.close();
    }
}
