#pragma once

class EngineTest;

// Finds the way to the main menu from any screen, by touch and keyboard as a player would, and tries its start button.
// Answers whether that opened the game selection.
[[nodiscard]] bool findWayHome(EngineTest& test);
