/*
 * Registers listeners and delivers events to them: fixed negative priorities first, then
 * scene-graph listeners from the topmost node down, then fixed positive ones. Lists are kept per
 * listener ID, and a registered listener holds one retain taken when it was added. While
 * _inDispatch is above zero the lists keep their shape: new listeners wait in _toAddedListeners,
 * and removed ones are unregistered at once but stay in place until the outermost dispatch ends.
 * _nodeListeners indexes listeners by node, so that a node's listeners can be paused or removed
 * together.
 */
#include "engine/events/EventDispatcher.h"

#include "engine/base/Director.h"
#include "engine/base/Log.h"
#include "engine/events/Event.h"
#include "engine/events/EventCustom.h"
#include "engine/events/EventListener.h"
#include "engine/events/EventListenerCustom.h"
#include "engine/events/EventListenerFocus.h"
#include "engine/events/EventListenerKeyboard.h"
#include "engine/events/EventListenerMouse.h"
#include "engine/nodes/Node.h"
#include "engine/nodes/Scene.h"

#include <algorithm>

namespace engine {

EventDispatcher::EventDispatcher()
{
    _dispatchScratch.reserve(32);
}

EventDispatcher::~EventDispatcher()
{
    // Releases the listeners first; the ListenerList objects hold only raw pointers and free
    // nothing themselves.
    removeAllEventListeners();
    for (auto& entry : _listenerMap) {
        delete entry.second;
    }
}

const std::string& EventDispatcher::listenerIDFor(const Event* event)
{
    static const std::string unknown = "__cc_unknown";
    switch (event->getType()) {
    case Event::Type::KEYBOARD:
        return EventListenerKeyboard::LISTENER_ID;
    case Event::Type::MOUSE:
        return EventListenerMouse::LISTENER_ID;
    case Event::Type::FOCUS:
        return EventListenerFocus::LISTENER_ID;
    case Event::Type::CUSTOM:
        // A custom event's name is its listener ID. The reference points into the event, so it is
        // valid only as long as the event lives.
        return static_cast<const EventCustom*>(event)->getEventName();
    default:
        return unknown;
    }
}

// ---------------------------------------------------------------- adding

void EventDispatcher::addEventListenerWithSceneGraphPriority(EventListener* listener, Node* node)
{
    if (listener == nullptr || node == nullptr) {
        log("EventDispatcher: null listener or node");
        return;
    }
    if (!listener->checkAvailable()) {
        log("EventDispatcher: listener has no callback");
        return;
    }
    if (listener->isRegistered()) {
        log("EventDispatcher: listener already registered");
        return;
    }
    listener->setAssociatedNode(node);
    // Priority 0 is what marks a listener as scene-graph: forceAdd() picks the list by it.
    listener->setFixedPriority(0);
    listener->setRegistered(true);
    // Starts paused; addListener() and forceAdd() then set the flag from whether the node is
    // running.
    listener->setPaused(true);
    // Reference owned by the dispatcher, given back when the listener is removed.
    listener->retain();
    addListener(listener);
}

void EventDispatcher::addEventListenerWithFixedPriority(EventListener* listener, int fixedPriority)
{
    if (listener == nullptr) {
        log("EventDispatcher: null listener");
        return;
    }
    if (fixedPriority == 0) {
        log("EventDispatcher: fixed priority 0 is reserved for scene-graph listeners");
        return;
    }
    if (!listener->checkAvailable()) {
        log("EventDispatcher: listener has no callback");
        return;
    }
    if (listener->isRegistered()) {
        log("EventDispatcher: listener already registered");
        return;
    }
    // Without a node the listener is not in _nodeListeners, so pausing or removing by target does
    // not reach it.
    listener->setAssociatedNode(nullptr);
    listener->setFixedPriority(fixedPriority);
    listener->setRegistered(true);
    listener->setPaused(false);
    listener->retain();
    addListener(listener);
}

EventListenerCustom* EventDispatcher::addCustomEventListener(const std::string& eventName,
                                                             const std::function<void(EventCustom*)>& callback)
{
    EventListenerCustom* listener = EventListenerCustom::create(eventName, callback);
    // Priority 1 is positive, so the listener hears after the scene-graph ones; among equal
    // priorities the stable sort keeps their order in the list.
    addEventListenerWithFixedPriority(listener, 1);
    return listener;
}

void EventDispatcher::addListener(EventListener* listener)
{
    if (_inDispatch > 0) {
        // Joins after the current dispatch.
        _toAddedListeners.push_back(listener);
        // Indexed by node right away, so removing or pausing the node's listeners during this
        // dispatch also finds one still waiting to join.
        if (Node* node = listener->getAssociatedNode()) {
            _nodeListeners[node].push_back(listener);
            listener->setPaused(!node->isRunning());
        }
        return;
    }
    if (Node* node = listener->getAssociatedNode()) {
        _nodeListeners[node].push_back(listener);
    }
    forceAdd(listener);
}

void EventDispatcher::forceAdd(EventListener* listener)
{
    ListenerList*& list = _listenerMap[listener->getListenerID()];
    if (list == nullptr) {
        list = new ListenerList();
    }
    if (listener->getFixedPriority() == 0) {
        list->sceneGraph.push_back(listener);
        Node* node = listener->getAssociatedNode();
        // Worked out again on joining, because the node may have started or stopped running since
        // the listener was added.
        listener->setPaused(node == nullptr || !node->isRunning());
    } else {
        list->fixed.push_back(listener);
        // Appended unsorted; the next outermost dispatch for this ID sorts the list.
        list->fixedDirty = true;
    }
}

// ---------------------------------------------------------------- removing

void EventDispatcher::removeListenerFromList(std::vector<EventListener*>& list, EventListener* listener, bool* found)
{
    auto it = std::find(list.begin(), list.end(), listener);
    if (it == list.end()) {
        return;
    }
    *found = true;
    if (_inDispatch > 0) {
        // Left in place (skipped as unregistered) until the dispatch ends.
        _toRemovedListeners.push_back(listener);
    } else {
        list.erase(it);
        listener->release();
    }
}

void EventDispatcher::removeEventListener(EventListener* listener)
{
    if (listener == nullptr || !listener->isRegistered()) {
        return;
    }
    // Clearing the flag first makes a running dispatch skip the listener at once, and makes a
    // second removal return early.
    listener->setRegistered(false);
    if (Node* node = listener->getAssociatedNode()) {
        auto it = _nodeListeners.find(node);
        if (it != _nodeListeners.end()) {
            auto& v = it->second;
            v.erase(std::remove(v.begin(), v.end(), listener), v.end());
            if (v.empty()) {
                _nodeListeners.erase(it);
            }
        }
    }
    auto pending = std::find(_toAddedListeners.begin(), _toAddedListeners.end(), listener);
    // A listener still waiting to join can be taken out and released at once, even during a
    // dispatch, since the delivery loops do not walk this list.
    if (pending != _toAddedListeners.end()) {
        _toAddedListeners.erase(pending);
        listener->setAssociatedNode(nullptr);
        listener->release();
        return;
    }
    bool found = false;
    auto mapIt = _listenerMap.find(listener->getListenerID());
    if (mapIt != _listenerMap.end()) {
        removeListenerFromList(mapIt->second->fixed, listener, &found);
        // The second search runs only when the first failed. After a successful one outside a
        // dispatch the listener may already be deleted, so it must not be used again.
        if (!found) {
            removeListenerFromList(mapIt->second->sceneGraph, listener, &found);
        }
    }
}

void EventDispatcher::removeEventListenersForType(int listenerType)
{
    // Collected first, because removeEventListener() erases from the lists being walked.
    std::vector<EventListener*> victims;
    for (auto& entry : _listenerMap) {
        for (auto* l : entry.second->fixed) {
            if (static_cast<int>(l->getType()) == listenerType) victims.push_back(l);
        }
        for (auto* l : entry.second->sceneGraph) {
            if (static_cast<int>(l->getType()) == listenerType) victims.push_back(l);
        }
    }
    for (auto* l : _toAddedListeners) {
        if (static_cast<int>(l->getType()) == listenerType) victims.push_back(l);
    }
    for (auto* l : victims) {
        removeEventListener(l);
    }
}

void EventDispatcher::removeEventListenersForTarget(Node* target, bool recursive)
{
    if (target == nullptr) {
        return;
    }
    auto it = _nodeListeners.find(target);
    if (it != _nodeListeners.end()) {
        // A copy, because removing the last listener erases this map entry and its vector.
        std::vector<EventListener*> victims = it->second;
        for (EventListener* l : victims) {
            removeEventListener(l);
        }
    }
    if (recursive) {
        for (Node* child : target->getChildren()) {
            removeEventListenersForTarget(child, true);
        }
    }
}

void EventDispatcher::removeCustomEventListeners(const std::string& customEventName)
{
    std::vector<EventListener*> victims;
    auto it = _listenerMap.find(customEventName);
    if (it != _listenerMap.end()) {
        // May include listeners already unregistered during a dispatch; removeEventListener()
        // skips those.
        victims.insert(victims.end(), it->second->fixed.begin(), it->second->fixed.end());
        victims.insert(victims.end(), it->second->sceneGraph.begin(), it->second->sceneGraph.end());
    }
    for (auto* l : _toAddedListeners) {
        if (l->getListenerID() == customEventName) victims.push_back(l);
    }
    for (auto* l : victims) {
        removeEventListener(l);
    }
}

void EventDispatcher::removeAllEventListeners()
{
    std::vector<EventListener*> victims(_toAddedListeners);
    for (auto& entry : _listenerMap) {
        victims.insert(victims.end(), entry.second->fixed.begin(), entry.second->fixed.end());
        victims.insert(victims.end(), entry.second->sceneGraph.begin(), entry.second->sceneGraph.end());
    }
    for (auto* l : victims) {
        removeEventListener(l);
    }
}

void EventDispatcher::cleanToRemovedListeners()
{
    for (EventListener* listener : _toRemovedListeners) {
        auto it = _listenerMap.find(listener->getListenerID());
        if (it == _listenerMap.end()) {
            continue;
        }
        for (std::vector<EventListener*>* list : {&it->second->fixed, &it->second->sceneGraph}) {
            auto found = std::find(list->begin(), list->end(), listener);
            if (found != list->end()) {
                list->erase(found);
                listener->release();
                break;
            }
        }
    }
    _toRemovedListeners.clear();
}

// ---------------------------------------------------------------- pausing

void EventDispatcher::pauseEventListenersForTarget(Node* target, bool recursive)
{
    setTargetListenersPaused(target, recursive, true);
}

void EventDispatcher::resumeEventListenersForTarget(Node* target, bool recursive)
{
    setTargetListenersPaused(target, recursive, false);
}

void EventDispatcher::setTargetListenersPaused(Node* target, bool recursive, bool paused)
{
    auto it = _nodeListeners.find(target);
    if (it != _nodeListeners.end()) {
        for (EventListener* l : it->second) {
            l->setPaused(paused);
        }
    }
    if (recursive) {
        for (Node* child : target->getChildren()) {
            setTargetListenersPaused(child, true, paused);
        }
    }
}

void EventDispatcher::setPriority(EventListener* listener, int fixedPriority)
{
    // Priority 0 would turn a fixed listener into a scene-graph one while it sits in the fixed
    // list, so neither direction is allowed.
    if (listener == nullptr || fixedPriority == 0 || listener->getFixedPriority() == 0) {
        return;
    }
    listener->setFixedPriority(fixedPriority);
    auto it = _listenerMap.find(listener->getListenerID());
    if (it != _listenerMap.end()) {
        it->second->fixedDirty = true;
    }
}

bool EventDispatcher::hasEventListener(const std::string& listenerID) const
{
    auto it = _listenerMap.find(listenerID);
    // A list stays in the map after its last listener has left, so finding the key is not enough.
    return it != _listenerMap.end() && (!it->second->fixed.empty() || !it->second->sceneGraph.empty());
}

// ---------------------------------------------------------------- dispatching

void EventDispatcher::sortSceneGraphListeners(ListenerList* list)
{
    // With fewer than two listeners there is nothing to order, and the walk over the whole scene
    // is saved.
    if (list->sceneGraph.size() < 2) {
        return;
    }
    // Number nodes in the order they are drawn; the last drawn is on top and hears first.
    _drawOrder.clear();
    int index = 0;
    struct Walker {
        std::unordered_map<const Node*, int>& order;
        int& index;
        void walk(Node* node)
        {
            // The split below relies on the children being in ascending z-order.
            node->sortAllChildren();
            auto& children = node->getChildren();
            size_t i = 0;
            for (; i < children.size() && children.at(i)->getLocalZOrder() < 0; ++i) {
                walk(children.at(i));
            }
            // Children with negative z-order are numbered before their parent, the others after
            // it. Parent P with A at -1 and B at 0 gives A 0, P 1, B 2, so B hears first, then P,
            // then A.
            order[node] = index++;
            for (; i < children.size(); ++i) {
                walk(children.at(i));
            }
        }
    };
    Walker walker{_drawOrder, index};
    if (Scene* scene = Director::getInstance()->getRunningScene()) {
        walker.walk(scene);
    }
    if (Node* notification = Director::getInstance()->getNotificationNode()) {
        // Walked after the scene, so its nodes get higher numbers and hear before the scene's.
        walker.walk(notification);
    }
    auto orderOf = [this](const EventListener* l) {
        auto it = _drawOrder.find(l->getAssociatedNode());
        // Nodes outside both trees get -1 and go last.
        return it == _drawOrder.end() ? -1 : it->second;
    };
    std::stable_sort(list->sceneGraph.begin(), list->sceneGraph.end(),
                     [&orderOf](const EventListener* a, const EventListener* b) { return orderOf(a) > orderOf(b); });
}

void EventDispatcher::dispatchEvent(Event* event)
{
    if (!_isEnabled || event == nullptr) {
        return;
    }
    auto it = _listenerMap.find(listenerIDFor(event));
    if (it == _listenerMap.end()) {
        return;
    }
    ListenerList* list = it->second;

    // Lists are only reordered by the outermost dispatch; nested ones use the current order.
    if (_inDispatch == 0) {
        if (list->fixedDirty) {
            std::stable_sort(list->fixed.begin(), list->fixed.end(), [](const EventListener* a, const EventListener* b) {
                return a->getFixedPriority() < b->getFixedPriority();
            });
            list->fixedDirty = false;
        }
        sortSceneGraphListeners(list);
    }

    // A count, not a flag: a listener may dispatch another event, and only the outermost call may
    // change the lists.
    ++_inDispatch;
    // Clears a stop left over from an earlier dispatch, so one event object can be sent again.
    event->resetStopped();
    auto deliver = [event](EventListener* l) {
        // Checked at each delivery, since an earlier listener may have paused, disabled or removed
        // this one. A skipped listener leaves the event's stop state as it was.
        if (l->isEnabled() && !l->isPaused() && l->isRegistered()) {
            event->setCurrentTarget(l->getAssociatedNode());
            l->onEvent(event);
        }
        return event->isStopped();
    };
    // Indices are stable: additions and removals wait until the dispatch ends.
    size_t f = 0;
    bool stopped = false;
    // f carries on into the last loop: with fixed priorities -2, -1, 3 it stops at index 2, and
    // the scene-graph listeners hear before the 3.
    for (; f < list->fixed.size() && list->fixed[f]->getFixedPriority() < 0 && !stopped; ++f) {
        stopped = deliver(list->fixed[f]);
    }
    for (size_t s = 0; s < list->sceneGraph.size() && !stopped; ++s) {
        stopped = deliver(list->sceneGraph[s]);
    }
    for (; f < list->fixed.size() && !stopped; ++f) {
        stopped = deliver(list->fixed[f]);
    }
    event->setCurrentTarget(nullptr);
    --_inDispatch;

    if (_inDispatch == 0) {
        // Removals come before additions, so for a listener removed and added again in one
        // dispatch the cleaning sees only its old slot.
        cleanToRemovedListeners();
        if (!_toAddedListeners.empty()) {
            std::vector<EventListener*> added;
            added.swap(_toAddedListeners);
            for (EventListener* l : added) {
                forceAdd(l);
            }
        }
    }
}

void EventDispatcher::dispatchCustomEvent(const std::string& eventName, void* optionalUserData)
{
    // The event lives on the stack, so a listener must not keep its pointer after onEvent()
    // returns, even with retain().
    EventCustom event(eventName);
    event.setUserData(optionalUserData);
    dispatchEvent(&event);
}

} // namespace engine
