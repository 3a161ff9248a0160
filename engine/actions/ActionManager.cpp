/*
 * Keeps one element per target, holding that target's actions in the order added, and steps them
 * from update. A map finds the live element of a target, while a vector fixes the stepping order.
 * Removal has two stages: removeSlot nulls a slot and releases the action, then purge compacts the
 * lists, deletes emptied elements and releases their targets. While _updating is set, purge does
 * nothing, so an action may add or remove others during its step without moving what the loops are
 * walking.
 */
#include "engine/actions/ActionManager.h"

#include "engine/actions/Action.h"
#include "engine/base/Log.h"
#include "engine/nodes/Node.h"

#include <algorithm>

namespace engine {

ActionManager::ActionManager() = default;

ActionManager::~ActionManager()
{
    removeAllActions();
    _updating = false;
    purge();
}

ActionManager::Element* ActionManager::find(const Node* target) const
{
    auto it = _byTarget.find(target);
    return it == _byTarget.end() ? nullptr : it->second;
}

void ActionManager::addAction(Action* action, Node* target, bool paused)
{
    if (action == nullptr || target == nullptr) {
        return;
    }
    Element* element = find(target);
    if (element == nullptr) {
        element = new Element();
        element->target = target;
        // The paused argument counts just for a new element. A target that already has actions
        // keeps its current state, whatever the caller passes.
        element->paused = paused;
        target->retain();
        _elements.push_back(element);
        _byTarget[target] = element;
    }
    if (std::find(element->actions.begin(), element->actions.end(), action) != element->actions.end()) {
        log("ActionManager::addAction: action already running");
        return;
    }
    action->retain();
    // The action is listed before it starts, so a startWithTarget that calls back into the manager
    // already finds it.
    element->actions.push_back(action);
    action->startWithTarget(target);
}

// Clears one slot; while updating the slot stays (as null) so indices do not shift.
void ActionManager::removeSlot(Element* element, size_t index)
{
    Action* action = element->actions[index];
    if (action == nullptr) {
        return;
    }
    // Nulled before the release: if that destroys the action and calls back here, the lists no
    // longer show it.
    element->actions[index] = nullptr;
    _needsPurge = true;
    action->release();
    bool empty = std::all_of(element->actions.begin(), element->actions.end(), [](Action* a) { return a == nullptr; });
    if (empty && !element->removed) {
        // The element leaves the map at once, but its memory and its hold on the target last until
        // purge. An addAction for the same target in between therefore builds a new element at the
        // end of the list.
        element->removed = true;
        _byTarget.erase(element->target);
    }
    if (!_updating) {
        purge();
    }
}

void ActionManager::purge()
{
    if (!_needsPurge || _updating) {
        return;
    }
    // Cleared before the targets are released, because a release can lead to further removals that
    // set it again and purge on their own.
    _needsPurge = false;
    std::vector<Node*> toRelease;
    for (Element* element : _elements) {
        element->actions.erase(std::remove(element->actions.begin(), element->actions.end(), nullptr),
                               element->actions.end());
    }
    _elements.erase(std::remove_if(_elements.begin(), _elements.end(),
                                   [&toRelease](Element* e) {
                                       if (e->removed) {
                                           toRelease.push_back(e->target);
                                           delete e;
                                           return true;
                                       }
                                       return false;
                                   }),
                    _elements.end());
    // Releasing a target may delete it, which calls back into removeAllActionsFromTarget.
    for (Node* target : toRelease) {
        target->release();
    }
}

void ActionManager::removeAllActions()
{
    // Purged once at the end: purging per target would shift the list under the loop.
    bool wasUpdating = _updating;
    _updating = true;
    for (size_t i = 0; i < _elements.size(); ++i) {
        if (!_elements[i]->removed) {
            removeAllActionsFromTarget(_elements[i]->target);
        }
    }
    // Restores the earlier value instead of false, so a call made from inside update leaves the
    // purge to update.
    _updating = wasUpdating;
    purge();
}

void ActionManager::removeAllActionsFromTarget(Node* target)
{
    Element* element = find(target);
    if (element == nullptr) {
        return;
    }
    bool wasUpdating = _updating;
    _updating = true; // keep the element alive until every slot is cleared
    for (size_t i = 0; i < element->actions.size(); ++i) {
        removeSlot(element, i);
    }
    _updating = wasUpdating;
    purge();
}

void ActionManager::removeAction(Action* action)
{
    if (action == nullptr) {
        return;
    }
    Element* element = find(action->getOriginalTarget());
    if (element == nullptr) {
        return;
    }
    auto it = std::find(element->actions.begin(), element->actions.end(), action);
    if (it != element->actions.end()) {
        removeSlot(element, static_cast<size_t>(it - element->actions.begin()));
    }
}

void ActionManager::removeActionByTag(int tag, Node* target)
{
    Element* element = find(target);
    if (element == nullptr) {
        return;
    }
    for (size_t i = 0; i < element->actions.size(); ++i) {
        if (element->actions[i] && element->actions[i]->getTag() == tag) {
            // Outside an update this call may purge and delete the element, so the loop must not
            // touch it again. Only the first match goes.
            removeSlot(element, i);
            return;
        }
    }
}

void ActionManager::removeAllActionsByTag(int tag, Node* target)
{
    Element* element = find(target);
    if (element == nullptr) {
        return;
    }
    bool wasUpdating = _updating;
    // Holds the purge back so that the element and its indices stay valid while several slots are
    // cleared.
    _updating = true;
    for (size_t i = 0; i < element->actions.size(); ++i) {
        if (element->actions[i] && element->actions[i]->getTag() == tag) {
            removeSlot(element, i);
        }
    }
    _updating = wasUpdating;
    purge();
}

Action* ActionManager::getActionByTag(int tag, const Node* target) const
{
    Element* element = find(target);
    if (element == nullptr) {
        return nullptr;
    }
    for (Action* action : element->actions) {
        if (action && action->getTag() == tag) {
            return action;
        }
    }
    return nullptr;
}

ssize_t ActionManager::getNumberOfRunningActionsInTarget(const Node* target) const
{
    Element* element = find(target);
    if (element == nullptr) {
        return 0;
    }
    return static_cast<ssize_t>(std::count_if(element->actions.begin(), element->actions.end(),
                                              [](Action* a) { return a != nullptr; }));
}

ssize_t ActionManager::getNumberOfRunningActions() const
{
    ssize_t count = 0;
    for (const Element* element : _elements) {
        // A target can have a removed element and a newer live one during an update. The count
        // looks up by target, so with two new actions the old element would add those 2 again and
        // give 4.
        if (!element->removed) {
            count += getNumberOfRunningActionsInTarget(element->target);
        }
    }
    return count;
}

void ActionManager::pauseTarget(Node* target)
{
    // Without a live element nothing is remembered: pausing a target that has no actions does not
    // affect actions added later.
    if (Element* element = find(target)) {
        element->paused = true;
    }
}

void ActionManager::resumeTarget(Node* target)
{
    if (Element* element = find(target)) {
        element->paused = false;
    }
}

void ActionManager::update(float dt)
{
    _updating = true;
    // Elements and actions added while stepping are appended and stepped in this same pass,
    // as the engine we mirror does; removed ones leave null slots purged afterwards.
    for (size_t e = 0; e < _elements.size(); ++e) {
        Element* element = _elements[e];
        if (element->removed || element->paused) {
            continue;
        }
        // Indexed, with the size read on each turn, because a step may append to this vector and
        // reallocate it, which would invalidate iterators.
        for (size_t i = 0; i < element->actions.size(); ++i) {
            Action* action = element->actions[i];
            if (action == nullptr) {
                continue;
            }
            // Keeps the action alive through its own step, even if that step removes it and drops
            // the manager's reference.
            action->retain();
            action->step(dt);
            // The action may have been removed (or its target stopped) during its step.
            if (i < element->actions.size() && element->actions[i] == action && action->isDone()) {
                action->stop();
                // stop may itself remove the action, so the slot is compared once more before it
                // is cleared.
                if (element->actions[i] == action) {
                    removeSlot(element, i);
                }
            }
            action->release();
            // Actions added for this target from now on go to a new element, which the outer loop
            // reaches later in this pass.
            if (element->removed) {
                break;
            }
        }
    }
    _updating = false;
    purge();
}

} // namespace engine
