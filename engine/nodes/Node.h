/*
 * Declares the scene-graph node: a Ref subclass that keeps a child list and a plain pointer back
 * to its parent, so transforms, colour, opacity and life-cycle state can be worked out along the
 * tree. Setters store local values, and dirty flags beside them mark what has to be recomputed. A
 * visit receives the parent's matrix and a set of change bits, and processParentFlags() turns
 * these into the bits handed to the children. Timers, actions and events go through three
 * collaborators held by pointer. Simple accessors are inline, and many of them do nothing but read
 * or write one field.
 */
#pragma once

#include "engine/base/Ref.h"
#include "engine/base/Vector.h"
#include "engine/math/Color3B.h"
#include "engine/math/Mat4.h"
#include "engine/math/Rect.h"
#include "engine/math/Size.h"
#include "engine/math/Vec2.h"
#include "engine/renderer/GLTypes.h"

#include <cstdint>
#include <functional>
#include <string>

namespace engine {

// Forward declarations are enough here because these classes appear only as pointers. Code that
// calls into them has to include their own headers.
class Action;
class ActionManager;
class EventDispatcher;
class Renderer;
class Scene;
class Scheduler;

/// Member-function callbacks in the engine's style.
typedef void (Ref::*SEL_SCHEDULE)(float);
// Takes a qualified name such as MyNode::tick. The cast picks the overload taking one float and
// converts a pointer to a derived-class member into a pointer to a Ref member, so the class must
// derive from Ref. The result may only be called on an object that really has that method,
// otherwise the behaviour is undefined.
#define CC_SCHEDULE_SELECTOR(_SELECTOR) static_cast<engine::SEL_SCHEDULE>(&_SELECTOR)
// The bound object keeps the plain target pointer and retains nothing, so the target must outlive
// the callback. Extra arguments are copied when the macro runs, not when the callback fires.
// std::bind drops call arguments that have no placeholder, so this form also fits a callback type
// that passes some.
#define CC_CALLBACK_0(__selector__, __target__, ...) std::bind(&__selector__, __target__, ##__VA_ARGS__)
#define CC_CALLBACK_1(__selector__, __target__, ...) \
    std::bind(&__selector__, __target__, std::placeholders::_1, ##__VA_ARGS__)
// The caller's two arguments come first and the extra bound ones follow, so the method's
// parameters must be in that order.
#define CC_CALLBACK_2(__selector__, __target__, ...) \
    std::bind(&__selector__, __target__, std::placeholders::_1, std::placeholders::_2, ##__VA_ARGS__)

/// Bits passed down visit(): what changed above this node since the last frame.
enum {
    // Each flag has its own bit so they can be combined: 1 | 2 gives a mask of 3, and a non-zero
    // result of flags & 3 means that at least one of the two changed.
    FLAGS_TRANSFORM_DIRTY = 1 << 0,
    FLAGS_CONTENT_SIZE_DIRTY = 1 << 1,
    FLAGS_DIRTY_MASK = FLAGS_TRANSFORM_DIRTY | FLAGS_CONTENT_SIZE_DIRTY,
};

/// The scene-graph node everything on screen derives from.
class Node : public Ref {
public:
    // Also the starting value of _tag, so nodes that were never tagged share it and it can't
    // identify one of them.
    static const int INVALID_TAG = -1;

    static Node* create();

    // Tree
    virtual void addChild(Node* child);
    virtual void addChild(Node* child, int localZOrder);
    virtual void addChild(Node* child, int localZOrder, int tag);
    virtual void addChild(Node* child, int localZOrder, const std::string& name);
    virtual Node* getChildByTag(int tag) const;
    virtual Node* getChildByName(const std::string& name) const;
    template <typename T>
    T getChildByName(const std::string& name) const { return static_cast<T>(getChildByName(name)); }
    // Hands out the live container, not a copy. Changing it directly skips the work of addChild()
    // and removeChild(), such as keeping the parent pointer in step, and adding or removing while
    // iterating can invalidate the loop.
    virtual Vector<Node*>& getChildren() { return _children; }
    virtual const Vector<Node*>& getChildren() const { return _children; }
    virtual ssize_t getChildrenCount() const { return _children.ssize(); }
    // Only stores the pointer: it neither adds this node to the parent's children nor retains the
    // parent. Calling it alone leaves the two sides of the tree disagreeing.
    virtual void setParent(Node* parent) { _parent = parent; }
    virtual Node* getParent() { return _parent; }
    virtual const Node* getParent() const { return _parent; }
    /// The scene this node is in, or null.
    virtual Scene* getScene() const;

    virtual void removeFromParent();
    virtual void removeFromParentAndCleanup(bool cleanup);
    // The default argument comes from the static type at the call, not from the override that
    // runs, so an override should repeat the same default.
    virtual void removeChild(Node* child, bool cleanup = true);
    virtual void removeChildByTag(int tag, bool cleanup = true);
    virtual void removeChildByName(const std::string& name, bool cleanup = true);
    virtual void removeAllChildren();
    virtual void removeAllChildrenWithCleanup(bool cleanup);
    virtual void reorderChild(Node* child, int localZOrder);
    /// Sorts children by local z then insertion order, when something changed.
    virtual void sortAllChildren();

    virtual void setTag(int tag) { _tag = tag; }
    virtual int getTag() const { return _tag; }
    virtual void setName(const std::string& name) { _name = name; }
    virtual const std::string& getName() const { return _name; }
    // Stored as is, with no ownership taken: the caller keeps the data alive and frees it. Use
    // setUserObject() for something that should be retained.
    virtual void setUserData(void* userData) { _userData = userData; }
    virtual void* getUserData() { return _userData; }
    /// Retains the object.
    virtual void setUserObject(Ref* userObject);
    virtual Ref* getUserObject() { return _userObject; }

    // Ordering
    virtual void setLocalZOrder(int localZOrder);
    virtual int getLocalZOrder() const { return _localZOrder; }
    // Just a store: unlike the local z, it doesn't touch the sibling order or mark the parent's
    // children for sorting.
    virtual void setGlobalZOrder(float globalZOrder) { _globalZOrder = globalZOrder; }
    virtual float getGlobalZOrder() const { return _globalZOrder; }
    /// Position among siblings of the same z (set when added or reordered).
    unsigned int getOrderOfArrival() const { return _orderOfArrival; }

    // Geometry
    virtual void setPosition(const Vec2& position);
    virtual void setPosition(float x, float y);
    virtual const Vec2& getPosition() const { return _position; }
    // Writes through both pointers unconditionally, so neither may be null.
    virtual void getPosition(float* x, float* y) const { *x = _position.x; *y = _position.y; }
    // Goes through the virtual two-float setPosition() with the other axis unchanged, so an
    // override of that overload sees single-axis moves too.
    virtual void setPositionX(float x) { setPosition(x, _position.y); }
    virtual float getPositionX() const { return _position.x; }
    virtual void setPositionY(float y) { setPosition(_position.x, y); }
    virtual float getPositionY() const { return _position.y; }
    /// Degrees, clockwise.
    virtual void setRotation(float rotation);
    virtual float getRotation() const { return _rotation; }
    virtual void setScale(float scale);
    virtual void setScale(float scaleX, float scaleY);
    // Reports the x scale alone. After setScale(2, 3) it returns 2, so use the per-axis getters
    // when the scales may differ.
    virtual float getScale() const { return _scaleX; }
    virtual void setScaleX(float scaleX);
    virtual float getScaleX() const { return _scaleX; }
    virtual void setScaleY(float scaleY);
    virtual float getScaleY() const { return _scaleY; }
    virtual void setAnchorPoint(const Vec2& anchorPoint);
    virtual const Vec2& getAnchorPoint() const { return _anchorPoint; }
    virtual const Vec2& getAnchorPointInPoints() const { return _anchorPointInPoints; }
    virtual void setIgnoreAnchorPointForPosition(bool ignore);
    virtual bool isIgnoreAnchorPointForPosition() const { return _ignoreAnchorPointForPosition; }
    // Non-virtual alias that forwards to the virtual setter; override that one and both spellings
    // follow.
    void ignoreAnchorPointForPosition(bool ignore) { setIgnoreAnchorPointForPosition(ignore); }
    virtual void setContentSize(const Size& contentSize);
    virtual const Size& getContentSize() const { return _contentSize; }
    virtual Rect getBoundingBox() const;

    virtual const Mat4& getNodeToParentTransform() const;
    virtual Mat4 getParentToNodeTransform() const;
    virtual Mat4 getNodeToWorldTransform() const;
    virtual Mat4 getWorldToNodeTransform() const;
    /// Sets an extra transform applied after the node's own (as if between node and parent).
    virtual void setAdditionalTransform(const Mat4* additionalTransform);

    Vec2 convertToNodeSpace(const Vec2& worldPoint) const;
    Vec2 convertToWorldSpace(const Vec2& nodePoint) const;
    /// Same, relative to the anchor point.
    Vec2 convertToNodeSpaceAR(const Vec2& worldPoint) const;
    Vec2 convertToWorldSpaceAR(const Vec2& nodePoint) const;

    // Look
    virtual void setVisible(bool visible) { _visible = visible; }
    virtual bool isVisible() const { return _visible; }
    virtual void setOpacity(GLubyte opacity);
    // The value held for this node itself; getDisplayedOpacity() returns the separate value that
    // updateDisplayedOpacity() takes a parent's opacity for. Colour is split the same way.
    virtual GLubyte getOpacity() const { return _realOpacity; }
    virtual GLubyte getDisplayedOpacity() const { return _displayedOpacity; }
    virtual void updateDisplayedOpacity(GLubyte parentOpacity);
    virtual bool isCascadeOpacityEnabled() const { return _cascadeOpacityEnabled; }
    virtual void setCascadeOpacityEnabled(bool enabled);
    virtual void setColor(const Color3B& color);
    virtual const Color3B& getColor() const { return _realColor; }
    virtual const Color3B& getDisplayedColor() const { return _displayedColor; }
    virtual void updateDisplayedColor(const Color3B& parentColor);
    virtual bool isCascadeColorEnabled() const { return _cascadeColorEnabled; }
    virtual void setCascadeColorEnabled(bool enabled);
    virtual void setOpacityModifyRGB(bool value) { _opacityModifyRGB = value; }
    virtual bool isOpacityModifyRGB() const { return _opacityModifyRGB; }

    // Life cycle
    virtual void onEnter();
    virtual void onEnterTransitionDidFinish();
    virtual void onExitTransitionDidStart();
    virtual void onExit();
    /// Stops actions and scheduled callbacks of this node and its children.
    virtual void cleanup();
    virtual bool isRunning() const { return _running; }

    // Drawing
    virtual void visit(Renderer* renderer, const Mat4& parentTransform, uint32_t parentFlags);
    virtual void draw(Renderer* renderer, const Mat4& transform, uint32_t flags);
    /// Visits under the director's current model-view matrix (identity outside a frame), as
    /// between a render texture's begin() and end().
    virtual void visit();

    // Scheduling
    virtual void setScheduler(Scheduler* scheduler);
    virtual Scheduler* getScheduler() { return _scheduler; }
    void scheduleUpdate();
    void scheduleUpdateWithPriority(int priority);
    void unscheduleUpdate();
    /// Every frame.
    void schedule(const std::function<void(float)>& callback, const std::string& key);
    /// Every interval seconds (0: every frame).
    void schedule(const std::function<void(float)>& callback, float interval, const std::string& key);
    /// repeat + 1 times, the first after delay.
    void schedule(const std::function<void(float)>& callback, float interval, unsigned int repeat, float delay,
                  const std::string& key);
    void scheduleOnce(const std::function<void(float)>& callback, float delay, const std::string& key);
    void unschedule(const std::string& key);
    /// Member-function forms; the selector is its own key.
    void schedule(SEL_SCHEDULE selector);
    void schedule(SEL_SCHEDULE selector, float interval);
    void schedule(SEL_SCHEDULE selector, float interval, unsigned int repeat, float delay);
    void scheduleOnce(SEL_SCHEDULE selector, float delay);
    void unschedule(SEL_SCHEDULE selector);
    bool isScheduled(SEL_SCHEDULE selector) const;
    bool isScheduled(const std::string& key) const;
    void unscheduleAllCallbacks();
    virtual void resume();
    virtual void pause();
    virtual void update(float delta);
    // What entering and leaving the running scene do to this node's timers, actions and
    // listeners. Not virtual: a game class may give pause() a meaning of its own (the level's
    // pause key) without changing what leaving the screen does.
    void resumeTargets();
    void pauseTargets();

    // Actions
    virtual void setActionManager(ActionManager* actionManager);
    virtual ActionManager* getActionManager() { return _actionManager; }
    Action* runAction(Action* action);
    void stopAllActions();
    void stopAction(Action* action);
    void stopActionByTag(int tag);
    void stopAllActionsByTag(int tag);
    Action* getActionByTag(int tag);
    ssize_t getNumberOfRunningActions() const;

    // Events
    virtual void setEventDispatcher(EventDispatcher* dispatcher);
    virtual EventDispatcher* getEventDispatcher() const { return _eventDispatcher; }

    /// Default init, for subclasses.
    virtual bool init();

protected:
    Node();
    // Being protected, the constructor and destructor keep outside code from placing a Node on the
    // stack or deleting it through a Node pointer; its lifetime runs through create() and the
    // reference count.
    ~Node() override;

    void insertChild(Node* child, int z);
    void addChildHelper(Node* child, int localZOrder, int tag, const std::string& name, bool setTag);
    void detachChild(Node* child, ssize_t index, bool doCleanup);
    /// Combines the parent's transform with this node's; returns the flags for the children.
    uint32_t processParentFlags(const Mat4& parentTransform, uint32_t parentFlags);
    // Gives a selector a string key, the same kind of key the std::function forms take.
    static std::string keyForSelector(SEL_SCHEDULE selector);
    void updateCascadeOpacity();
    void disableCascadeOpacity();
    void updateCascadeColor();
    void disableCascadeColor();
    // Empty hook for subclasses that must react to a colour or opacity change; a plain node has
    // nothing to update.
    virtual void updateColor() {}

    Vec2 _position;
    float _rotation = 0.0f;
    float _scaleX = 1.0f;
    float _scaleY = 1.0f;
    Vec2 _anchorPoint;
    Vec2 _anchorPointInPoints;
    Size _contentSize;
    // Starts true, so a new node counts as changed before any size has been set.
    bool _contentSizeDirty = true;
    bool _ignoreAnchorPointForPosition = false;

    // Mutable because the const getNodeToParentTransform() returns a reference to a matrix, which
    // lets it refresh this cached one on demand. Code that changes an input of the matrix must set
    // _transformDirty, or readers get the old result.
    mutable Mat4 _transform;
    mutable bool _transformDirty = true;
    mutable bool _transformUpdated = true;
    Mat4 _additionalTransform;
    bool _useAdditionalTransform = false;
    /// World transform of the last visit.
    Mat4 _modelViewTransform;

    int _localZOrder = 0;
    float _globalZOrder = 0.0f;
    unsigned int _orderOfArrival = 0;

    Vector<Node*> _children;
    // Plain back pointer. Retaining the parent from here could create a reference cycle that keeps
    // both nodes alive.
    Node* _parent = nullptr;
    bool _reorderChildDirty = false;

    int _tag = INVALID_TAG;
    std::string _name;
    void* _userData = nullptr;
    Ref* _userObject = nullptr;

    // These three start null and their getters return them unchecked.
    Scheduler* _scheduler = nullptr;
    ActionManager* _actionManager = nullptr;
    EventDispatcher* _eventDispatcher = nullptr;

    bool _running = false;
    bool _visible = true;
    bool _isTransitionFinished = false;

    // Both pairs start at full opacity and white, so the displayed and own values agree until
    // something is set.
    GLubyte _displayedOpacity = 255;
    GLubyte _realOpacity = 255;
    Color3B _displayedColor{255, 255, 255};
    Color3B _realColor{255, 255, 255};
    // Cascading is off by default, so passing colour or opacity on to children has to be enabled
    // on the node, separately for each.
    bool _cascadeColorEnabled = false;
    bool _cascadeOpacityEnabled = false;
    bool _opacityModifyRGB = false;
};

} // namespace engine
