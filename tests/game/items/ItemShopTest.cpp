/*
 * Drives the item shop through taps and reads the result back from the screen, the stored gold and
 * the server's log. Each test puts the player's experience, and where needed the last round's
 * items, in place before the shop opens, then ticks items and compares the totals.
 */
#include "fixture/GameTest.h"

using testing::ElementsAre;
using testing::IsEmpty;

class ItemShop : public GameTest {
protected:
    void openShopAtLevel(int level, const char* gameCode) {
        // Gives the experience at which a level begins: 0 for level 1, 50 for level 5, 1500 for
        // level 25. The division leaves no remainder, as one of two neighbouring numbers is even.
        saveData->setKeyValue(savekey::kExp, 5 * level * (level - 1) / 2);
        openHub();
        chooseGame(gameCode);
    }

    static std::size_t checks() { return screen::sprites("item_check.png").size(); }
    // The ordinary and the sale total are told apart by their fonts alone, and an empty list means
    // that no such label is shown.
    static std::vector<std::string> total() { return screen::textsIn("total_gold.fnt"); }
    static std::vector<std::string> sale() { return screen::textsIn("total_salegold.fnt"); }
};

TEST_F(ItemShop, LocksAllButExperienceForANewPlayer) {
    openShopAtLevel(1, gamecode::kHurdles);
    screenshot("items-locked");
    EXPECT_EQ(screen::sprites("item_lock.png").size(), 4U);

    struct Case {
        const char* picture;
        const char* alert;
    };
    for (const Case& c :
         {Case{"item_highhurdle1.png", "Level limit is 5."}, Case{"item_shield1.png", "Level limit is 10."},
          Case{"item_wideview1.png", "Level limit is 20."}, Case{"item_time1.png", "Level limit is 25."}}) {
        tapPicture(c.picture);
        EXPECT_TRUE(screen::reads(c.alert));
        tapText("OK");
    }
    EXPECT_EQ(checks(), 0U);
    tapPicture("item_exp1.png");
    EXPECT_THAT(total(), ElementsAre("400"));
}

TEST_F(ItemShop, SellsAtMostThreeItemsAndChargesForThem) {
    openShopAtLevel(25, gamecode::kClay);
    for (const char* picture : {"item_time1.png", "item_shield1.png", "item_large1.png"}) {
        tapPicture(picture);
    }
    EXPECT_TRUE(screen::reads(english("expand")));
    screenshot("items-clay");
    tapPicture("item_bird1.png");
    EXPECT_TRUE(screen::reads(english("Item Number <= 3")));
    tapText("ok");
    // The refused fourth item has left the total as it was.
    EXPECT_THAT(total(), ElementsAre("3900"));

    tapPicture("item_time1.png");
    tapPicture("item_bird1.png");
    EXPECT_EQ(checks(), 3U);
    tapPicture("main_start.png");
    wait(0.2F);
    // At the prices the other tests show, time costs 1600. Without it 2300 remain of the 3900, and
    // the bird item brings them to 3000.
    EXPECT_EQ(storedInt(savekey::kGold), 5000 - 3000);
    EXPECT_THAT(server().logged("useitem"), ElementsAre("item1/item2/shield/"));
}

TEST_F(ItemShop, OffersTheLastRoundsItemsOnSaleUntilTheyAreChanged) {
    playInfo->gameCode = gamecode::kArchery;
    playInfo->usedItems = {{item::kExp, true}, {item::kTime, true}, {item::kShield, false}};
    openShopAtLevel(25, gamecode::kArchery);
    screenshot("items-sale");
    EXPECT_EQ(checks(), 2U);
    // The full price comes first, then the reduced one, 30 percent lower. The shield is marked
    // false and adds nothing.
    EXPECT_THAT(sale(), ElementsAre("2000", "1400"));
    EXPECT_THAT(total(), IsEmpty());

    tapPicture("item_exp1.png");
    EXPECT_THAT(total(), ElementsAre("1600"));
    // Ticking the same item again restores the selection but not the sale, so the full 2000 is
    // due.
    tapPicture("item_exp1.png");
    EXPECT_THAT(total(), ElementsAre("2000"));
    EXPECT_THAT(sale(), IsEmpty());
}

TEST_F(ItemShop, PreselectsNothingFromAnotherEvent) {
    playInfo->gameCode = gamecode::kArchery;
    // Experience is open even at level 1, so it is the other event and not a lock that keeps it
    // unticked.
    playInfo->usedItems = {{item::kExp, true}};
    openShopAtLevel(20, gamecode::kBasketball);
    screenshot("items-basketball");
    EXPECT_EQ(checks(), 0U);
    EXPECT_THAT(total(), ElementsAre("0"));
}
