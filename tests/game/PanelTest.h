#pragma once

#include <string>

#include "game/GameTest.h"

// For the hub's shops, friends and promotions: the ways to them, and the amounts that they change.
class PanelTest : public GameTest {
public:
    // In the order of their buttons in the header.
    enum class Shop { Ruby, Gold, Heart };

    static constexpr const char* kMyId = "sample4";

    static JsonBox::Value user(const std::string& id, const std::string& name);
    static JsonBox::Value friendScore(const std::string& id, const std::string& name, const JsonBox::Value& score);

    // Each waits until the panel has slid in.
    void open(const std::string& buttonPicture);
    void openShop(Shop shop);
    void openGiftCode();
    void openFriends();
    // From the friends panel.
    void logIn(const JsonBox::Array& friends, const std::string& name = "Me");

    // Checks that an alert says this, and closes it.
    void dismiss(const std::string& message, const std::string& button = "OK");

    // Each checks the header and the save file.
    static void expectGold(int gold);
    static void expectRubies(int rubies);
    static void expectHearts(int hearts);
};
