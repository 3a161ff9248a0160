/*
 * Declares the actions that do their work in a single update instead of spreading it over time.
 * ActionInstant holds the done flag and the start and step entry points; the concrete classes are
 * built through a static create() and supply their effect in update(). Inside a Sequence they are
 * driven by startWithTarget(), update() and stop(), not by step().
 */
#pragma once

#include "engine/actions/Action.h"

#include <functional>

namespace engine {

/// An action that happens at once.
class ActionInstant : public FiniteTimeAction {
public:
    // Sequence::update() asks this before updating the same child again, so the answer decides
    // whether an effect can run twice.
    bool isDone() const override { return _done; }
    void startWithTarget(Node* target) override;
    void step(float dt) override;
    void update(float t) override;
    // A null copy spreads: Sequence, Spawn and Repeat return null from their own clone() when a
    // child does.
    ActionInstant* clone() const override { return nullptr; }
    ActionInstant* reverse() const override { return nullptr; }

protected:
    ActionInstant() = default;

    bool _done = false;
};

/// Shows the node.
class Show : public ActionInstant {
public:
    static Show* create();
    void update(float t) override;
    Show* clone() const override;
    // Typed as the base class, unlike clone(), so the reverse may be a different kind of action.
    ActionInstant* reverse() const override;
};

/// Hides the node.
class Hide : public ActionInstant {
public:
    static Hide* create();
    void update(float t) override;
    Hide* clone() const override;
    ActionInstant* reverse() const override;
};

/// Flips the node's visibility.
class ToggleVisibility : public ActionInstant {
public:
    static ToggleVisibility* create();
    void update(float t) override;
    ToggleVisibility* clone() const override;
    ToggleVisibility* reverse() const override;
};

/// Removes the node from its parent.
class RemoveSelf : public ActionInstant {
public:
    static RemoveSelf* create(bool isNeedCleanUp = true);
    void update(float t) override;
    RemoveSelf* clone() const override;
    RemoveSelf* reverse() const override;

protected:
    bool _isNeedCleanUp = true;
};

/// Places the node at a position.
class Place : public ActionInstant {
public:
    static Place* create(float x, float y);
    void update(float t) override;
    Place* clone() const override;
    Place* reverse() const override;

protected:
    float _x = 0.0f;
    float _y = 0.0f;
};

/// Calls a function.
class CallFunc : public ActionInstant {
public:
    static CallFunc* create(const std::function<void()>& func);
    void update(float t) override;
    CallFunc* clone() const override;
    CallFunc* reverse() const override;

protected:
    std::function<void()> _function;
};

/// Calls a function with the target node.
class CallFuncN : public ActionInstant {
public:
    static CallFuncN* create(const std::function<void(Node*)>& func);
    void update(float t) override;
    CallFuncN* clone() const override;
    CallFuncN* reverse() const override;

protected:
    std::function<void(Node*)> _function;
};

} // namespace engine
