#pragma once

#include <string>

#include "engine/scene/Sprite.h"
#include "foundation/widgets/VBTableView.h"
#include "json/JsonBox.h"

// What the friends' ranking and the request box have in common.
namespace friendlist {

// Both go on the panel's background. The spinner is hidden.
VBTableView* addList(engine::Node& back, VBTableView::DataSource rows);
engine::Sprite* addSpinner(engine::Node& back);

VBTableViewCell* makeRow(const std::string& background);
engine::Sprite* pictureOf(const JsonBox::Value& user);

// A row has one button at most. A drag that starts on it scrolls the list and does not press it.
void addButton(VBTableViewCell& row, const std::string& picture, int tag, engine::Vec2 place,
               std::function<void()> handler);
void removeButton(const VBTableViewCell& row, int tag);

// Whether the social network's answer reports no error. One that cannot be read is a failure.
bool succeeded(const JsonBox::Value& answer);

}  // namespace friendlist
