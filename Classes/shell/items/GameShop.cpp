/*
 * Builds the item shop from one table of slots and keeps the selection, toggles, check marks and
 * prices in step. A press runs the slot's handler, which shows the description and passes the
 * item's key to toggled(); that applies the item limit, ends the sale and refreshes the prices.
 * initMenu() must run before any of this, as it creates the nodes the other methods write to.
 * Choosing costs nothing until charge() is called.
 */
#include "shell/items/GameShop.h"

#include <algorithm>

#include "engine/ui/BitmapLabel.h"
#include "foundation/sound/RVSoundEngine.h"
#include "foundation/text/RVLog.h"
#include "foundation/text/RV_Util.h"
#include "foundation/widgets/PriorityMenu.h"
#include "foundation/widgets/RVModalAlert.h"
#include "foundation/widgets/SystemLabel.h"
#include "services/java/ML.h"
#include "services/server/Replies.h"
#include "shell/hub/UIMediator.h"
#include "shell/state/GameSystem.h"
#include "shell/state/Purse.h"

using namespace engine;

namespace {

constexpr int kMostItems = 3;
// Ahead of the items, so that a touch on a lock never reaches the item under it.
constexpr int kLockPriority = Menu::kTouchPriority - 1;

}  // namespace

// One row of the shop. The key is the item's name in the selection, the price table and buttons_
// alike.
struct GameShop::Slot {
    const char* key;
    const char* picture;  // Null where the event supplies it.
    int price;
    int levelLimit;
    Vec2 place;
    Vec2 checkPlace;
    void (GameShop::*handler)();
    // What the log says when the item is selected, and when it is put back.
    const char* onNote;
    const char* offNote;
};

// The button callbacks keep references to these rows, which works because the table is static and
// outlives every shop.
const std::array<GameShop::Slot, 5> GameShop::kSlots{{
    {item::kTime, "item_time1.png", 1600, 25, {211, 203}, {231, 225}, &GameShop::TIME, "onTime", "offTime"},
    {item::kShield, "item_shield1.png", 1000, 10, {132, 203}, {152, 225}, &GameShop::SHIELD, "onShield", "offShield"},
    {item::kExp, "item_exp1.png", 400, 1, {53, 203}, {73, 225}, &GameShop::EXP, "onExp", "offExp"},
    {item::kFirst, nullptr, 700, 5, {92, 126}, {112, 147}, &GameShop::GAMEITEM1, "onItem1", "offItem1"},
    {item::kSecond, nullptr, 1300, 20, {172, 126}, {192, 147}, &GameShop::GAMEITEM2, "onItem2", "offItem2"},
}};

std::map<std::string, int> GameShop::priceTable() {
    std::map<std::string, int> prices;
    for (const Slot& slot : kSlots) {
        prices[slot.key] = slot.price;
    }
    return prices;
}

// An item that was put back stays in the selection as false and adds nothing. A key that is not in
// kSlots would make at() throw.
int GameShop::getTotalPrice() const {
    const std::map<std::string, int> prices = priceTable();
    int total = 0;
    for (const auto& [key, selected] : selection_) {
        total += selected ? prices.at(key) : 0;
    }
    return total;
}

int GameShop::priceToPay() const {
    // For time and shield the full price is 1600 + 1000 = 2600, and the sale price 2600 * 0.7 =
    // 1820. The cast drops any fraction.
    return saleOn_ ? static_cast<int>(static_cast<float>(getTotalPrice()) * SALERATE) : getTotalPrice();
}

void GameShop::charge() const {
    const int price = priceToPay();
    purse::addGold(-price);
    // An empty selection costs 0, and then there is neither a sound nor a log entry.
    if (price != 0) {
        playSound("usemoney.mp3");
        writeLog("useitem", getSelectedItems());
    }
}

void GameShop::initMenu(const Stock& stock) {
    stock_ = stock;
    back_ = addChild(create<Sprite>("itemshop_back.png"));
    auto* locks = back_->addChild(PriorityMenu::menuWithItems(kLockPriority, {}), 2);
    auto* items = back_->addChild(create<Menu>());
    for (const Slot& slot : kSlots) {
        addItem(slot, *items, *locks);
    }
    // Only the shop of the event in the play state can repeat its last round. This has to follow
    // the loop, since selecting needs the buttons, and precede the refresh, which shows the
    // resulting sale.
    if (playInfo->gameCode == stock.gameCode) {
        preselectLastRound();
    }
    // The labels must exist before refreshPriceTable() writes to them.
    addPriceArea();
    refreshPriceTable();
    description_ = back_->addChild(systemLabel("", 14), {130, 66}, 4);
}

void GameShop::addItem(const Slot& slot, Node& items, Node& locks) {
    // The three common items get item2 here too, but it goes unread because their slots have a
    // picture of their own.
    const EventItem& eventItem = std::string_view(slot.key) == item::kFirst ? stock_.item1 : stock_.item2;
    const auto face = [&] { return create<ImageMenuItem>(slot.picture ? slot.picture : eventItem.picture, nullptr); };

    Button& button = buttons_[slot.key];
    // Both faces look the same, so the check mark is what shows the state; the toggle's index only
    // records it. Each face is a separate node.
    button.toggle =
        create<ToggleMenuItem>(std::vector<MenuItem*>{face(), face()}, [this, &slot] { (this->*slot.handler)(); });
    items.addChild(button.toggle, slot.place, 2);
    button.check = back_->addChild(create<Sprite>("item_check.png"), slot.checkPlace, 2);
    button.check->setVisible(false);

    // The limit itself is enough: the shield, with limit 10, is locked at level 9 and open at
    // level 10.
    if (purse::level() < slot.levelLimit) {
        locks.addChild(create<ImageMenuItem>("item_lock.png", [this, &slot] { LEVELLIMIT(slot.levelLimit); }),
                       slot.place, 2);
    }
}

// Creates both price displays at once: the plain total, and a node that groups the sale pictures
// with the full and reduced prices. refreshPriceTable() then switches between them by visibility
// alone.
void GameShop::addPriceArea() {
    const auto addPrice = [](Node& parent, const char* font, Vec2 place, int z) {
        auto* label = parent.addChild(create<BitmapLabel>("0", font), place, z);
        label->setColor(kBlack);
        return label;
    };
    total_ = addPrice(*back_, "total_gold.fnt", {180, 24}, 2);

    sale_ = back_->addChild(create<Node>(), 3);
    sale_->addChild(create<Sprite>("itemshop_totalsale.png"), {135, 22}, 3);
    sale_->addChild(create<Sprite>("itemshop_sale.png"), {130, 32}, 5);
    fullPrice_ = addPrice(*sale_, "total_salegold.fnt", {135, 24}, 4);
    salePrice_ = addPrice(*sale_, "total_salegold.fnt", {201, 24}, 4);
}

// Calls setSelected() rather than toggled(), which would play a sound and end the sale. The sale
// starts only if at least one item was used.
void GameShop::preselectLastRound() {
    for (const Slot& slot : kSlots) {
        if (playInfo->uses(slot.key)) {
            setSelected(slot.key, true);
            saleOn_ = true;
        }
    }
}

void GameShop::refreshPriceTable() {
    sale_->setVisible(saleOn_);
    total_->setVisible(!saleOn_);
    total_->setText(std::to_string(getTotalPrice()));
    fullPrice_->setText(total_->text());
    salePrice_->setText(std::to_string(priceToPay()));
}

// Sets the toggle's index as well, because a preselected item was never touched. The key must
// belong to a slot, as the result of the search is dereferenced unchecked.
void GameShop::setSelected(const std::string& key, bool selected) {
    selection_[key] = selected;
    buttons_.at(key).toggle->setIndex(selected ? 1 : 0);
    buttons_.at(key).check->setVisible(selected);
    const Slot& slot = *std::ranges::find(kSlots, key, &Slot::key);
    RV::RVLog("%", selected ? slot.onNote : slot.offNote);
}

void GameShop::toggled(const std::string& key) {
    playSound("select.mp3");
    ToggleMenuItem& toggle = *buttons_.at(key).toggle;
    // The toggle has already moved when its handler runs, so index 1 means that the player wants
    // the item.
    const bool wanted = toggle.index() == 1;
    // The selection does not hold the new item yet, so three already chosen means this would be
    // the fourth. It is turned back before saleOn_ changes, and a refused item therefore leaves a
    // running sale alone.
    if (wanted && std::ranges::count(selection_, true, &ItemSelection::value_type::second) >= kMostItems) {
        toggle.setIndex(0);
        showMessage(ML::key("Item Number <= 3"), "ok");
        return;
    }
    saleOn_ = false;
    setSelected(key, wanted);
    refreshPriceTable();
}

// Like the other handlers, describes the item first, so the text appears even when the item is put
// back or refused.
void GameShop::TIME() {
    describe(ML::key("time"));
    toggled(item::kTime);
}

void GameShop::SHIELD() {
    describe(ML::key("shield"));
    toggled(item::kShield);
}

void GameShop::EXP() {
    describe(ML::key("exp"));
    toggled(item::kExp);
}

void GameShop::GAMEITEM1() {
    describe(getItem1Desc());
    toggled(item::kFirst);
}

void GameShop::GAMEITEM2() {
    describe(getItem2Desc());
    toggled(item::kSecond);
}

// Goes through the hub, so it needs a mediator to have been set.
void GameShop::LEVELLIMIT(int levelLimit) const {
    hub().showAlert(RV_Util::stringWithFormat("Level limit is %d.", levelLimit));
}

void GameShop::describe(const std::string& text) {
    description_->setText(text);
}

std::string GameShop::getItem1Desc() const {
    return ML::key(stock_.item1.descriptionKey);
}

std::string GameShop::getItem2Desc() const {
    return ML::key(stock_.item2.descriptionKey);
}
