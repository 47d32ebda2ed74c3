/*
 * Buys gold, hearts, rubies and the free play by tapping the shops' pictures, then checks the
 * balances, the save and the logs of the server. Gold and hearts are paid for at the tap. Rubies
 * take two steps: the tap makes a buyItem call with a key, and the balance moves when an answer
 * with that key names a product. The tests keep their own running balance beside the game's, so an
 * error shows at the purchase that made it.
 */
#include <climits>

#include "fixture/PanelTest.h"
#include "shell/navigation/HubEntry.h"

using namespace engine;
using testing::ElementsAre;

class CurrencyShops : public PanelTest {
protected:
    // The balances go into the save before the hub opens, so that the hub and the shop start out
    // from them.
    void openWith(Shop shop, int rubies, int gold, int hearts = 5) {
        saveData->setKeyValue(savekey::kRuby, rubies);
        saveData->setKeyValue(savekey::kGold, gold);
        saveData->setKeyValue(savekey::kHearts, hearts);
        openHub();
        openShop(shop);
    }

    // Gives the key that the store's report has to carry.
    int orderRubies(int pack) {
        tapPicture("shop_ruby" + std::to_string(pack) + ".png");
        // Read straight after the tap, since a further order would become the last call and hide
        // this key.
        return java().lastCall("buyItem").key();
    }
};

TEST_F(CurrencyShops, TurnRubiesIntoGoldDownToTheLastOne) {
    // 200 + 90 + 40 + 25 + 10 = 365, so buying the five packs once ends at exactly zero.
    int rubies = 365;
    int gold = 7;
    openWith(Shop::Gold, rubies, gold);
    screenshot("shop-gold");
    // Prices are in rubies and one ruby buys 1000 gold: pack 5 takes 365 to 165 and lifts 7 to
    // 200,007.
    for (const auto& [pack, price] : {std::pair{5, 200}, {4, 90}, {3, 40}, {2, 25}, {1, 10}}) {
        tapPicture("shop_gold" + std::to_string(pack) + ".png");
        expectRubies(rubies -= price);
        expectGold(gold += price * 1000);
        dismiss("COMPLETE!");
    }

    tapPicture("shop_gold1.png");
    dismiss(english("require_ruby"));
    expectRubies(0);
    expectGold(365'007);

    open("shop_gold6.png");
    EXPECT_TRUE(screen::shows("moreapps_back.png"));
    // The refused tap on pack 1 leaves no entry; the sixth offer, which sells nothing, leaves a
    // line of text.
    EXPECT_THAT(server().logged("buygold"),
                ElementsAre("200000", "90000", "40000", "25000", "10000", "모어앱으로 갔음ㅋㅋ"));
}

TEST_F(CurrencyShops, TurnGoldIntoHeartsOfWhichTheHeaderShowsFive) {
    struct Case {
        int pack, price, hearts;
    };
    // The five prices add up to 37,000, which leaves no gold for the refusals below, and the
    // hearts to 81.
    int gold = 37'000;
    int hearts = 0;
    openWith(Shop::Heart, 0, gold, hearts);
    screenshot("shop-heart");
    for (const Case& c : {Case{2, 2000, 3}, {4, 10'000, 20}, {3, 4000, 7}, {5, 20'000, 50}, {1, 1000, 1}}) {
        tapPicture("shop_heart" + std::to_string(c.pack) + ".png");
        expectGold(gold -= c.price);
        expectHearts(hearts += c.hearts);
        dismiss("COMPLETE!");
    }

    // The sixth offer is the free play. It too costs gold, so an empty purse gets the same refusal
    // as for a pack, and the day's free play stays unsold.
    for (const char* offer : {"shop_heart1.png", "shop_heart6.png"}) {
        tapPicture(offer);
        dismiss(english("require_coin"));
    }
    expectGold(0);
    expectHearts(81);
    EXPECT_EQ(storedInt(savekey::kFreeToday, 0), 0);
    EXPECT_EQ(audio().timesPlayed("usemoney.mp3"), 5);
    EXPECT_THAT(server().logged("buyheart"), ElementsAre("하트 3개 삼 ㅋㅋ", "하트 20개 삼 ㅋㅋ", "하트 7개 삼 ㅋㅋ",
                                                         "하트 50개 삼 ㅋㅋ", "하트 1개 삼 ㅋㅋ"));

    open("main_exit.png");
    EXPECT_FALSE(screen::shows("shop_heartback.png"));
}

TEST_F(CurrencyShops, SellTheFreePlayOnceADayOnTheServersClock) {
    server().setClockAhead(5000);
    // Enough for two free plays at 10,000, so the second refusal below can't come from a lack of
    // gold.
    openWith(Shop::Heart, 0, 20'000);
    tapPicture("shop_heart6.png");
    // A time taken from the device's own clock would be 5000 seconds off; the tolerance of 1
    // allows for a second passing meanwhile.
    EXPECT_NEAR(storedInt(savekey::kFreeTodayTime), static_cast<double>(clock().wallSeconds() + 5000), 1);
    EXPECT_EQ(storedInt(savekey::kFreeToday), 1);
    dismiss("COMPLETE!");

    tapPicture("shop_heart6.png");
    dismiss("Already Buying");
    expectGold(10'000);
    EXPECT_THAT(server().logged("buyheart"), ElementsAre("오늘 하트 무료"));
}

TEST_F(CurrencyShops, NeverOverflowABalance) {
    // Pack 1 would pass the limit by 9,999 gold. It also takes 10 rubies, after which the 200 of
    // pier5 would still pass it by 189. Each sum has to stop at INT_MAX, not wrap to a negative
    // balance.
    openWith(Shop::Gold, INT_MAX - 1, INT_MAX - 1, INT_MAX - 1);
    tapPicture("shop_gold1.png");
    dismiss("COMPLETE!");
    expectGold(INT_MAX);

    openShop(Shop::Ruby);
    java().answerPurchase(orderRubies(5), "pier5");
    expectRubies(INT_MAX);

    openShop(Shop::Heart);
    tapPicture("shop_heart5.png");
    expectHearts(INT_MAX);
}

TEST_F(CurrencyShops, ShowOnlyThePricesThatTheStoreGivesAsText) {
    // pier2 is a number and pier3 is absent; both have to leave an empty label, which keeps the
    // other prices in their places.
    java().returns("getPrice", R"({"pier1": "$0.99", "pier2": 1.99, "pier4": "₩ 5,500", "pier5": "Rp 1.490.000,00"})");
    openWith(Shop::Ruby, 5, 0);
    screenshot("shop-ruby");
    std::vector<std::string> prices;
    for (const Ref<Node>& child : screen::sprite("shop_rubyback.png")->children()) {
        if (const auto* label = dynamic_cast<const Label*>(child.get())) {
            prices.push_back(label->text());
        }
    }
    EXPECT_THAT(prices, ElementsAre("$0.99", "", "", "₩ 5,500", "Rp 1.490.000,00"));
}

TEST_F(CurrencyShops, CreditTheProductThatTheStoreReportsOnce) {
    struct Case {
        int pack;
        const char* reported;
        int rubies;
    };
    int rubies = 5;
    std::vector<std::string> reports;
    openWith(Shop::Ruby, rubies, 0);
    screenshot("shop-ruby-no-prices");
    // What is credited follows the product reported, not the pack tapped: pack 1 answered with
    // pier6 brings 750 rubies, while an empty or unknown product brings none.
    for (const Case& c : {Case{1, "pier1", 10},
                          {2, "pier2", 25},
                          {3, "pier3", 40},
                          {4, "pier4", 90},
                          {5, "pier5", 200},
                          {1, "pier6", 750},
                          {1, "", 0},
                          {1, "pier7", 0}}) {
        const int key = orderRubies(c.pack);
        EXPECT_EQ(java().lastCall("buyItem").text(0), "pier" + std::to_string(c.pack));
        expectRubies(rubies);
        java().answerPurchase(key, c.reported, c.pack);
        // The same key answered again must add nothing: after the first case the balance is 5 + 10
        // = 15, not 25.
        java().answerPurchase(key, c.reported, c.pack);
        expectRubies(rubies += c.rubies);
        reports.emplace_back(c.reported);
        step();
    }
    EXPECT_EQ(server().logged("inapp"), reports);
}

TEST_F(CurrencyShops, CreditAPurchaseThatIsReportedAfterTheShopIsGone) {
    openWith(Shop::Ruby, 5, 0);
    // All three orders are open at once, so each key is kept and must still be good after later
    // orders and changes of screen.
    const int underThePicker = orderRubies(1);
    const int duringARound = orderRubies(2);
    const int inTheNextHub = orderRubies(3);

    open("main_option.png");
    tapPicture("se.png");
    java().answerPurchase(underThePicker, "pier1");
    tapPicture("br.png");
    expectRubies(15);

    enterRound(gamecode::kClay);
    java().answerPurchase(duringARound, "pier2");
    java().answerPurchase(duringARound, "pier2");
    // Read from the save during the round: 15 + 25 = 40, with the repeated answer ignored.
    EXPECT_EQ(storedInt(savekey::kRuby), 40);

    enterHubAfterRound();
    awaitGameOver();
    java().answerPurchase(inTheNextHub, "pier3");
    expectRubies(80);
}
