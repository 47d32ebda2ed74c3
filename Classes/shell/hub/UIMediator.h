#pragma once

#include <string>

#include "shell/navigation/HubEntry.h"

// All that a panel may ask of the hub. Panels never reach each other.
class UIMediator {
public:
    virtual ~UIMediator() = default;

    // Changes of panel.
    virtual void showFacebookRank() = 0;
    virtual void showBackToFacebook() = 0;
    virtual void showCountryRank() = 0;
    virtual void showFacebookPost() = 0;
    virtual void showRank() = 0;
    virtual void showRankWithMenu() = 0;
    virtual void showGameSelect() = 0;
    virtual void showGameOver() = 0;
    virtual void showRubyShop() = 0;
    virtual void showGoldShop() = 0;
    virtual void showHeartShop() = 0;
    virtual void showArcheryShop() = 0;
    virtual void showHurdleShop() = 0;
    virtual void showBasketShop() = 0;
    virtual void showClayShop() = 0;
    virtual void showGiftCode() = 0;
    virtual void showMoreApps() = 0;
    virtual void showLegendaryRecord(const std::string& gameCode) = 0;

    // The end of a round.
    virtual void sendFacebookScore() = 0;
    virtual void showFailedGameOver(const std::string& message) = 0;
    virtual void showJudgeOnGameOver(const std::string& judge, int rank, int score, int best, int weeklyBest) = 0;
    virtual void showLevelUp() = 0;
    virtual void showExp2() = 0;

    // The header.
    virtual void setGold(int gold) = 0;
    virtual void setRuby(int rubies) = 0;
    virtual void refreshEXP() = 0;
    virtual int getHeartSize() const = 0;
    virtual void addHeartSprite() = 0;
    // On the game server's clock.
    virtual int getCurrentTime_s() const = 0;

    virtual void showAlert(const std::string& message) = 0;
    virtual void showTornavelMark(bool on) = 0;
    virtual void setFacebookLeftTime(int seconds) = 0;
    // One more of the answers that the hub's entry waits for has come.
    virtual void incLoadCount() = 0;
    virtual INIT_MODE getInitMode() const = 0;
};
