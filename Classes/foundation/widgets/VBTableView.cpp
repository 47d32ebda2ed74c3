/*
 * Shows a long list with few cells. loadTable stacks rows from the top until the view is filled,
 * and moveList shifts them in small steps, first letting each end drop a cell or fetch one from
 * the data source. A finger on the view drives moveList through follow; when it lifts or slides
 * off, scheduled animations take over: inertia, or a spring back to an end. The deque holds
 * consecutive rows, and the index of its first and last cells tells whether an end of the table is
 * reached. Touches and clipping go through the parent's coordinates, so the view must have a
 * parent by then.
 */
#include "foundation/widgets/VBTableView.h"

#include <algorithm>
#include <cmath>

#include "engine/device/Device.h"

using namespace engine;

namespace {

// Ahead of the menus in the cells, with which it shares its touches.
constexpr int kTouchPriority = -130;
constexpr int kCellZ = 2;
constexpr float kRowGap = 1;
// Less than a row, so that one cell at each end is all that a step can need.
constexpr float kMaxStep = 10;
// The gap at an end that makes the list spring back when the finger slides off the view.
constexpr float kSlideOffGap = 5;

// A flick is measured in points per so many microseconds, and only what exceeds the threshold moves the list.
constexpr float kFlickPeriod = 10'000;
constexpr float kFlickThreshold = 2;
constexpr double kFriction = 0.1;  // Points per frame, lost each frame.

constexpr std::string_view kInertia = "inertia";
constexpr std::string_view kTopSpring = "top spring";
constexpr std::string_view kBottomSpring = "bottom spring";

}  // namespace

VBTableView::VBTableView(float width, float height, DataSource dataSource) : dataSource_(std::move(dataSource)) {
    setSize({width, height});
    setPositionedByAnchor(true);
    setTouchEnabled(true);
}

void VBTableView::loadTable(int rows) {
    reset();
    rowCount_ = rows;
    float depth = 0;
    for (int row = 0; row < rows; ++row) {
        VBTableViewCell* cell = makeCell(row);
        // The depth is how far the cell's bottom lies below the view's top, in whole points. In a
        // view of 200 with rows of 34, the bottoms come at 35, 70 and so on to 210; the next, 245,
        // is more than 234, so that cell is not added.
        depth = std::trunc(depth + cell->size().height + kRowGap);
        if (depth > size().height + cell->size().height) {
            break;
        }
        cells_.emplace_back(addChild(cell, {0, size().height - depth}, kCellZ));
    }
}

// Leaves the table empty until the next loadTable. The cells must leave both the scene and the
// deque, as the deque holds references of its own.
void VBTableView::reset() {
    stopAnimations();
    rowCount_ = 0;
    removeAllChildren();
    cells_.clear();
}

void VBTableView::moveList(float dy) {
    recycleTop();
    recycleBottom();
    const Vec2 step{0, std::clamp(dy, -kMaxStep, kMaxStep)};
    for (const Ref<VBTableViewCell>& cell : cells_) {
        cell->setPosition(cell->position() - step);
    }
}

VBTableViewCell* VBTableView::cellOfRow(int row) const {
    const auto found = std::ranges::find(cells_, row, [](const auto& cell) { return cell->index; });
    return found == cells_.end() ? nullptr : found->get();
}

bool VBTableView::touchBegan(const Touch& touch) {
    if (cells_.empty()) {
        return true;
    }
    // boundingBox() is in the parent's coordinates, so the touch is brought there too. lastY_ will
    // follow the finger, while startY_ and the time stay put to measure a flick over the whole
    // touch.
    const Vec2 point = parent()->localPoint(touch.location);
    if (boundingBox().contains(point) && isVisible()) {
        lastY_ = startY_ = point.y;
        startMicroseconds_ = device().clock->steadyMicroseconds();
    }
    stopAnimations();
    return true;
}

void VBTableView::touchMoved(const Touch& touch) {
    if (cells_.empty() || !isVisible()) {
        return;
    }
    const Vec2 point = parent()->localPoint(touch.location);
    // Off the view the list no longer follows the finger. It springs back if a wide enough gap
    // shows at an end; otherwise sliding off counts as letting go, and may be a flick.
    if (boundingBox().contains(point)) {
        follow(point.y);
    } else if (topGap() > kSlideOffGap && !animating_) {
        start(kTopSpring, &VBTableView::moveAnimationUp);
    } else if (bottomGap() > kSlideOffGap && !animating_) {
        start(kBottomSpring, &VBTableView::moveAnimationDown);
    } else {
        flick(point.y);
    }
}

void VBTableView::touchEnded(const Touch& touch) {
    const Vec2 point = parent()->localPoint(touch.location);
    if (cells_.empty() || !isVisible() || !boundingBox().contains(point)) {
        return;
    }
    follow(point.y);
    // These may start together; each gives way when it finds nothing to do.
    if (showsFirstRow() && !animating_) {
        start(kTopSpring, &VBTableView::moveAnimationUp);
    }
    if (bottomGap() > kRowGap && !animating_) {
        start(kBottomSpring, &VBTableView::moveAnimationDown);
    }
    flick(point.y);
}

TouchRule VBTableView::touchRule() const {
    return TouchRule::sharing(kTouchPriority);
}

std::optional<Rect> VBTableView::clipRect() const {
    // position() is the centre, so taking off half the size gives the bottom-left corner.
    const Vec2 corner = parent()->worldPoint(position()) - size().centre();
    return Rect{corner.x, corner.y, size().width, size().height};
}

VBTableViewCell* VBTableView::makeCell(int row) const {
    VBTableViewCell* cell = dataSource_(row);
    // The data source must answer with a cell for any row below the row count, as the result is
    // used unchecked.
    cell->index = row;
    return cell;
}

void VBTableView::recycleTop() {
    if (cells_.empty()) {
        return;
    }
    const Ref<VBTableViewCell> first = cells_.front();
    const float y = first->position().y;
    const float height = first->size().height;
    // A cell is dropped once its bottom is above the view, and a row is added above once its top
    // is below the view's top edge. With a view of 200 and rows of 34, that is at y > 200 and y <
    // 166; the new row goes to y + 35. The table's last row is never dropped here, so the deque
    // does not run empty.
    if (y > size().height && first->index != rowCount_ - 1) {
        first->removeFromParent();
        cells_.pop_front();
    } else if (y < size().height - height && first->index != 0) {
        cells_.emplace_front(addChild(makeCell(first->index - 1), {0, y + height + kRowGap}, kCellZ));
    }
}

void VBTableView::recycleBottom() {
    if (cells_.empty()) {
        return;
    }
    const Ref<VBTableViewCell> last = cells_.back();
    const float y = last->position().y;
    const float height = last->size().height;
    // The same at the foot: a row is added when the last cell's bottom has risen above the edge,
    // and the cell is dropped when it lies wholly below. Row 0 is kept.
    if (y > 0 && last->index != rowCount_ - 1) {
        cells_.emplace_back(addChild(makeCell(last->index + 1), {0, y - height - kRowGap}, kCellZ));
    } else if (y < -height && last->index != 0) {
        last->removeFromParent();
        cells_.pop_back();
    }
}

bool VBTableView::showsFirstRow() const {
    // The only row of a table stays alive however far it is pushed out of view.
    return !cells_.empty() && cells_.front()->index == 0 && cells_.front()->position().y < size().height;
}

float VBTableView::topGap() const {
    // Negative while the first row is partly above the edge: in a view of 200 with a row of 34, y
    // = 150 gives 16 and y = 180 gives -14. moveAnimationDown relies on the sign.
    return showsFirstRow() ? size().height - cells_.front()->size().height - cells_.front()->position().y : 0;
}

float VBTableView::bottomGap() const {
    const bool endsWithLastRow = !cells_.empty() && cells_.back()->index == rowCount_ - 1;
    return endsWithLastRow && !showsFirstRow() ? cells_.back()->position().y : 0;
}

void VBTableView::follow(float y) {
    moveList(lastY_ - y);
    // Takes the finger's real place even where moveList cut the step: a jump of 25 moves the list
    // by 10.
    lastY_ = y;
}

void VBTableView::flick(float y) {
    const std::int64_t elapsed = device().clock->steadyMicroseconds() - startMicroseconds_;
    if (animating_ || elapsed <= 0) {
        return;
    }
    // The mean speed over the whole touch. A rise of 95 points in 100,000 microseconds gives 9.5,
    // cut to 9; less the threshold of 2, the list starts at 7 points per frame.
    const float speed = std::trunc((y - startY_) / static_cast<float>(elapsed) * kFlickPeriod);
    if (std::abs(speed) > kFlickThreshold) {
        velocity_ = speed - std::copysign(kFlickThreshold, speed);
        start(kInertia, &VBTableView::moveAnimation);
    }
}

void VBTableView::start(std::string_view animation, void (VBTableView::*frame)()) {
    // animating_ is not set here; the frame functions set it when they run.
    schedule(animation, [this, frame](float /*dt*/) { (this->*frame)(); });
}

void VBTableView::stop(std::string_view animation) {
    unschedule(animation);
    animating_ = false;
}

void VBTableView::stopAnimations() {
    for (const std::string_view animation : {kInertia, kTopSpring, kBottomSpring}) {
        stop(animation);
    }
}

void VBTableView::moveAnimation() {
    if (topGap() > 0) {
        // Not stop(), which would clear animating_; the spring that takes over sets the flag
        // itself and clears it when done.
        unschedule(kInertia);
        start(kTopSpring, &VBTableView::moveAnimationUp);
        return;
    }
    if (bottomGap() > 0) {
        unschedule(kInertia);
        start(kBottomSpring, &VBTableView::moveAnimationDown);
        return;
    }
    animating_ = true;
    velocity_ = static_cast<float>(velocity_ - std::copysign(kFriction, velocity_));
    // With less speed than one frame's friction, the next subtraction would turn its sign and the
    // list would creep back and forth.
    if (std::abs(velocity_) < kFriction) {
        stop(kInertia);
        velocity_ = 0;
    }
    moveList(-velocity_);
}

void VBTableView::moveAnimationUp() {
    animating_ = true;
    const float gap = topGap();
    if (gap > 0) {
        moveList(-gap);
    }
    // moveList cuts the step, so a gap of 25 closes by 10, 10 and 5. A gap of 10 or less is closed
    // by this very frame.
    if (gap <= kMaxStep) {
        stop(kTopSpring);
    }
}

void VBTableView::moveAnimationDown() {
    animating_ = true;
    // The last row comes to rest 1 point above the foot, which is why touchEnded ignores a gap of
    // that size.
    float gap = cells_.empty() ? 0 : cells_.back()->position().y - kRowGap;
    // A list shorter than the view comes to rest at the top, and does not sink to the bottom.
    if (showsFirstRow()) {
        // -topGap() is how far the first row reaches above the view. With that at 14 and the last
        // row at y = 61, the gap is min(60, 14) = 14.
        gap = std::min(gap, -topGap());
    }
    if (gap > 0) {
        moveList(gap);
    }
    if (gap <= kMaxStep) {
        stop(kBottomSpring);
    }
}
