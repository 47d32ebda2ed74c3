/*
 * Fills the name field from the store, and checks and stores what the player typed. storeName()
 * tests the length first and replaces forbidden characters afterwards.
 */
#include "shell/options/PlayerName.h"

#include <algorithm>

#include <utf8.h>

#include "foundation/save/NSDefault.h"
#include "foundation/widgets/RVModalAlert.h"
#include "services/java/ML.h"
#include "shell/common/InputField.h"

namespace {

constexpr int kLongestName = 8;
constexpr std::string_view kForbidden = R"("&'/;=?\|)";

// In UTF-16 units, as Java counts. A text that is not UTF-8 has no length.
int nameLength(const std::string& name) {
    int length = 0;
    try {
        for (auto next = name.begin(); next != name.end();) {
            // A character above 0xFFFF takes two units, so four such emoji already fill the limit
            // of 8.
            length += utf8::next(next, name.end()) > 0xFFFF ? 2 : 1;
        }
    } catch (const utf8::exception&) {
        // Malformed text counts as empty, which storeName() refuses.
        return 0;
    }
    return length;
}

}  // namespace

engine::TextField* addNameField(engine::Node& parent, engine::Vec2 place) {
    engine::TextField* field = addInputField(parent, place, {150, 40});
    field->setText(NSDefault::getUserName());
    return field;
}

bool storeName(std::string name) {
    if (const int length = nameLength(name); length == 0 || length > kLongestName) {
        return false;
    }
    const auto forbidden = [](char c) { return kForbidden.find(c) != std::string_view::npos; };
    // Replaces byte for byte, so the checked length still holds. The forbidden characters are
    // ASCII and never match part of a longer UTF-8 sequence.
    std::ranges::replace_if(name, forbidden, '_');
    NSDefault::setUserName(name);
    return true;
}

void alertNameLength() {
    showMessage(ML::key("nick_length"), "ok");
}
