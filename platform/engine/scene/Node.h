#pragma once

#include <climits>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"
#include "engine/core/Object.h"
#include "engine/scene/Action.h"

namespace engine {

class DrawList;

// The z order in front of everything else.
inline constexpr int kFrontmost = INT_MAX;

// An element of the scene graph. A parent owns its children; a removed child lives until the end of the frame, so any
// callback may remove any node, its own included.
class Node : public Object {
public:
    Node();
    ~Node() override;

    static std::size_t liveCount();

    // Children draw by z, then by order of adding; a negative z is behind the parent.
    template <std::derived_from<Node> T>
    T* addChild(T* child, int z = 0) {
        adopt(*child, z);
        return child;
    }
    template <std::derived_from<Node> T>
    T* addChild(T* child, Vec2 position, int z = 0) {
        child->setPosition(position);
        return addChild(child, z);
    }
    // Both end the actions and timers of all that they remove. A node with no parent stays as it is.
    void removeFromParent();
    void removeAllChildren();
    // Puts the node in front of its siblings of that z.
    void reorder(int z);

    Node* parent() const { return parent_; }
    const std::vector<Ref<Node>>& children() const { return children_; }
    int z() const { return z_; }
    int tag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }
    Node* childWithTag(int tag) const;

    // Measured from the bottom-left corner of the parent's content box.
    Vec2 position() const { return position_; }
    virtual void setPosition(Vec2 position) { position_ = position; }
    // A share of the content box: the point that the node scales and turns about, and that stands at its position.
    Vec2 anchor() const { return anchor_; }
    void setAnchor(Vec2 anchor) { anchor_ = anchor; }
    // Off for scenes, layers and menus, whose position is their bottom-left corner.
    void setPositionedByAnchor(bool byAnchor) { positionedByAnchor_ = byAnchor; }
    Size size() const { return size_; }
    void setSize(Size size) { size_ = size; }
    float scale() const { return scale_.x; }
    Vec2 scaleXY() const { return scale_; }
    void setScale(float scale) { scale_ = {scale, scale}; }
    void setScale(float x, float y) { scale_ = {x, y}; }
    // Degrees, clockwise.
    float rotation() const { return rotation_; }
    void setRotation(float degrees) { rotation_ = degrees; }

    Affine toParent() const;
    Affine toWorld() const;
    Vec2 worldPoint(Vec2 local) const { return toWorld().apply(local); }
    Vec2 localPoint(Vec2 world) const { return toWorld().inverse().apply(world); }
    Rect contentBox() const { return {0, 0, size_.width, size_.height}; }
    // The upright box around the content, in the parent's coordinates.
    Rect boundingBox() const { return toParent().apply(contentBox()); }
    // Whether a point of the screen lies on the content box.
    bool covers(Vec2 world) const { return contentBox().contains(localPoint(world)); }

    // Hiding is inherited; opacity and colour are not.
    bool isVisible() const { return visible_; }
    void setVisible(bool visible) { visible_ = visible; }
    // Visible, and so is every ancestor.
    bool isShown() const;
    // Whether the node or an ancestor is confined to a part of the screen that leaves this point out.
    bool isClippedAt(Vec2 world) const;
    int opacity() const { return color_.a; }
    void setOpacity(int opacity);
    // The colour carries the opacity as its alpha, but setting it leaves the opacity alone.
    Color color() const { return color_; }
    void setColor(Color color) { color_ = {color.r, color.g, color.b, color_.a}; }

    // Actions and timers wait until the node is on stage, and rest while it is covered or paused.
    void run(ActionPtr action, int tag = 0);
    void stopActions(int tag);
    void stopAllActions();
    // Calls update() every frame, by ascending priority.
    void scheduleUpdate(int priority = 0);
    void unscheduleUpdate();
    // Calls back after the updates, at most once a frame, with the seconds since the last call. A timer of the same
    // name is replaced.
    void schedule(std::string_view name, std::function<void(float)> callback, float interval = 0);
    void unschedule(std::string_view name);
    bool isScheduled(std::string_view name) const;
    void pause();
    void resume();
    bool isOnStage() const { return stage_ != Stage::Off; }
    bool isAwake() const { return awake_; }

    // Adds the node and its descendants to the picture.
    void visit(DrawList& list, const Affine& parentToScreen);

protected:
    // Each is heard once per entry, parents before children. None needs to call its base.
    virtual void onEntered() {}
    virtual void onTransitionEnded() {}
    virtual void onExited() {}

    virtual void update(float /*dt*/) {}
    virtual void draw(DrawList& /*list*/, const Affine& /*toScreen*/) {}
    // The part of the screen that the node and its descendants are confined to.
    virtual std::optional<Rect> clipRect() const { return std::nullopt; }

    // For the engine's own nodes to join and leave its dispatchers, before the hooks above.
    virtual void stageChanged() {}

private:
    friend class Director;

    enum class Stage : std::uint8_t { Off, Entering, On };

    void adopt(Node& child, int z);
    void insertChild(Node& child, int z);
    void forEachChild(void (Node::*step)());
    void enter();
    void endTransition();
    void exit();
    void cleanUp();
    void stopActionsAndTimers();
    void drawWithChildren(DrawList& list, const Affine& toScreen);

    Node* parent_ = nullptr;
    std::vector<Ref<Node>> children_;
    int z_ = 0;
    int tag_ = -1;

    Vec2 position_;
    Vec2 anchor_;
    Vec2 scale_{1, 1};
    Size size_;
    float rotation_ = 0;
    Color color_;
    bool positionedByAnchor_ = true;
    bool visible_ = true;

    Stage stage_ = Stage::Off;
    bool paused_ = false;
    bool awake_ = false;
    bool mayBeBusy_ = false;  // Spares the many still nodes a search of all actions and timers.
};

}  // namespace engine
