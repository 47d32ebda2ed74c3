#pragma once

#include <optional>
#include <string>

#include "json/JsonBox.h"

// Anything else is a failure, whether the server or the client says so.
bool isOk(const JsonBox::Object& reply);

// A week of the server's: a whole number from 1 up that fits an int. Nothing when it is missing, text, a fraction or
// out of range, which would otherwise read as 0 or as a limit.
std::optional<int> positiveWholeNumber(const JsonBox::Value& value);

// A time of the server's in seconds: a number from 1 up that fits an int, without its fraction. Nothing when it is
// missing, text or out of range.
std::optional<int> positiveSeconds(const JsonBox::Value& value);

// Reports something that the player did. Nobody hears the reply.
void writeLog(const std::string& category, const std::string& log);
