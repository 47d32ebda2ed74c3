/*
 * Makes hidden labels under a parent node and hands each out once, oldest first and made visible;
 * one handed out leaves the queue for good.
 */
#include "events/basketball/LabelTTFFactory.h"

#include "foundation/widgets/SystemLabel.h"

using namespace engine;

void LabelTTFFactory::reserve(Node& parent, int z, int count, int length, float size) {
    for (int index = 0; index < count; ++index) {
        labels_.emplace_back(parent.addChild(systemLabel(std::string(length, 'a'), size), z))->setVisible(false);
    }
}

Label* LabelTTFFactory::getLabelTTF() {
    if (labels_.empty()) {
        return nullptr;
    }
    Label* label = labels_.front();
    labels_.pop_front();
    label->setVisible(true);
    return label;
}
