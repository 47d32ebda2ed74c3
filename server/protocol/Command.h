/*
 * Holds one game command: its action name and JSON parameters.
 */
#pragma once

#include <string>

#include "json/JsonBox.h"

namespace server {

struct Command {
    std::string action;
    JsonBox::Object param;
};

}  // namespace server
