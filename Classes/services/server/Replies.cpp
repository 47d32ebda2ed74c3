/*
 * Reads the state and the numbers of a server's reply, checking a number's type and range before
 * it becomes an int, and sends log lines to the server.
 */
#include "services/server/Replies.h"

#include <limits>

#include "services/server/Kestrand.h"

bool isOk(const JsonBox::Object& reply) {
    return reply["state"].getString() == "ok";
}

std::optional<int> positiveSeconds(const JsonBox::Value& value) {
    if (!value.isNumeric()) {
        return std::nullopt;
    }
    const double number = value.getDouble();
    // Not a number is out of range too.
    const bool inRange = number >= 1 && number < double{std::numeric_limits<int>::max()} + 1;
    if (!inRange) {
        return std::nullopt;
    }
    // The cast drops the fraction: 90.7 gives 90, and 2147483647.5 passes the range check and
    // gives 2147483647.
    return static_cast<int>(number);
}

std::optional<int> positiveWholeNumber(const JsonBox::Value& value) {
    const std::optional<int> number = positiveSeconds(value);
    // For 2.5 the truncated 2 differs from the value, so the answer is nothing.
    return number && *number == value.getDouble() ? number : std::nullopt;
}

void writeLog(const std::string& category, const std::string& log) {
    kestrand->command("writelog", {{"category", category}, {"log", log}});
}
