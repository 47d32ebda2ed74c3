#pragma once

#include "engine/scene/Layer.h"

namespace engine {

// The root of what the director shows.
class Scene final : public Layer {
public:
    Scene() = default;
    explicit Scene(Node* content) { addChild(content); }
};

}  // namespace engine
