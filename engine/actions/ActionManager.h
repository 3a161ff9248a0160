#pragma once

#include "engine/base/Ref.h"

#include <sys/types.h>
#include <unordered_map>
#include <vector>

namespace engine {

class Action;
class Node;

/// Steps every running action once per frame; the scheduler updates it with its time scale.
class ActionManager : public Ref {
public:
    ActionManager();
    ~ActionManager() override;

    /// Starts action on target right away; running actions of the target keep running.
    void addAction(Action* action, Node* target, bool paused);
    void removeAllActions();
    void removeAllActionsFromTarget(Node* target);
    void removeAction(Action* action);
    void removeActionByTag(int tag, Node* target);
    void removeAllActionsByTag(int tag, Node* target);
    Action* getActionByTag(int tag, const Node* target) const;
    ssize_t getNumberOfRunningActionsInTarget(const Node* target) const;
    ssize_t getNumberOfRunningActions() const;

    void pauseTarget(Node* target);
    void resumeTarget(Node* target);

    void update(float dt);

private:
    struct Element {
        Node* target = nullptr; ///< Retained while it has actions.
        std::vector<Action*> actions; ///< Retained; null slots are removed actions.
        bool paused = false;
        bool removed = false;
    };

    Element* find(const Node* target) const;
    void removeSlot(Element* element, size_t index);
    void purge();

    std::vector<Element*> _elements; ///< In order of first action.
    std::unordered_map<const Node*, Element*> _byTarget;
    bool _updating = false;
    bool _needsPurge = false;
};

} // namespace engine
