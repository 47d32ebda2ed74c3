#pragma once

#include <string>

#include "json/JsonBox.h"

// Anything else is a failure, whether the server or the client says so.
bool isOk(const JsonBox::Object& reply);

// Reports something that the player did. Nobody hears the reply.
void writeLog(const std::string& category, const std::string& log);
