/*
 * Keeps the scene tree and passes on what flows through it: transforms, displayed colour and
 * opacity, and the enter, exit and cleanup calls go from a node to its children. Setters mark
 * cached state as dirty; visit() settles it, sorting children, computing the matrix and drawing
 * the node between its negative and its other children. Timers, actions and event listeners live
 * in managers taken from the director, registered there with the node as target. onEnter() resumes
 * them and onExit() pauses them, so overrides have to call the base methods.
 */
#include "engine/nodes/Node.h"

#include "engine/actions/Action.h"
#include "engine/actions/ActionManager.h"
#include "engine/base/Director.h"
#include "engine/base/Log.h"
#include "engine/base/Scheduler.h"
#include "engine/events/EventDispatcher.h"
#include "engine/math/MathUtil.h"
#include "engine/nodes/Scene.h"

#include <algorithm>
#include <cstring>

namespace engine {

namespace {
// Shared by all nodes so that reordering puts a child behind siblings of the same z.
unsigned int s_globalOrderOfArrival = 0;
} // namespace

Node* Node::create()
{
    Node* node = new Node();
    if (node->init()) {
        node->autorelease();
        return node;
    }
    delete node;
    return nullptr;
}

// The three managers are retained, not just pointed at, because the destructor still calls them
// and may run after the director has let go of them.
Node::Node()
{
    Director* director = Director::getInstance();
    _scheduler = director->getScheduler();
    _scheduler->retain();
    _actionManager = director->getActionManager();
    _actionManager->retain();
    _eventDispatcher = director->getEventDispatcher();
    _eventDispatcher->retain();
}

Node::~Node()
{
    CC_SAFE_RELEASE_NULL(_userObject);
    // A child that someone else retains outlives this node and must not keep a pointer to it.
    for (Node* child : _children) {
        child->_parent = nullptr;
    }
    // Whatever is registered for this node must go before its memory does, and before the managers
    // are released, since a release may destroy them.
    _actionManager->removeAllActionsFromTarget(this);
    _scheduler->unscheduleAllForTarget(this);
    _eventDispatcher->removeEventListenersForTarget(this);
    _actionManager->release();
    _scheduler->release();
    _eventDispatcher->release();
}

bool Node::init()
{
    return true;
}

// ---------------------------------------------------------------- tree

void Node::addChild(Node* child)
{
    if (child) {
        addChild(child, child->_localZOrder, child->_name);
    }
}

void Node::addChild(Node* child, int localZOrder)
{
    if (child) {
        addChild(child, localZOrder, child->_name);
    }
}

void Node::addChild(Node* child, int localZOrder, int tag)
{
    addChildHelper(child, localZOrder, tag, "", true);
}

void Node::addChild(Node* child, int localZOrder, const std::string& name)
{
    addChildHelper(child, localZOrder, INVALID_TAG, name, false);
}

// All addChild() forms end here. A null child or one that already has a parent is logged and left
// alone, so moving a node means removing it first. The child is listed and has its parent set
// before its onEnter() runs, which lets that callback use the tree.
void Node::addChildHelper(Node* child, int localZOrder, int tag, const std::string& name, bool setTag)
{
    if (child == nullptr) {
        log("Node::addChild: null child");
        return;
    }
    if (child->_parent != nullptr) {
        log("Node::addChild: child already has a parent");
        return;
    }
    if (_children.empty()) {
        _children.reserve(4);
    }
    insertChild(child, localZOrder);
    if (setTag) {
        child->setTag(tag);
    } else {
        child->setName(name);
    }
    child->setParent(this);
    // Its own matrix is still right, but under a new parent it has to be reported as moved on the
    // next visit.
    child->_transformUpdated = true;

    // A parent on stage brings the child in at once; one not yet running leaves that to its own
    // onEnter().
    if (_running) {
        child->onEnter();
        if (_isTransitionFinished) {
            child->onEnterTransitionDidFinish();
        }
    }
    if (_cascadeColorEnabled) {
        updateCascadeColor();
    }
    if (_cascadeOpacityEnabled) {
        updateCascadeOpacity();
    }
}

// Appends without sorting; sortAllChildren() puts the list in order at the next visit. Until then,
// code that walks the list meets the child after those already there.
void Node::insertChild(Node* child, int z)
{
    _reorderChildDirty = true;
    _children.pushBack(child);
    child->_localZOrder = z;
    child->_orderOfArrival = ++s_globalOrderOfArrival;
}

Node* Node::getChildByTag(int tag) const
{
    for (Node* child : _children) {
        if (child->_tag == tag) {
            return child;
        }
    }
    return nullptr;
}

Node* Node::getChildByName(const std::string& name) const
{
    for (Node* child : _children) {
        if (child->_name == name) {
            return child;
        }
    }
    return nullptr;
}

// Climbs to the root and asks it. A plain node without a parent answers null, so a tree with no
// scene at its top gives null too.
Scene* Node::getScene() const
{
    const Node* node = this;
    while (node->_parent) {
        node = node->_parent;
    }
    return node == this ? nullptr : node->getScene();
}

void Node::removeFromParent()
{
    removeFromParentAndCleanup(true);
}

// If the parent holds the last reference, the node is destroyed before this returns. Passing false
// for cleanup leaves its actions and timers paused but registered, so they go on when it is added
// to a running tree again.
void Node::removeFromParentAndCleanup(bool cleanup)
{
    if (_parent) {
        _parent->removeChild(this, cleanup);
    }
}

void Node::removeChild(Node* child, bool cleanup)
{
    if (child == nullptr || _children.empty()) {
        return;
    }
    ssize_t index = _children.getIndex(child);
    if (index >= 0) {
        detachChild(child, index, cleanup);
    }
}

void Node::removeChildByTag(int tag, bool cleanup)
{
    Node* child = getChildByTag(tag);
    if (child) {
        removeChild(child, cleanup);
    }
}

void Node::removeChildByName(const std::string& name, bool cleanup)
{
    Node* child = getChildByName(name);
    if (child) {
        removeChild(child, cleanup);
    }
}

void Node::removeAllChildren()
{
    removeAllChildrenWithCleanup(true);
}

void Node::removeAllChildrenWithCleanup(bool cleanup)
{
    // Callbacks below may touch the list; work on a retained copy.
    Vector<Node*> children(_children);
    for (Node* child : children) {
        if (child->_parent != this) {
            continue;
        }
        if (_running) {
            child->onExitTransitionDidStart();
            child->onExit();
        }
        if (cleanup) {
            child->cleanup();
        }
        child->setParent(nullptr);
    }
    _children.clear();
}

void Node::detachChild(Node* child, ssize_t index, bool doCleanup)
{
    // Keeps the child alive through its own callbacks and the erase below, which drops the list's
    // reference.
    child->retain();
    if (_running) {
        child->onExitTransitionDidStart();
        child->onExit();
    }
    if (doCleanup) {
        child->cleanup();
    }
    child->setParent(nullptr);
    // The callbacks may have changed the list: look the child up again.
    ssize_t at = _children.getIndex(child);
    if (at < 0) {
        at = index < _children.ssize() && _children.at(static_cast<size_t>(index)) == child ? index : -1;
    }
    if (at >= 0) {
        _children.erase(static_cast<size_t>(at));
    }
    child->release();
}

// Also acts when the Z order is unchanged: the new arrival number then moves the child last among
// its equals, so it is drawn after them.
void Node::reorderChild(Node* child, int localZOrder)
{
    if (child == nullptr) {
        return;
    }
    _reorderChildDirty = true;
    child->_orderOfArrival = ++s_globalOrderOfArrival;
    child->_localZOrder = localZOrder;
}

void Node::sortAllChildren()
{
    if (!_reorderChildDirty) {
        return;
    }
    // Insertion sort: stable, allocation-free and fast on a nearly sorted list.
    std::vector<Node*>& v = _children.mutableData();
    // Order is Z first, arrival second. Written as Z/arrival, 0/1, 1/2, -1/3, 0/4 becomes -1/3,
    // 0/1, 0/4, 1/2: the third moves to the front and the fourth passes only 1/2.
    for (size_t i = 1; i < v.size(); ++i) {
        Node* node = v[i];
        size_t j = i;
        while (j > 0 && (v[j - 1]->_localZOrder > node->_localZOrder ||
                         (v[j - 1]->_localZOrder == node->_localZOrder &&
                          v[j - 1]->_orderOfArrival > node->_orderOfArrival))) {
            v[j] = v[j - 1];
            --j;
        }
        v[j] = node;
    }
    _reorderChildDirty = false;
}

void Node::setUserObject(Ref* userObject)
{
    // Retained before the old one is released, so setting the same object again cannot destroy it
    // in between.
    CC_SAFE_RETAIN(userObject);
    CC_SAFE_RELEASE(_userObject);
    _userObject = userObject;
}

void Node::setLocalZOrder(int localZOrder)
{
    // Unlike in reorderChild(), an unchanged value does nothing here and the node keeps its place
    // among equals.
    if (_localZOrder == localZOrder) {
        return;
    }
    if (_parent) {
        _parent->reorderChild(this, localZOrder);
    } else {
        _localZOrder = localZOrder;
    }
}

// ---------------------------------------------------------------- geometry

void Node::setPosition(const Vec2& position)
{
    setPosition(position.x, position.y);
}

void Node::setPosition(float x, float y)
{
    if (_position.x == x && _position.y == y) {
        return;
    }
    _position.set(x, y);
    // _transformDirty makes the next getNodeToParentTransform() rebuild the cached matrix;
    // _transformUpdated makes the next visit() tell the subtree that something moved. They are
    // cleared in different places, so the geometry setters raise both.
    _transformUpdated = _transformDirty = true;
}

void Node::setRotation(float rotation)
{
    if (_rotation == rotation) {
        return;
    }
    _rotation = rotation;
    _transformUpdated = _transformDirty = true;
}

void Node::setScale(float scale)
{
    setScale(scale, scale);
}

void Node::setScale(float scaleX, float scaleY)
{
    if (_scaleX == scaleX && _scaleY == scaleY) {
        return;
    }
    _scaleX = scaleX;
    _scaleY = scaleY;
    _transformUpdated = _transformDirty = true;
}

void Node::setScaleX(float scaleX)
{
    setScale(scaleX, _scaleY);
}

void Node::setScaleY(float scaleY)
{
    setScale(_scaleX, scaleY);
}

void Node::setAnchorPoint(const Vec2& anchorPoint)
{
    if (anchorPoint == _anchorPoint) {
        return;
    }
    _anchorPoint = anchorPoint;
    // Cached product that the matrix and the anchor-relative conversions use; setContentSize() has
    // to refresh it as well. A size of 200 x 100 with an anchor of (0.5, 0.5) gives (100, 50).
    _anchorPointInPoints.set(_contentSize.width * _anchorPoint.x, _contentSize.height * _anchorPoint.y);
    _transformUpdated = _transformDirty = true;
}

void Node::setIgnoreAnchorPointForPosition(bool ignore)
{
    if (ignore != _ignoreAnchorPointForPosition) {
        _ignoreAnchorPointForPosition = ignore;
        _transformUpdated = _transformDirty = true;
    }
}

void Node::setContentSize(const Size& contentSize)
{
    if (contentSize == _contentSize) {
        return;
    }
    _contentSize = contentSize;
    _anchorPointInPoints.set(_contentSize.width * _anchorPoint.x, _contentSize.height * _anchorPoint.y);
    _transformUpdated = _transformDirty = _contentSizeDirty = true;
}

// Transforms the four corners and takes their extremes, so a rotated node gets the upright box
// around it, in the parent's space: 100 x 50 turned by 90 degrees gives 50 x 100. Children are not
// included.
Rect Node::getBoundingBox() const
{
    const Mat4& t = getNodeToParentTransform();
    Vec2 corners[4] = {t.transformPoint(Vec2(0.0f, 0.0f)), t.transformPoint(Vec2(_contentSize.width, 0.0f)),
                       t.transformPoint(Vec2(0.0f, _contentSize.height)),
                       t.transformPoint(Vec2(_contentSize.width, _contentSize.height))};
    float minX = corners[0].x, maxX = corners[0].x, minY = corners[0].y, maxY = corners[0].y;
    for (const Vec2& c : corners) {
        minX = std::min(minX, c.x);
        maxX = std::max(maxX, c.x);
        minY = std::min(minY, c.y);
        maxY = std::max(maxY, c.y);
    }
    return Rect(minX, minY, maxX - minX, maxY - minY);
}

const Mat4& Node::getNodeToParentTransform() const
{
    if (_transformDirty) {
        float x = _position.x;
        float y = _position.y;
        if (_ignoreAnchorPointForPosition) {
            // Position names the bottom left corner in this mode. Adding the anchor offset here
            // cancels the one subtracted below, so an unscaled, unrotated node starts exactly at
            // its position while still turning about the anchor.
            x += _anchorPointInPoints.x;
            y += _anchorPointInPoints.y;
        }
        // Rotation is clockwise in degrees; the matrix turns counter-clockwise in radians.
        float radians = -degreesToRadians(_rotation);
        float c = 1.0f;
        float s = 0.0f;
        if (_rotation != 0.0f) {
            c = std::cos(radians);
            s = std::sin(radians);
        }
        float* m = _transform.m;
        _transform.setIdentity();
        m[0] = c * _scaleX;
        m[1] = s * _scaleX;
        m[4] = -s * _scaleY;
        m[5] = c * _scaleY;
        // Places the anchor point on (x, y). Without rotation, an anchor offset of 100, a scale of
        // 2 and x = 10 give m[12] = 10 - 200 = -190, and the anchor lands on -190 + 2 * 100 = 10.
        m[12] = x - (m[0] * _anchorPointInPoints.x + m[4] * _anchorPointInPoints.y);
        m[13] = y - (m[1] * _anchorPointInPoints.x + m[5] * _anchorPointInPoints.y);
        if (_useAdditionalTransform) {
            _transform = _transform * _additionalTransform;
        }
        _transformDirty = false;
    }
    return _transform;
}

Mat4 Node::getParentToNodeTransform() const
{
    return getNodeToParentTransform().getInversed();
}

// Multiplies the whole parent chain on each call instead of using the matrix from the last visit,
// so the result is current even between frames.
Mat4 Node::getNodeToWorldTransform() const
{
    Mat4 t = getNodeToParentTransform();
    for (const Node* p = _parent; p != nullptr; p = p->_parent) {
        t = p->getNodeToParentTransform() * t;
    }
    return t;
}

Mat4 Node::getWorldToNodeTransform() const
{
    return getNodeToWorldTransform().getInversed();
}

void Node::setAdditionalTransform(const Mat4* additionalTransform)
{
    if (additionalTransform == nullptr) {
        _useAdditionalTransform = false;
    } else {
        _additionalTransform = *additionalTransform;
        _useAdditionalTransform = true;
    }
    _transformUpdated = _transformDirty = true;
}

Vec2 Node::convertToNodeSpace(const Vec2& worldPoint) const
{
    return getWorldToNodeTransform().transformPoint(worldPoint);
}

Vec2 Node::convertToWorldSpace(const Vec2& nodePoint) const
{
    return getNodeToWorldTransform().transformPoint(nodePoint);
}

Vec2 Node::convertToNodeSpaceAR(const Vec2& worldPoint) const
{
    return convertToNodeSpace(worldPoint) - _anchorPointInPoints;
}

Vec2 Node::convertToWorldSpaceAR(const Vec2& nodePoint) const
{
    return convertToWorldSpace(nodePoint + _anchorPointInPoints);
}

// ---------------------------------------------------------------- colour and opacity

void Node::setOpacity(GLubyte opacity)
{
    _displayedOpacity = _realOpacity = opacity;
    updateCascadeOpacity();
}

// Children receive the displayed value, so opacities multiply down the tree: 200 under a parent at
// 128 shows as 200 * 128 / 255 = 100. updateColor() is where a subclass carries the new value into
// its vertices, as Label does.
void Node::updateDisplayedOpacity(GLubyte parentOpacity)
{
    _displayedOpacity = static_cast<GLubyte>(_realOpacity * parentOpacity / 255);
    updateColor();
    if (_cascadeOpacityEnabled) {
        for (Node* child : _children) {
            child->updateDisplayedOpacity(_displayedOpacity);
        }
    }
}

void Node::setCascadeOpacityEnabled(bool enabled)
{
    if (_cascadeOpacityEnabled == enabled) {
        return;
    }
    _cascadeOpacityEnabled = enabled;
    if (enabled) {
        updateCascadeOpacity();
    } else {
        disableCascadeOpacity();
    }
}

// Starts from the parent's displayed opacity, or, without a cascading parent, from 255, which
// leaves the node's own value unchanged.
void Node::updateCascadeOpacity()
{
    GLubyte parentOpacity = 255;
    if (_parent != nullptr && _parent->isCascadeOpacityEnabled()) {
        parentOpacity = _parent->getDisplayedOpacity();
    }
    updateDisplayedOpacity(parentOpacity);
}

// Feeding 255 to the children gives each its own opacity back; those that cascade pass it on from
// there.
void Node::disableCascadeOpacity()
{
    _displayedOpacity = _realOpacity;
    for (Node* child : _children) {
        child->updateDisplayedOpacity(255);
    }
}

void Node::setColor(const Color3B& color)
{
    _displayedColor = _realColor = color;
    updateCascadeColor();
}

void Node::updateDisplayedColor(const Color3B& parentColor)
{
    _displayedColor.r = static_cast<GLubyte>(_realColor.r * parentColor.r / 255);
    _displayedColor.g = static_cast<GLubyte>(_realColor.g * parentColor.g / 255);
    _displayedColor.b = static_cast<GLubyte>(_realColor.b * parentColor.b / 255);
    updateColor();
    if (_cascadeColorEnabled) {
        for (Node* child : _children) {
            child->updateDisplayedColor(_displayedColor);
        }
    }
}

void Node::setCascadeColorEnabled(bool enabled)
{
    if (_cascadeColorEnabled == enabled) {
        return;
    }
    _cascadeColorEnabled = enabled;
    if (enabled) {
        updateCascadeColor();
    } else {
        disableCascadeColor();
    }
}

void Node::updateCascadeColor()
{
    Color3B parentColor(255, 255, 255);
    if (_parent && _parent->isCascadeColorEnabled()) {
        parentColor = _parent->getDisplayedColor();
    }
    updateDisplayedColor(parentColor);
}

void Node::disableCascadeColor()
{
    _displayedColor = _realColor;
    for (Node* child : _children) {
        child->updateDisplayedColor(Color3B(255, 255, 255));
    }
}

// ---------------------------------------------------------------- life cycle

void Node::onEnter()
{
    // Children enter before _running is set. A child added here by one of their callbacks is not
    // entered by addChild(), as this node is not running yet, but the loop rereads the size and
    // reaches it.
    _isTransitionFinished = false;
    for (size_t i = 0; i < _children.size(); ++i) {
        _children.at(i)->onEnter();
    }
    resumeTargets();
    _running = true;
}

void Node::onEnterTransitionDidFinish()
{
    _isTransitionFinished = true;
    for (size_t i = 0; i < _children.size(); ++i) {
        _children.at(i)->onEnterTransitionDidFinish();
    }
}

void Node::onExitTransitionDidStart()
{
    for (size_t i = 0; i < _children.size(); ++i) {
        _children.at(i)->onExitTransitionDidStart();
    }
}

void Node::onExit()
{
    pauseTargets();
    _running = false;
    for (size_t i = 0; i < _children.size(); ++i) {
        _children.at(i)->onExit();
    }
}

// Drops the actions and timers of the whole subtree for good. Event listeners are not touched
// here; the destructor removes them.
void Node::cleanup()
{
    stopAllActions();
    unscheduleAllCallbacks();
    for (size_t i = 0; i < _children.size(); ++i) {
        _children.at(i)->cleanup();
    }
}

// ---------------------------------------------------------------- drawing

uint32_t Node::processParentFlags(const Mat4& parentTransform, uint32_t parentFlags)
{
    // A node adds its own changes to what its ancestors report, and the result goes to its
    // children, so one moved node flags its whole subtree.
    uint32_t flags = parentFlags;
    if (_transformUpdated) {
        flags |= FLAGS_TRANSFORM_DIRTY;
    }
    if (_contentSizeDirty) {
        flags |= FLAGS_CONTENT_SIZE_DIRTY;
    }
    // Always recomputed: a node may be visited under different parents' transforms
    // (render textures), and one multiply is cheap.
    Mat4::multiply(parentTransform, getNodeToParentTransform(), &_modelViewTransform);
    // Cleared once passed on; visit() returns early for a hidden node, which so keeps its flags
    // until it is shown.
    _transformUpdated = false;
    _contentSizeDirty = false;
    return flags;
}

void Node::visit(Renderer* renderer, const Mat4& parentTransform, uint32_t parentFlags)
{
    if (!_visible) {
        return;
    }
    uint32_t flags = processParentFlags(parentTransform, parentFlags);

    Director* director = Director::getInstance();
    director->pushMatrix(MATRIX_STACK_TYPE::MATRIX_STACK_MODELVIEW);
    director->loadMatrix(MATRIX_STACK_TYPE::MATRIX_STACK_MODELVIEW, _modelViewTransform);

    // The index carries over between the two loops. For Z orders -1, 0 and 2 the first loop draws
    // -1 and stops, the node draws itself, and the second loop draws 0 and 2 over it.
    size_t i = 0;
    if (!_children.empty()) {
        sortAllChildren();
        for (; i < _children.size(); ++i) {
            Node* child = _children.at(i);
            if (child->_localZOrder >= 0) {
                break;
            }
            child->visit(renderer, _modelViewTransform, flags);
        }
    }
    draw(renderer, _modelViewTransform, flags);
    for (; i < _children.size(); ++i) {
        _children.at(i)->visit(renderer, _modelViewTransform, flags);
    }

    director->popMatrix(MATRIX_STACK_TYPE::MATRIX_STACK_MODELVIEW);
}

void Node::draw(Renderer*, const Mat4&, uint32_t)
{
}

void Node::visit()
{
    // Drawn under whatever the caller has on the model-view stack (a render texture's
    // begin(), a node's own draw): copied because visiting pushes onto that stack.
    Director* director = Director::getInstance();
    const Mat4 parentTransform = director->getMatrix(MATRIX_STACK_TYPE::MATRIX_STACK_MODELVIEW);
    // The stack may hold a different matrix from last time, so the subtree is told that its
    // transform changed.
    visit(director->getRenderer(), parentTransform, FLAGS_TRANSFORM_DIRTY);
}

// ---------------------------------------------------------------- scheduling

void Node::setScheduler(Scheduler* scheduler)
{
    // Timers on the old scheduler are dropped, not moved. Null is ignored, which keeps _scheduler
    // valid for the calls that use it unchecked.
    if (scheduler == _scheduler || scheduler == nullptr) {
        return;
    }
    _scheduler->unscheduleAllForTarget(this);
    scheduler->retain();
    _scheduler->release();
    _scheduler = scheduler;
}

void Node::scheduleUpdate()
{
    scheduleUpdateWithPriority(0);
}

void Node::scheduleUpdateWithPriority(int priority)
{
    // The last argument is the paused flag: a node off stage registers its update paused and
    // onEnter() resumes it. The schedule() forms and runAction() do the same.
    _scheduler->scheduleUpdate(this, priority, !_running);
}

void Node::unscheduleUpdate()
{
    _scheduler->unscheduleUpdate(this);
}

void Node::schedule(const std::function<void(float)>& callback, const std::string& key)
{
    _scheduler->schedule(callback, this, 0.0f, !_running, key);
}

void Node::schedule(const std::function<void(float)>& callback, float interval, const std::string& key)
{
    _scheduler->schedule(callback, this, interval, !_running, key);
}

void Node::schedule(const std::function<void(float)>& callback, float interval, unsigned int repeat, float delay,
                    const std::string& key)
{
    _scheduler->schedule(callback, this, interval, repeat, delay, !_running, key);
}

void Node::scheduleOnce(const std::function<void(float)>& callback, float delay, const std::string& key)
{
    _scheduler->schedule(callback, this, 0.0f, 0, delay, !_running, key);
}

void Node::unschedule(const std::string& key)
{
    _scheduler->unschedule(key, this);
}

bool Node::isScheduled(const std::string& key) const
{
    return _scheduler->isScheduled(key, this);
}

// Gives a member function a string key, since the scheduler finds callbacks by target and key. The
// pointer's bytes are written as hex, two digits each, so 0x3f becomes 3f; schedule(),
// unschedule() and isScheduled() build their keys here and so agree. The prefix sets these keys
// apart from names passed as strings.
std::string Node::keyForSelector(SEL_SCHEDULE selector)
{
    static const char digits[] = "0123456789abcdef";
    unsigned char bytes[sizeof(SEL_SCHEDULE)];
    std::memcpy(bytes, &selector, sizeof(bytes));
    std::string key = "sel:";
    for (unsigned char b : bytes) {
        key += digits[b >> 4];
        key += digits[b & 15];
    }
    return key;
}

void Node::schedule(SEL_SCHEDULE selector)
{
    schedule(selector, 0.0f, CC_REPEAT_FOREVER, 0.0f);
}

void Node::schedule(SEL_SCHEDULE selector, float interval)
{
    schedule(selector, interval, CC_REPEAT_FOREVER, 0.0f);
}

void Node::schedule(SEL_SCHEDULE selector, float interval, unsigned int repeat, float delay)
{
    // The callback holds a bare this, which is why the destructor has to unschedule everything for
    // the node.
    _scheduler->schedule([this, selector](float dt) { (this->*selector)(dt); }, this, interval, repeat, delay,
                         !_running, keyForSelector(selector));
}

void Node::scheduleOnce(SEL_SCHEDULE selector, float delay)
{
    schedule(selector, 0.0f, 0, delay);
}

void Node::unschedule(SEL_SCHEDULE selector)
{
    _scheduler->unschedule(keyForSelector(selector), this);
}

bool Node::isScheduled(SEL_SCHEDULE selector) const
{
    return _scheduler->isScheduled(keyForSelector(selector), this);
}

void Node::unscheduleAllCallbacks()
{
    _scheduler->unscheduleAllForTarget(this);
}

void Node::resume()
{
    resumeTargets();
}

void Node::pause()
{
    pauseTargets();
}

// Covers this node only; onEnter() and onExit() reach the children by their own recursion, while
// resume() and pause() leave them as they are.
void Node::resumeTargets()
{
    _scheduler->resumeTarget(this);
    _actionManager->resumeTarget(this);
    _eventDispatcher->resumeEventListenersForTarget(this);
}

void Node::pauseTargets()
{
    _scheduler->pauseTarget(this);
    _actionManager->pauseTarget(this);
    _eventDispatcher->pauseEventListenersForTarget(this);
}

void Node::update(float)
{
}

// ---------------------------------------------------------------- actions

void Node::setActionManager(ActionManager* actionManager)
{
    if (actionManager == _actionManager || actionManager == nullptr) {
        return;
    }
    // Actions on the old manager are stopped, not carried over.
    stopAllActions();
    actionManager->retain();
    _actionManager->release();
    _actionManager = actionManager;
}

Action* Node::runAction(Action* action)
{
    if (action == nullptr) {
        log("Node::runAction: null action");
        return nullptr;
    }
    _actionManager->addAction(action, this, !_running);
    return action;
}

void Node::stopAllActions()
{
    _actionManager->removeAllActionsFromTarget(this);
}

void Node::stopAction(Action* action)
{
    _actionManager->removeAction(action);
}

void Node::stopActionByTag(int tag)
{
    _actionManager->removeActionByTag(tag, this);
}

void Node::stopAllActionsByTag(int tag)
{
    _actionManager->removeAllActionsByTag(tag, this);
}

Action* Node::getActionByTag(int tag)
{
    return _actionManager->getActionByTag(tag, this);
}

ssize_t Node::getNumberOfRunningActions() const
{
    return _actionManager->getNumberOfRunningActionsInTarget(this);
}

void Node::setEventDispatcher(EventDispatcher* dispatcher)
{
    if (dispatcher == _eventDispatcher || dispatcher == nullptr) {
        return;
    }
    // Listeners are removed from the old dispatcher and have to be registered again on the new
    // one.
    _eventDispatcher->removeEventListenersForTarget(this);
    dispatcher->retain();
    _eventDispatcher->release();
    _eventDispatcher = dispatcher;
}

} // namespace engine
