/*
 * Spoils texts and JSON values with the caller's dice, so that a seed repeats the same damage. A
 * value is spoiled along a single random path down its members and elements, and all beside that
 * path stays as it was.
 */
#include "soak/Garble.h"

#include <climits>

std::string garbleText(std::string text, Dice& dice) {
    // The test for emptiness also keeps index from dividing by zero below.
    if (text.empty() || dice.oneIn(4)) {
        return dice.pick<std::string>({"", "#", "<html>Sign in to this network</html>", "[[[", "start", "end"});
    }
    const std::size_t place = dice.index(text.size());
    if (dice.oneIn(3)) {
        text.resize(place);
    } else {
        text[place] = static_cast<char>(dice.between(' ', '~'));
    }
    return text;
}

JsonBox::Value garbleValue(const JsonBox::Value& value, Dice& dice) {
    // Nine times in ten the damage goes deeper into a filled object, and four in five into a
    // filled array. Otherwise the whole of it is replaced.
    if (JsonBox::Object members = value.getObject(); !members.empty() && !dice.oneIn(10)) {
        JsonBox::Value& member = std::next(members.begin(), static_cast<int>(dice.index(members.size())))->second;
        member = garbleValue(member, dice);
        return members;
    }
    if (JsonBox::Array elements = value.getArray(); !elements.empty() && !dice.oneIn(5)) {
        JsonBox::Value& element = elements[dice.index(elements.size())];
        element = garbleValue(element, dice);
        return elements;
    }
    return dice.pick<JsonBox::Value>({nullptr, true, 0, -1, -1'000'000, INT_MAX, INT_MIN, 1e300, "", "%s%n 한😀",
                                      std::string(500, 'W'), JsonBox::Array(40, value), JsonBox::Object{}});
}
