#pragma once

#include <cstdint>
#include <deque>
#include <functional>

#include "engine/scene/Layer.h"
#include "foundation/widgets/VBTableViewCell.h"

// A clipped list that follows the finger, coasts after a flick and springs back from beyond its ends. Only the rows in
// or next to view exist. Its position is its centre.
class VBTableView final : public engine::ColorLayer {
public:
    // Makes a new cell for the row. All rows of a table are of one height.
    using DataSource = std::function<VBTableViewCell*(int row)>;
    using Cells = std::deque<engine::Ref<VBTableViewCell>>;

    VBTableView(float width, float height, DataSource dataSource);

    // Starts again at the top.
    void loadTable(int rows);
    void reset();
    // Down for a positive `dy`, by 10 points at most.
    void moveList(float dy);

    // Top first.
    const Cells& cells() const { return cells_; }
    // Null while the row is out of view.
    VBTableViewCell* cellOfRow(int row) const;

    bool touchBegan(const engine::Touch& touch) override;
    void touchMoved(const engine::Touch& touch) override;
    void touchEnded(const engine::Touch& touch) override;

private:
    engine::TouchRule touchRule() const override;
    std::optional<engine::Rect> clipRect() const override;

    VBTableViewCell* makeCell(int row) const;
    void recycleTop();
    void recycleBottom();

    bool showsFirstRow() const;
    // How far the first row hangs below the top edge; 0 while it is out of view.
    float topGap() const;
    // How far the last row floats above the bottom edge; 0 while it is out of view, or while the first row is in view.
    float bottomGap() const;

    void follow(float y);
    void flick(float y);

    void start(std::string_view animation, void (VBTableView::*frame)());
    void stop(std::string_view animation);
    void stopAnimations();
    void moveAnimation();
    void moveAnimationUp();
    void moveAnimationDown();

    DataSource dataSource_;
    Cells cells_;
    int rowCount_ = 0;

    // Heights are in the parent's coordinates.
    float lastY_ = 0;
    float startY_ = 0;
    std::int64_t startMicroseconds_ = 0;

    float velocity_ = 0;  // Points per frame; positive moves the rows up.
    bool animating_ = false;
};
