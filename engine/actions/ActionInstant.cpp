/*
 * Actions that do their whole work in a single update. The first step() calls update(1), which
 * marks the action done through the base class and then acts on the target or calls a function.
 * Starting clears the done flag, so one object can be run again. The create functions return
 * autoreleased objects, and clones carry the same settings.
 */
#include "engine/actions/ActionInstant.h"

#include "engine/nodes/Node.h"

namespace engine {

namespace {
template <class T>
T* autoreleased(T* object)
{
    object->autorelease();
    return object;
}
} // namespace

void ActionInstant::startWithTarget(Node* target)
{
    FiniteTimeAction::startWithTarget(target);
    _done = false;
}

void ActionInstant::step(float)
{
    // The elapsed time is ignored; the virtual call reaches the subclass's effect.
    update(1.0f);
}

void ActionInstant::update(float)
{
    _done = true;
}

Show* Show::create()
{
    return autoreleased(new Show());
}

void Show::update(float t)
{
    // Marks the action done even when there is no target to change.
    ActionInstant::update(t);
    if (_target) {
        _target->setVisible(true);
    }
}

Show* Show::clone() const
{
    return create();
}

ActionInstant* Show::reverse() const
{
    return Hide::create();
}

Hide* Hide::create()
{
    return autoreleased(new Hide());
}

void Hide::update(float t)
{
    ActionInstant::update(t);
    if (_target) {
        _target->setVisible(false);
    }
}

Hide* Hide::clone() const
{
    return create();
}

ActionInstant* Hide::reverse() const
{
    return Show::create();
}

ToggleVisibility* ToggleVisibility::create()
{
    return autoreleased(new ToggleVisibility());
}

void ToggleVisibility::update(float t)
{
    ActionInstant::update(t);
    if (_target) {
        // Depends on the state at the moment it runs, so a second toggle undoes the first and the
        // reverse is simply another toggle.
        _target->setVisible(!_target->isVisible());
    }
}

ToggleVisibility* ToggleVisibility::clone() const
{
    return create();
}

ToggleVisibility* ToggleVisibility::reverse() const
{
    return create();
}

RemoveSelf* RemoveSelf::create(bool isNeedCleanUp)
{
    auto* action = new RemoveSelf();
    action->_isNeedCleanUp = isNeedCleanUp;
    return autoreleased(action);
}

void RemoveSelf::update(float t)
{
    // The done flag is set before the removal, which is the last thing done here, so no member is
    // touched after it.
    ActionInstant::update(t);
    if (_target) {
        _target->removeFromParentAndCleanup(_isNeedCleanUp);
    }
}

RemoveSelf* RemoveSelf::clone() const
{
    return create(_isNeedCleanUp);
}

RemoveSelf* RemoveSelf::reverse() const
{
    // The former parent is not recorded, so the reverse removes the node as well.
    return create(_isNeedCleanUp);
}

Place* Place::create(float x, float y)
{
    auto* action = new Place();
    action->_x = x;
    action->_y = y;
    return autoreleased(action);
}

void Place::update(float t)
{
    ActionInstant::update(t);
    if (_target) {
        _target->setPosition(_x, _y);
    }
}

Place* Place::clone() const
{
    return create(_x, _y);
}

Place* Place::reverse() const
{
    // The earlier position is not recorded, so the reverse moves to the same point.
    return create(_x, _y);
}

CallFunc* CallFunc::create(const std::function<void()>& func)
{
    auto* action = new CallFunc();
    action->_function = func;
    return autoreleased(action);
}

void CallFunc::update(float t)
{
    ActionInstant::update(t);
    if (_function) {
        // The function may stop this action (and drop the last reference to it).
        retain();
        // The local copy keeps the callable and its captures alive until the call returns, even if
        // the member changes meanwhile.
        std::function<void()> function = _function;
        function();
        release();
    }
}

CallFunc* CallFunc::clone() const
{
    return create(_function);
}

CallFunc* CallFunc::reverse() const
{
    // A function has no known opposite, so the reverse calls the same one.
    return create(_function);
}

CallFuncN* CallFuncN::create(const std::function<void(Node*)>& func)
{
    auto* action = new CallFuncN();
    action->_function = func;
    return autoreleased(action);
}

void CallFuncN::update(float t)
{
    ActionInstant::update(t);
    if (_function) {
        // Guards against the callback dropping the last reference, as in CallFunc.
        retain();
        std::function<void(Node*)> function = _function;
        // The target is read at call time and is passed on even when null.
        function(_target);
        release();
    }
}

CallFuncN* CallFuncN::clone() const
{
    return create(_function);
}

CallFuncN* CallFuncN::reverse() const
{
    return create(_function);
}

} // namespace engine
