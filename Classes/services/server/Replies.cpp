#include "services/server/Replies.h"

#include <cmath>
#include <limits>

#include "services/server/Kestrand.h"

bool isOk(const JsonBox::Object& reply) {
    return reply["state"].getString() == "ok";
}

std::optional<int> positiveWholeNumber(const JsonBox::Value& value) {
    if (!value.isNumeric()) {
        return std::nullopt;
    }
    const double number = value.getDouble();
    if (number < 1 || number > std::numeric_limits<int>::max() || number != std::trunc(number)) {
        return std::nullopt;
    }
    return static_cast<int>(number);
}

std::optional<int> positiveSeconds(const JsonBox::Value& value) {
    if (!value.isNumeric()) {
        return std::nullopt;
    }
    const double number = value.getDouble();
    if (!(number >= 1 && number < double{std::numeric_limits<int>::max()} + 1)) {
        return std::nullopt;
    }
    return static_cast<int>(number);
}

void writeLog(const std::string& category, const std::string& log) {
    kestrand->command("writelog", {{"category", category}, {"log", log}});
}
