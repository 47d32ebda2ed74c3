#pragma once

#include <set>
#include <string>

#include "engine/scene/Layer.h"
#include "json/JsonBox.h"
#include "shell/hub/UIColleague.h"

class VBTableView;
class VBTableViewCell;

// The request box: the hearts and invitations that friends have sent. Each is worth a heart when accepted.
class FacebookPost final : public engine::Layer, public HubPanel<FacebookPost> {
public:
    ~FacebookPost() override;

    void init();
    void loadRequest();

private:
    void BACK() const;
    void getRequestFinish(const JsonBox::Value& answer);
    void showRequests();
    VBTableViewCell* mailCell(int row);
    void GETHEART(const std::string& requestId);
    void removeRequestFinish(const JsonBox::Value& answer);

    JsonBox::Array requests_;
    // The requests whose acceptance awaits its answer, so that a second tap does not earn a second heart.
    std::set<std::string> accepting_;

    VBTableView* list_ = nullptr;
    engine::Node* spinner_ = nullptr;
    engine::Node* emptyNote_ = nullptr;
};
