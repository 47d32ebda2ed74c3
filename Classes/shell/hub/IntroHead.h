#pragma once

#include "engine/scene/Layer.h"
#include "json/JsonBox.h"
#include "shell/hub/Blockers.h"
#include "shell/hub/UIColleague.h"

namespace engine {
class Label;
class ProgressBar;
}  // namespace engine
class HeartRow;

// The bar across the top of the hub: rubies, gold, hearts and level. It also keeps the game's clock in step with the
// server's, and answers the back key.
class IntroHead final : public engine::Layer, public HubPanel<IntroHead> {
public:
    IntroHead();
    ~IntroHead() override;

    void init();

    void setGold(int gold);
    void setRuby(int rubies);
    // The bar fills from empty.
    void refreshEXP();
    void emptyExpBar();

    int getHeartSize() const;
    void addHeartSprite();
    // Call it before the stored number is lowered.
    void removeHeartAnimation();

    // The hub's entry waits for this one.
    void syncTimeWithInc();
    // Behind a blocker, for the device's clock may have been changed while the player was away.
    void syncTime();
    // As if the server had just given that time.
    void syncTime(unsigned serverTime);

private:
    void addButtons();
    void RUBYPLUS();
    void COINPLUS();
    void HEARTPLUS();
    // Sets the two labels, and gives the percentage for the bar.
    float showLevel();

    void askForTime(const JsonBox::Object& param = {});
    void finishSyncTime(const JsonBox::Object& reply);
    void RETRY();
    void timeChecker();

    void backKeyPressed() override;
    void checkBackKey(float dt);

    engine::Label* rubyLabel_ = nullptr;
    engine::Label* goldLabel_ = nullptr;
    engine::Label* levelLabel_ = nullptr;
    engine::Label* expLabel_ = nullptr;
    engine::ProgressBar* expBar_ = nullptr;
    HeartRow* hearts_ = nullptr;

    Blockers blockers_;
    bool synced_ = false;
    bool countLoadStep_ = false;  // Until any synchronisation has succeeded.
    bool offeringRetry_ = false;

    engine::Node* backHint_ = nullptr;  // Shown while a second press would quit.
    float sinceBackPress_ = 0;
};
