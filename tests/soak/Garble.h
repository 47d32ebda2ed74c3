#pragma once

#include <string>

#include "json/JsonBox.h"
#include "soak/Dice.h"

// Cuts the text short, changes a byte of it or puts something else in its place.
std::string garbleText(std::string text, Dice& dice);
// Replaces one value, at any depth, with one of the wrong size or type.
JsonBox::Value garbleValue(const JsonBox::Value& value, Dice& dice);
