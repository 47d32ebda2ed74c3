#pragma once

#include <array>
#include <map>
#include <string>

#include "engine/scene/Sprite.h"
#include "shell/hub/UIColleague.h"
#include "shell/state/GameCodes.h"

namespace engine {
class Label;
class ToggleMenuItem;
}  // namespace engine

// The panel where up to three items are chosen for a round. Playing an event again with the items of its last round
// is on sale, until the selection is changed.
class GameShop : public engine::Sprite, public UIColleague {
public:
    static constexpr float SALERATE = 0.7F;

    struct EventItem {
        const char* picture;
        const char* descriptionKey;
    };

    // What sets one event's shop apart.
    struct Stock {
        const char* gameCode;
        EventItem item1;
        EventItem item2;
    };

    static std::map<std::string, int> priceTable();

    const char* gameCode() const { return stock_.gameCode; }
    const ItemSelection& selection() const { return selection_; }
    std::string getSelectedItems() const { return listItems(selection_); }
    bool saleOn() const { return saleOn_; }
    // Before any sale.
    int getTotalPrice() const;
    int priceToPay() const;
    // Takes the price from the player's gold, and tells the server what was bought.
    void charge() const;

protected:
    void initMenu(const Stock& stock);

private:
    struct Slot;
    struct Button {
        engine::ToggleMenuItem* toggle = nullptr;
        engine::Sprite* check = nullptr;
    };

    static const std::array<Slot, 5> kSlots;

    void addItem(const Slot& slot, engine::Node& items, engine::Node& locks);
    void addPriceArea();
    void preselectLastRound();
    void refreshPriceTable();
    void setSelected(const std::string& key, bool selected);
    void toggled(const std::string& key);

    void TIME();
    void SHIELD();
    void EXP();
    void GAMEITEM1();
    void GAMEITEM2();
    void LEVELLIMIT(int levelLimit) const;
    void describe(const std::string& text);
    std::string getItem1Desc() const;
    std::string getItem2Desc() const;

    Stock stock_{};
    ItemSelection selection_;
    bool saleOn_ = false;

    engine::Sprite* back_ = nullptr;
    std::map<std::string, Button> buttons_;
    engine::Label* description_ = nullptr;
    engine::Label* total_ = nullptr;
    engine::Node* sale_ = nullptr;  // All that shows only during the sale.
    engine::Label* fullPrice_ = nullptr;
    engine::Label* salePrice_ = nullptr;
};
