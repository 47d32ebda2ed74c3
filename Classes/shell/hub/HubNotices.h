#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/scene/Node.h"
#include "json/JsonBox.h"
#include "services/download/PictureDownloader.h"

class UIMediator;

// What the server has to tell a player at start-up: an advertisement, and news of an update. Each counts one of the
// hub's load steps, however it turns out. The advertisement's picture is awaited as long as its transfer may take,
// decoding included, and one that comes later is left out. It is a child of the hub.
class HubNotices final : public engine::Node {
public:
    explicit HubNotices(UIMediator& hub);
    ~HubNotices() override;

    void request();

private:
    void finishGetHouseAd(const JsonBox::Object& reply);
    void imageDown();
    void stopAwaitingAd();
    void finishGetUpdate(const JsonBox::Object& reply);
    void demandUpdate();
    void UPDATE_OK();

    UIMediator& hub_;
    PictureDownloader downloader_;
    std::string storeId_;
    std::string adId_;
    // On the device's steady clock, while the picture is awaited.
    std::optional<std::int64_t> adDeadlineMicroseconds_;
};
