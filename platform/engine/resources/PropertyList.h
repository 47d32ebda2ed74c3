#pragma once

#include <string>

#include "json/JsonBox.h"

namespace engine {

// The top dictionary of an XML property list among the assets. A missing or broken file is logged and reads as null.
JsonBox::Value readPropertyList(const std::string& file);

// A number of a property list; `fallback` for anything else.
float numberOf(const JsonBox::Value& value, float fallback = 0);

}  // namespace engine
