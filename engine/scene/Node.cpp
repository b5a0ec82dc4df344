/*
 * Keeps a tree of nodes and derives from it their transforms, their entry into and exit from the
 * scene, and their drawing. children_ holds the references, sorted by z-order, and parent_ is a
 * bare pointer back that has to agree with it. onEnter and onExit pass down the tree and may run
 * handlers that alter it, so their loops go over a snapshot and check each child again. Actions
 * and timers are forwarded to an Activity made on first need. visit sets the renderer's context,
 * and drawTree draws within it.
 */
#include "engine/scene/Node.h"

#include <algorithm>

#include "engine/render/Renderer.h"
#include "engine/scene/Activity.h"

namespace engine {
namespace {

// For loops whose handlers change the tree. Removed nodes last until the frame ends, so pointers will do.
std::vector<Node*> snapshot(const std::vector<Ref<Node>>& nodes) {
    return {nodes.begin(), nodes.end()};
}

}  // namespace

Ref<Node> Node::create() {
    return make<Node>();
}

Node::Node() = default;

Node::~Node() {
    // Other references can keep a child alive after its parent, and its bare pointer must not
    // dangle.
    for (Node* child : children_)
        child->parent_ = nullptr;
    if (activity_)
        activity_->orphan();
}

void Node::addChild(Node* child) {
    if (child)
        addChild(child, child->zOrder_, child->tag_);
}

void Node::addChild(Node* child, Ordinal z) {
    if (child)
        addChild(child, z, child->tag_);
}

void Node::addChild(Node* child, Ordinal z, Ordinal tag) {
    if (!child)
        return;
    // A running child leaves its former place first, with its exit handlers, but keeps its actions
    // and timers for the new one.
    child->removeFromParent(Cleanup::No);
    child->parent_ = this;
    child->zOrder_ = z;
    child->tag_ = tag;
    insertByZOrder(child);
    // The child is linked in before it enters, so its handlers already see the parent and its
    // siblings.
    if (running_ && !child->running_)
        child->onEnter();
}

void Node::insertByZOrder(Ref<Node> child) {
    // The upper bound puts the child after its equals: among z-orders 0, 0, 1 a new 0 goes to
    // index 2. The search relies on children_ being sorted.
    const auto after = std::ranges::upper_bound(children_, child->zOrder_, {}, &Node::zOrder_);
    children_.insert(after, std::move(child));
}

void Node::place(Node* child, const Placement& placement) {
    if (!child)
        return;
    if (placement.anchor)
        child->setAnchor(*placement.anchor);
    if (placement.at)
        child->setPosition(*placement.at);
    if (placement.scale)
        child->setScale(*placement.scale);
    if (placement.color)
        child->setColor(*placement.color);
    // Added last, so that an enter handler finds the placement already applied.
    addChild(child, placement.z.value_or(child->zOrder_), placement.tag.value_or(child->tag_));
}

void Node::removeChild(Node* child, Cleanup cleanup) {
    if (!child || child->parent_ != this)
        return;
    // The child leaves while still linked, so exit handlers can reach its parent.
    child->leaveScene();
    if (cleanup == Cleanup::Yes)
        child->cleanup();
    // An exit handler may have removed it already.
    if (child->parent_ != this)
        return;
    // Cleared before the erase, which may give up the last reference to the child.
    child->parent_ = nullptr;
    children_.erase(std::find(children_.begin(), children_.end(), child));
}

void Node::removeChildByTag(Ordinal tag, Cleanup cleanup) {
    removeChild(findChild(tag), cleanup);
}

void Node::removeAllChildren(Cleanup cleanup) {
    // A child that an earlier handler has already taken away is skipped by removeChild's parent
    // check.
    for (Node* child : snapshot(children_))
        removeChild(child, cleanup);
}

void Node::removeFromParent(Cleanup cleanup) {
    if (parent_)
        parent_->removeChild(this, cleanup);
}

Node* Node::findChild(int tag) const {
    const auto found = std::ranges::find(children_, tag, &Node::tag_);
    return found == children_.end() ? nullptr : found->get();
}

void Node::setZOrder(Ordinal z) {
    zOrder_ = z;
    if (!parent_)
        return;
    // Holds the node while the list does not. Even with an unchanged z it moves behind its equals,
    // and so is drawn after them.
    const Ref<Node> self = this;
    std::erase(parent_->children_, this);
    parent_->insertByZOrder(self);
}

void Node::setPosition(Point position) {
    position_ = position;
}

void Node::setPositionX(float x) {
    setPosition({x, position_.y});
}

void Node::setPositionY(float y) {
    setPosition({position_.x, y});
}

void Node::setScale(float scale) {
    scaleX_ = scaleY_ = scale;
}

void Node::setScaleX(float scale) {
    scaleX_ = scale;
}

void Node::setScaleY(float scale) {
    scaleY_ = scale;
}

void Node::setRotation(float degrees) {
    rotation_ = degrees;
}

void Node::setAnchor(Point anchor) {
    anchor_ = anchor;
}

Size Node::contentSize() const {
    return contentSize_;
}

void Node::setContentSize(Size size) {
    contentSize_ = size;
}

Transform Node::toParentTransform() const {
    const Point pivot = contentSize().at(anchor_.x, anchor_.y);
    Transform transform = Transform::placing(position_, rotation_, scaleX_, scaleY_);
    const Point placedPivot = transform.applyToOffset(pivot);
    // Shifts the origin so that the pivot lands on the position or, placed by corner, where it
    // would be unscaled and unrotated. For a 100 by 50 node with a centre anchor at scale 2, the
    // pivot (50, 25) is placed at (100, 50), so the shift is (-100, -50), or (-50, -25) by corner.
    transform.origin += placedByCorner_ ? pivot - placedPivot : -placedPivot;
    return transform;
}

Transform Node::toWorldTransform() const {
    return parent_ ? parent_->toWorldTransform() * toParentTransform() : toParentTransform();
}

Rect Node::boundingBox() const {
    return toParentTransform().bounds({{}, contentSize()});
}

Rect Node::worldBoundingBox() const {
    return toWorldTransform().bounds({{}, contentSize()});
}

Point Node::toWorldSpace(Point local) const {
    return toWorldTransform().apply(local);
}

Point Node::toNodeSpace(Point world) const {
    return toWorldTransform().inverse().apply(world);
}

bool Node::containsWorldPoint(Point world) const {
    // Tested in the node's own space, so a rotated node is hit on its real shape and not on its
    // bounding box.
    return Rect({}, contentSize()).contains(toNodeSpace(world));
}

void Node::setVisible(bool visible) {
    visible_ = visible;
}

bool Node::isVisibleInTree() const {
    return visible_ && (!parent_ || parent_->isVisibleInTree());
}

void Node::setOpacity(int opacity) {
    // Clamped before the cast, which would otherwise wrap 300 round to 44.
    opacity_ = static_cast<std::uint8_t>(std::clamp(opacity, 0, 255));
}

void Node::setColor(Color color) {
    color_ = color;
}

void Node::onEnter() {
    // Set before the children enter, so that a child added by a handler meanwhile enters at once
    // through addChild; the loop below then passes over children already running.
    running_ = true;
    paused_ = false;
    for (Node* child : snapshot(children_)) {
        if (running_ && child->parent_ == this && !child->running_)
            child->onEnter();
    }
    if (activity_)
        activity_->wake();
}

void Node::onExit() {
    running_ = false;
    for (Node* child : snapshot(children_)) {
        if (child->parent_ == this)
            child->leaveScene();
    }
}

// Once only, even when the exit handler removes the node again before it calls its base.
void Node::leaveScene() {
    if (!running_ || leaving_)
        return;
    leaving_ = true;
    onExit();
    leaving_ = false;
}

void Node::cleanup() {
    stopAllActions();
    unscheduleAll();
    for (Node* child : snapshot(children_))
        child->cleanup();
}

Activity& Node::activity() {
    // Methods that only stop or query test activity_ themselves, so they do not create one for an
    // idle node.
    if (!activity_)
        activity_ = make<Activity>(*this);
    return *activity_;
}

Action* Node::runAction(const Ref<Action>& action, Ordinal tag) {
    if (action)
        activity().addAction(action, tag);
    return action;
}

void Node::stopAction(Action* action) {
    if (activity_)
        activity_->stopAction(action);
}

void Node::stopActionByTag(Ordinal tag) {
    stopAction(actionByTag(tag));
}

void Node::stopAllActions() {
    if (activity_)
        activity_->stopAllActions();
}

Action* Node::actionByTag(Ordinal tag) const {
    return activity_ ? activity_->actionByTag(tag) : nullptr;
}

int Node::runningActionCount() const {
    return activity_ ? activity_->actionCount() : 0;
}

void Node::scheduleUpdate() {
    activity().setUpdating(true);
}

void Node::unscheduleUpdate() {
    if (activity_)
        activity_->setUpdating(false);
}

void Node::startTimer(TimerKey key, Callback<float> callback, const Timing& timing) {
    activity().startTimer(key, std::move(callback), timing);
}

void Node::stopTimer(TimerKey key) {
    if (activity_)
        activity_->stopTimer(key);
}

bool Node::hasTimer(TimerKey key) const {
    return activity_ && activity_->hasTimer(key);
}

void Node::unscheduleAll() {
    if (activity_)
        activity_->stopAllTimers();
}

void Node::setScheduler(Scheduler* scheduler) {
    activity().setScheduler(scheduler);
}

void Node::visit(Renderer& renderer) {
    if (!visible_)
        return;
    const Renderer::Context outer = renderer.context();
    // Transform and tint build on the parent's context, so drawing code works in the node's own
    // space. The outer context is put back for the next sibling.
    renderer.setContext({outer.transform * toParentTransform(), outer.tint * Tint{color_, opacity_}});
    drawTree(renderer);
    renderer.setContext(outer);
}

void Node::drawTree(Renderer& renderer) {
    const Renderer::Context own = renderer.context();
    // Without cascading, children start from white and the default opacity instead of this node's
    // tint; the transform passes on regardless.
    const Renderer::Context forChildren{
        own.transform,
        {cascadesColor_ ? own.tint.color : Colors::White, cascadesOpacity_ ? own.tint.opacity : Tint{}.opacity}};

    // The index carries over between the loops: with z-orders -1, 0 and 2, the first child is
    // drawn, then the node itself, then the other two.
    std::size_t next = 0;
    renderer.setContext(forChildren);
    for (; next < children_.size() && children_[next]->zOrder_ < 0; ++next)
        children_[next]->visit(renderer);
    renderer.setContext(own);
    draw(renderer);
    renderer.setContext(forChildren);
    for (; next < children_.size(); ++next)
        children_[next]->visit(renderer);
    renderer.setContext(own);
}

}  // namespace engine
