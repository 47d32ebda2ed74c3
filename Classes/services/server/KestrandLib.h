#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "json/JsonBox.h"

// The text forms of what goes to the game server and comes back.
namespace KestrandLib {

// The search goes on from the start of each replacement, which therefore must not contain the searched text.
void replaceString(std::string& text, std::string_view searched, std::string_view replacement);

std::string JsonObjectToString(const JsonBox::Object& object);
// Empty when the text is not a JSON object.
JsonBox::Object StringToJsonObject(std::string_view text);

std::string getLocalCode();

// Encrypts the text and writes it in Base64.
std::string seal(std::string_view key, std::string_view plainText);
// Nothing when the body is not a sealed JSON object followed by "#".
std::optional<JsonBox::Object> openReply(std::string_view key, std::string_view body);

std::string KDCreateToken(std::string_view auID, std::string_view udid, std::string_view flag,
                          std::string_view language, std::string_view nick, std::string_view email,
                          std::string_view platform, std::string_view creationTime, std::string_view key,
                          std::string_view deviceInfo);

}  // namespace KestrandLib
