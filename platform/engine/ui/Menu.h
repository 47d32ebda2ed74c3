#pragma once

#include <optional>

#include "engine/scene/Layer.h"
#include "engine/ui/MenuItem.h"

namespace engine {

// A layer of buttons, at (0, 0) unless moved. It follows one finger at a time, swallows only a touch that lands on a
// visible, enabled item, and takes none while it or an ancestor is hidden.
class Menu : public Layer {
public:
    static constexpr int kTouchPriority = -128;

    Menu();

    // Lays the items out in a row, centred on the menu's position.
    void alignHorizontally(float gap = 5);

    bool touchBegan(const Touch& touch) override;
    void touchMoved(const Touch& touch) override;
    void touchEnded(const Touch& touch) override;
    // Lets go of the selected item without activating it.
    void touchCancelled(const Touch& touch) override;

protected:
    TouchRule touchRule() const override { return TouchRule::swallowing(kTouchPriority); }
    void stoppedListening() override;

private:
    MenuItem* itemAt(Vec2 location) const;
    void selectItem(MenuItem* item);
    void letGo();

    Ref<MenuItem> selected_;
    std::optional<int> finger_;
};

}  // namespace engine
