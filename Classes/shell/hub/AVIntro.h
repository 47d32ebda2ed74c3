#pragma once

#include <optional>
#include <string>

#include "engine/scene/Layer.h"
#include "json/JsonBox.h"
#include "shell/hub/HubMenu.h"
#include "shell/hub/PanelSlot.h"
#include "shell/hub/UIMediator.h"

class ArcheryShop;
class BasketShop;
class ClayShop;
class CountryRank;
class FacebookPost;
class FacebookRank;
class GameOver;
class GameSelect;
class GameShop;
class GiftCode;
class GoldShop;
class HeartShop;
class HubNotices;
class HurdleShop;
class IntroHead;
class Legendary;
class MoreApps;
class MyMedal;
class MyScore;
class Option;
class RoundStart;
class RubyShop;

// The hub, where the game starts and every round ends. It shows the title until the answers that it needs have come,
// and then the main menu or the round's result. AVIntro.cpp has that entry, AVIntroPanels.cpp the way from panel to
// panel, and AVIntroResults.cpp what follows a round.
class AVIntro final : public engine::Layer, public UIMediator {
public:
    static AVIntro* node(INIT_MODE mode) { return engine::create<AVIntro>(mode); }

    explicit AVIntro(INIT_MODE mode);
    ~AVIntro() override;

    bool loadDone() const { return loadDone_; }
    // Null until the first one comes in.
    engine::Node* currentPanel() const { return slot_.current(); }

    void showFacebookRank() override;
    void showBackToFacebook() override { showFacebookRank(); }
    void showCountryRank() override;
    void showFacebookPost() override;
    void showRank() override;
    void showRankWithMenu() override;
    void showGameSelect() override;
    void showGameOver() override;
    void showRubyShop() override;
    void showGoldShop() override;
    void showHeartShop() override;
    void showArcheryShop() override;
    void showHurdleShop() override;
    void showBasketShop() override;
    void showClayShop() override;
    void showGiftCode() override;
    void showMoreApps() override;
    void showLegendaryRecord(const std::string& gameCode) override;
    void showOption();

    void sendFacebookScore() override;
    void showFailedGameOver(const std::string& message) override;
    void showJudgeOnGameOver(const std::string& judge, int rank, int score, int best, int weeklyBest) override;
    void showLevelUp() override;
    void showExp2() override;

    void setGold(int gold) override;
    void setRuby(int rubies) override;
    void refreshEXP() override;
    int getHeartSize() const override;
    void addHeartSprite() override;
    int getCurrentTime_s() const override;

    void showAlert(const std::string& message) override;
    void showTornavelMark(bool on) override {
        if (menu_) {
            menu_->showTornavelMark(on);
        }
    }
    void setFacebookLeftTime(int seconds) override;

    void incLoadCount() override;
    INIT_MODE getInitMode() const override { return initMode_; }

private:
    static bool isOnFacebook();

    void onEntered() override;
    void onExited() override;

    void buildScene();
    void sendEntryRequests();
    void finishGetWeek(const JsonBox::Object& reply);

    void START();
    void HOME();
    void OPTION();
    void MOREAPPS();
    void RESTART();

    // Complains when the typed name is not valid. No panel changes until it is.
    bool checkName();
    // Sends the panel in view away, if the name allows it.
    bool checkBeforeMoving();
    template <class Panel>
    Panel& buildOnce(Panel*& panel, engine::Vec2 waitingPlace);
    template <class Panel>
    bool showPanel(Panel*& panel, engine::Vec2 waitingPlace);
    template <class Shop>
    void showCurrencyShop(Shop*& shop);
    void showItemShop(const std::string& gameCode);
    void hideGames();
    // Null when the panel in view is another.
    GameShop* itemShopInView() const;

    void GAMEOVERRETRY();
    void finishFacebookSendScore(const JsonBox::Value& answer);
    void goReview();

    INIT_MODE initMode_;
    bool requestsSent_ = false;
    int loadCount_ = 0;
    bool loadDone_ = false;

    PanelSlot slot_{*this};
    std::optional<HubMenu> menu_;
    RoundStart* roundStart_ = nullptr;
    HubNotices* notices_ = nullptr;  // Only at start-up.

    IntroHead* header_ = nullptr;
    GameOver* gameOver_ = nullptr;
    CountryRank* countryRank_ = nullptr;
    FacebookRank* facebookRank_ = nullptr;
    FacebookPost* facebookPost_ = nullptr;
    Option* option_ = nullptr;
    MyScore* myScore_ = nullptr;

    // Null until first shown.
    MyMedal* myMedal_ = nullptr;
    GameSelect* gameSelect_ = nullptr;
    Legendary* legendary_ = nullptr;
    GiftCode* giftCode_ = nullptr;
    MoreApps* moreApps_ = nullptr;
    RubyShop* rubyShop_ = nullptr;
    GoldShop* goldShop_ = nullptr;
    HeartShop* heartShop_ = nullptr;
    ArcheryShop* archeryShop_ = nullptr;
    HurdleShop* hurdleShop_ = nullptr;
    BasketShop* basketShop_ = nullptr;
    ClayShop* clayShop_ = nullptr;
};
