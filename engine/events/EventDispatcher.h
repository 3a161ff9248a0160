#pragma once

#include "engine/base/Ref.h"

#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine {

class Event;
class EventCustom;
class EventListener;
class EventListenerCustom;
class Node;

/// Delivers events to listeners: fixed priorities below 0 first (lower first), then listeners
/// bound to nodes of the scene (the node drawn on top first), then fixed priorities above 0.
class EventDispatcher : public Ref {
public:
    EventDispatcher();
    ~EventDispatcher() override;

    /// Binds the listener to node: it receives events while the node is running, in draw order.
    void addEventListenerWithSceneGraphPriority(EventListener* listener, Node* node);
    /// fixedPriority must not be 0.
    void addEventListenerWithFixedPriority(EventListener* listener, int fixedPriority);
    EventListenerCustom* addCustomEventListener(const std::string& eventName,
                                                const std::function<void(EventCustom*)>& callback);

    void removeEventListener(EventListener* listener);
    void removeEventListenersForType(int listenerType);
    void removeEventListenersForTarget(Node* target, bool recursive = false);
    void removeCustomEventListeners(const std::string& customEventName);
    void removeAllEventListeners();

    void pauseEventListenersForTarget(Node* target, bool recursive = false);
    void resumeEventListenersForTarget(Node* target, bool recursive = false);
    void setPriority(EventListener* listener, int fixedPriority);

    /// Turns all dispatching on or off.
    void setEnabled(bool isEnabled) { _isEnabled = isEnabled; }
    bool isEnabled() const { return _isEnabled; }

    void dispatchEvent(Event* event);
    void dispatchCustomEvent(const std::string& eventName, void* optionalUserData = nullptr);
    bool hasEventListener(const std::string& listenerID) const;

private:
    void setTargetListenersPaused(Node* target, bool recursive, bool paused);
    struct ListenerList {
        std::vector<EventListener*> fixed;      ///< Sorted by priority when dispatched.
        std::vector<EventListener*> sceneGraph; ///< Sorted by draw order when dispatched.
        bool fixedDirty = false;
    };

    void addListener(EventListener* listener);
    void forceAdd(EventListener* listener);
    void removeListenerFromList(std::vector<EventListener*>& list, EventListener* listener, bool* found);
    void cleanToRemovedListeners();
    void sortSceneGraphListeners(ListenerList* list);
    /// A reference: dispatching (every mouse move, every frame's director events) copies no string.
    static const std::string& listenerIDFor(const Event* event);

    std::unordered_map<std::string, ListenerList*> _listenerMap;
    std::vector<EventListener*> _toAddedListeners;
    std::vector<EventListener*> _toRemovedListeners;
    std::unordered_map<Node*, std::vector<EventListener*>> _nodeListeners;
    std::unordered_map<const Node*, int> _drawOrder;
    std::vector<EventListener*> _dispatchScratch;
    int _inDispatch = 0;
    bool _isEnabled = true;
};

} // namespace engine
