/*
 * Builds the list, spinner and rows that the friend panels share, and reads whether an answer
 * reports an error. A row is as wide as the list, and its button hangs in a menu under a fixed
 * tag, by which removeButton finds it again from the row alone.
 */
#include "results/friends/FriendList.h"

#include "foundation/widgets/RVMenu.h"
#include "services/facebook/FBConnector.h"
#include "shell/common/Layout.h"

using namespace engine;

namespace {

constexpr Size kListSize{245, 194};
constexpr float kRowHeight = 35;
constexpr int kPictureSide = 33;
constexpr int kMenuTag = 849031;

}  // namespace

namespace friendlist {

VBTableView* addList(Node& back, VBTableView::DataSource rows) {
    return back.addChild(create<VBTableView>(kListSize.width, kListSize.height, std::move(rows)), {139, 150}, 10);
}

Sprite* addSpinner(Node& back) {
    Sprite* spinner = playLooping(back, kSpinner, {134.5F, 150}, kFrontmost);
    spinner->setVisible(false);
    return spinner;
}

VBTableViewCell* makeRow(const std::string& background) {
    auto* row = create<VBTableViewCell>(0.0F, 0.0F, kListSize.width, kRowHeight);
    row->addChild(create<Sprite>(background))->setAnchor({0, 0});
    return row;
}

Sprite* pictureOf(const JsonBox::Value& user) {
    return FBConnector::get()->getProfileSprite(user["id"].getString(), kPictureSide, kPictureSide);
}

void addButton(VBTableViewCell& row, const std::string& picture, int tag, Vec2 place, std::function<void()> handler) {
    auto* menu = row.addChild(create<RVMenu>(), 1);
    menu->setTag(kMenuTag);
    menu->addChild(create<ImageMenuItem>(picture, std::move(handler)), place)->setTag(tag);
}

void removeButton(const VBTableViewCell& row, int tag) {
    const Node* menu = row.childWithTag(kMenuTag);
    // A row that never had a button has no menu, and a button already removed is not found; both
    // pass without effect.
    if (Node* button = menu ? menu->childWithTag(tag) : nullptr) {
        button->removeFromParent();
    }
}

bool succeeded(const JsonBox::Value& answer) {
    // A numeric error of 0 counts as none, while an error given as text or as an object is a
    // failure.
    const JsonBox::Value& error = answer["error"];
    return answer.isObject() && (error.isNull() || (error.isNumeric() && error.getInt() == 0));
}

}  // namespace friendlist
