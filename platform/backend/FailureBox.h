#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace backend {

// Shows the line in a window of its own, with or without the game's, until the player closes it. Returns at once where
// no window can open, as with no display. It needs nothing of the display but a place to draw: no fonts of its own, no
// other process.
void showFailure(const std::string& title, const std::string& line);

// The same with buttons of these labels, from the left, the first being the one that loses nothing. Answers the one
// that the player chose: Return, Escape and closing the box choose the first, so that the keys that a player presses by
// habit never choose another. Nothing where no window can open.
std::optional<std::size_t> askInABox(const std::string& title, const std::string& line,
                                     const std::vector<std::string>& buttons);

}  // namespace backend
