#pragma once

#include "engine/base/Ref.h"

namespace engine {

class Node;

/// Base of everything runAction accepts.
class Action : public Ref {
public:
    static const int INVALID_TAG = -1;

    /// A copy that can run on another node (null where copying makes no sense).
    virtual Action* clone() const { return nullptr; }
    /// The opposite action (null where there is none).
    virtual Action* reverse() const { return nullptr; }
    virtual bool isDone() const { return true; }
    /// Called once before the first step.
    virtual void startWithTarget(Node* target);
    /// Called once after the last step or when stopped early; the action must not use the target afterwards.
    virtual void stop();
    /// Advances by dt seconds (once per frame).
    virtual void step(float dt);
    /// Applies normalised time t in [0, 1].
    virtual void update(float t);

    Node* getTarget() const { return _target; }
    void setTarget(Node* target) { _target = target; }
    Node* getOriginalTarget() const { return _originalTarget; }
    void setOriginalTarget(Node* target) { _originalTarget = target; }
    int getTag() const { return _tag; }
    void setTag(int tag) { _tag = tag; }

protected:
    Action() = default;
    ~Action() override = default;

    Node* _target = nullptr;
    Node* _originalTarget = nullptr;
    int _tag = INVALID_TAG;
};

/// An action with a known duration.
class FiniteTimeAction : public Action {
public:
    float getDuration() const { return _duration; }
    void setDuration(float duration) { _duration = duration; }

    FiniteTimeAction* clone() const override { return nullptr; }
    FiniteTimeAction* reverse() const override { return nullptr; }

protected:
    FiniteTimeAction() = default;
    ~FiniteTimeAction() override = default;

    float _duration = 0.0f;
};

} // namespace engine
