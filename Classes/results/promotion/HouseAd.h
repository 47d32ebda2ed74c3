#pragma once

#include <string>

#include "json/JsonBox.h"
#include "shell/common/CoverLayer.h"

// An advertisement for another of our apps, over the hub. Touching its picture opens that app's store page.
class HouseAd final : public CoverLayer {
public:
    static HouseAd* node() { return engine::create<HouseAd>(); }

    HouseAd();
    ~HouseAd() override;

    // The most that the screen leaves a picture. Only the game's thread may ask.
    static engine::Size room();
    // The scale at which a picture of this size is shown in that room: one unless the picture is larger.
    static float scaleFor(engine::Size picture, engine::Size room = HouseAd::room());

    // A visit is reported to the server first, unless the ad id is empty.
    void setAd(engine::Node* normal, engine::Node* pressed, const std::string& storeLink, const std::string& adId);

private:
    void APP();
    void CLOSE();
    void finishAddCpiEvent(const JsonBox::Object& reply);
    void openStore();

    engine::Node* menu_;
    std::string storeLink_;
    std::string adId_;
};
