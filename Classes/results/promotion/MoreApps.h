/*
 * Declares the panel with what it must remember between its server calls: the apps by row, the
 * link that waits for the player's answer and the icon downloads. The node pointers are null until
 * init has run.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/scene/Layer.h"
#include "json/JsonBox.h"
#include "services/download/PictureDownloader.h"
#include "shell/hub/UIColleague.h"

// Lists our other apps, opens their store pages, and pays out the gold that trying them has earned.
class MoreApps final : public engine::ColorLayer, public HubPanel<MoreApps> {
public:
    MoreApps();
    ~MoreApps() override;

    void init();

private:
    struct App {
        std::string store;
        std::string id;
    };

    void finishGetCPIList(const JsonBox::Object& reply);
    void addRow(std::size_t row, const JsonBox::Value& entry);
    void fallBack();
    void imageDown();

    void otherApp(std::size_t row);
    void finishAddCpiEvent(const JsonBox::Object& reply);
    void STORE_OK();
    void REWARD();
    void finishRequest(const JsonBox::Object& reply);
    void CLOSE() const;

    // Indexed by row, in the order in which the rows are drawn.
    std::vector<App> apps_;
    // Taken from an accepted visit report, and opened by STORE_OK.
    std::string pendingStoreLink_;
    PictureDownloader icons_;

    engine::Node* back_ = nullptr;
    engine::Node* menu_ = nullptr;
    engine::Node* rewardButton_ = nullptr;
    // Gone once the icons are done or the list has failed, and not to be used after that.
    engine::Node* spinner_ = nullptr;
};
