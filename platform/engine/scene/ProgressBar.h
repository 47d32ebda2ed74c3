#pragma once

#include <cstdint>
#include <string>

#include "engine/scene/Sprite.h"

namespace engine {

// Shows a share of its picture, from one end. It starts empty.
class ProgressBar final : public Sprite {
public:
    enum class Fill : std::uint8_t { FromLeft, FromRight };

    explicit ProgressBar(const std::string& file, Fill fill = Fill::FromLeft);

    float percentage() const { return percentage_; }
    // Held within 0 to 100; a non-number counts as 0.
    void setPercentage(float percentage);

private:
    void draw(DrawList& list, const Affine& toScreen) override;

    Fill fill_;
    float percentage_ = 0;
};

}  // namespace engine
