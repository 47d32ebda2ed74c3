#pragma once

#include <string>

#include "engine/scene/Node.h"
#include "json/JsonBox.h"
#include "services/download/PictureDownloader.h"

class UIMediator;

// What the server has to tell a player at start-up: an advertisement, and news of an update. Each counts one of the
// hub's load steps, however it turns out. It is a child of the hub.
class HubNotices final : public engine::Node {
public:
    explicit HubNotices(UIMediator& hub);
    ~HubNotices() override;

    void request();

private:
    void finishGetHouseAd(const JsonBox::Object& reply);
    void imageDown();
    void finishGetUpdate(const JsonBox::Object& reply);
    void demandUpdate();
    void UPDATE_OK();

    UIMediator& hub_;
    PictureDownloader downloader_;
    std::string storeId_;
    std::string adId_;
};
