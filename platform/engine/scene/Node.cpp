/*
 * Keeps the tree of nodes, takes each through its time on stage, and draws it. A node enters
 * before its children, and a second pass ends the transition; exit goes down the tree in the same
 * order. children_ stays sorted by z, which drawing relies on. ActionRunner holds a plain pointer
 * to the node and Scheduler one to its awake_ flag, so removal and the destructor both cancel what
 * the node has started.
 */
#include "engine/scene/Node.h"

#include <algorithm>

#include "engine/core/Scheduler.h"
#include "engine/graphics/DrawList.h"
#include "engine/scene/ActionRunner.h"

namespace engine {
namespace {

constexpr std::string_view kUpdate = "<update>";

std::size_t liveNodes = 0;

}  // namespace

Node::Node() {
    ++liveNodes;
}

Node::~Node() {
    stopActionsAndTimers();
    // A child that someone else still holds outlives its parent and must not point to it.
    for (const Ref<Node>& child : children_) {
        child->parent_ = nullptr;
    }
    --liveNodes;
}

std::size_t Node::liveCount() {
    return liveNodes;
}

void Node::adopt(Node& child, int z) {
    // Moving a node from another parent therefore also stops its actions and timers.
    child.removeFromParent();
    insertChild(child, z);
    if (isOnStage()) {
        child.enter();
        child.endTransition();
    }
}

void Node::insertChild(Node& child, int z) {
    child.parent_ = this;
    child.z_ = z;
    // Equal z goes after those already there: z 0 into {-1, 0, 5} lands between 0 and 5.
    children_.emplace(std::ranges::upper_bound(children_, z, {}, [](const Ref<Node>& node) { return node->z_; }),
                      &child);
}

void Node::removeFromParent() {
    if (!parent_) {
        return;
    }
    // The parent may hold the last reference, and exit and cleanUp still need the node.
    autorelease(this);
    std::erase(std::exchange(parent_, nullptr)->children_, this);
    exit();
    cleanUp();
}

void Node::removeAllChildren() {
    forEachChild(&Node::removeFromParent);
}

void Node::reorder(int z) {
    if (parent_) {
        const Ref<Node> keepAlive(this);
        std::erase(parent_->children_, this);
        parent_->insertChild(*this, z);
    }
}

Node* Node::childWithTag(int tag) const {
    const auto found = std::ranges::find(children_, tag, [](const Ref<Node>& node) { return node->tag_; });
    return found == children_.end() ? nullptr : found->get();
}

Affine Node::toParent() const {
    Affine map{scale_.x, 0, 0, scale_.y, 0, 0};
    if (rotation_ != 0) {
        const float cosine = std::cos(radians(rotation_));
        const float sine = std::sin(radians(rotation_));
        map = {cosine * scale_.x, -sine * scale_.x, sine * scale_.y, cosine * scale_.y, 0, 0};
    }
    const Vec2 pivot{anchor_.x * size_.width, anchor_.y * size_.height};
    // The map has no shift yet. For a 100 by 100 node with anchor 0.5 and scale 2, the pivot (50,
    // 50) maps to (100, 100). Positioned by anchor, the origin is position - (100, 100), which
    // puts the pivot on the position. Otherwise it is position - (50, 50), which puts the pivot at
    // position + (50, 50), where it would be without scaling.
    const Vec2 origin = position_ + (positionedByAnchor_ ? -map.apply(pivot) : pivot - map.apply(pivot));
    map.tx = origin.x;
    map.ty = origin.y;
    return map;
}

Affine Node::toWorld() const {
    return parent_ ? parent_->toWorld() * toParent() : toParent();
}

bool Node::isShown() const {
    return visible_ && (!parent_ || parent_->isShown());
}

bool Node::isClippedAt(Vec2 world) const {
    const std::optional<Rect> clip = clipRect();
    // The clip is compared with a world point as it is, so clipRect has to answer in world
    // coordinates, not the node's own.
    return (clip && !clip->contains(world)) || (parent_ && parent_->isClippedAt(world));
}

void Node::setOpacity(int opacity) {
    // Without the clamp, 300 would wrap to 44.
    color_.a = static_cast<std::uint8_t>(std::clamp(opacity, 0, 255));
}

void Node::run(ActionPtr action, int tag) {
    mayBeBusy_ = true;
    ActionRunner::get().add(*this, std::move(action), tag);
}

void Node::stopActions(int tag) {
    ActionRunner::get().stop(*this, tag);
}

void Node::stopAllActions() {
    ActionRunner::get().stop(*this);
}

void Node::scheduleUpdate(int priority) {
    mayBeBusy_ = true;
    Scheduler::get().schedule(*this, kUpdate, [this](float dt) { update(dt); },
                              {.phase = Scheduler::Phase::Update, .priority = priority, .awake = &awake_});
}

void Node::unscheduleUpdate() {
    unschedule(kUpdate);
}

void Node::schedule(std::string_view name, std::function<void(float)> callback, float interval) {
    mayBeBusy_ = true;
    Scheduler::get().schedule(*this, name, std::move(callback), {.interval = interval, .awake = &awake_});
}

void Node::unschedule(std::string_view name) {
    Scheduler::get().unschedule(*this, name);
}

bool Node::isScheduled(std::string_view name) const {
    return Scheduler::get().isScheduled(*this, name);
}

void Node::pause() {
    paused_ = true;
    awake_ = false;
}

void Node::resume() {
    paused_ = false;
    // Off stage the node stays asleep, and enter wakes it.
    awake_ = isOnStage();
}

// A step may add and remove children, so it goes over a copy.
void Node::forEachChild(void (Node::*step)()) {
    for (const Ref<Node>& child : std::vector(children_)) {
        // The copy keeps the children alive, and this check skips one that an earlier step has
        // taken away.
        if (child->parent_ == this) {
            (child.get()->*step)();
        }
    }
}

void Node::enter() {
    if (isOnStage() || (parent_ && !parent_->isOnStage())) {
        return;
    }
    // Set before the calls below: Layer asks isOnStage() in stageChanged, and a child enters only
    // if its parent is on stage.
    stage_ = Stage::Entering;
    awake_ = !paused_;
    stageChanged();
    onEntered();
    forEachChild(&Node::enter);
}

void Node::endTransition() {
    if (stage_ != Stage::Entering) {
        return;
    }
    stage_ = Stage::On;
    onTransitionEnded();
    forEachChild(&Node::endTransition);
}

void Node::exit() {
    if (!isOnStage()) {
        return;
    }
    stage_ = Stage::Off;
    awake_ = false;
    stageChanged();
    onExited();
    forEachChild(&Node::exit);
}

void Node::cleanUp() {
    stopActionsAndTimers();
    for (const Ref<Node>& child : children_) {
        child->cleanUp();
    }
}

void Node::stopActionsAndTimers() {
    // Spares a node that has started nothing the search through both lists. The flag is not
    // cleared when an action ends, so it can also be set for an idle node.
    if (std::exchange(mayBeBusy_, false)) {
        stopAllActions();
        Scheduler::get().unscheduleAll(*this);
    }
}

void Node::visit(DrawList& list, const Affine& parentToScreen) {
    if (!visible_) {
        return;
    }
    const Affine toScreen = parentToScreen * toParent();
    if (const std::optional<Rect> clip = clipRect()) {
        const std::optional<Rect> outer = list.clip();
        // A nested clip is cut down to the outer one, which is put back afterwards for the nodes
        // drawn next.
        list.setClip(outer ? outer->overlap(*clip) : clip);
        drawWithChildren(list, toScreen);
        list.setClip(outer);
    } else {
        drawWithChildren(list, toScreen);
    }
}

void Node::drawWithChildren(DrawList& list, const Affine& toScreen) {
    // One iterator serves both loops because children_ is sorted: negative z is drawn below this
    // node, the rest above. draw must not add or remove children, or the iterator would go stale.
    auto child = children_.begin();
    for (; child != children_.end() && (*child)->z_ < 0; ++child) {
        (*child)->visit(list, toScreen);
    }
    draw(list, toScreen);
    for (; child != children_.end(); ++child) {
        (*child)->visit(list, toScreen);
    }
}

}  // namespace engine
