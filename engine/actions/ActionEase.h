/*
 * Declares interval actions that own another interval action and feed it a curved time. The base
 * class handles ownership, start and stop, a middle class adds a power, and the concrete classes
 * override update() with their curve. Objects come from the static create functions, which return
 * an autoreleased ease, or null for a null action.
 */
#pragma once

#include "engine/actions/ActionInterval.h"

namespace engine {

/// Wraps an interval action and reshapes its time.
class ActionEase : public ActionInterval {
public:
    // Must succeed before the action is started, updated, stopped, cloned or reversed, as those
    // use the inner action unchecked.
    bool initWithAction(ActionInterval* action);
    // The ease keeps its own reference; a caller who needs the action longer must retain it.
    ActionInterval* getInnerAction() const { return _inner; }
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;

    ~ActionEase() override;

protected:

    // Holds one reference, released in the destructor.
    ActionInterval* _inner = nullptr;
};

/// An ease with a rate (power).
class EaseRateAction : public ActionEase {
public:
    // Hides the one-argument version, so a rate has to be given.
    bool initWithAction(ActionInterval* action, float rate);
    float getRate() const { return _rate; }
    // Takes effect at the next update, because the curves read the rate each time.
    void setRate(float rate) { _rate = rate; }

protected:
    // A rate of 1 leaves time unchanged in all three rate eases.
    float _rate = 1.0f;
};

/// Slow start: t^rate.
class EaseIn : public EaseRateAction {
public:
    static EaseIn* create(ActionInterval* action, float rate);
    void update(float t) override;
    EaseIn* clone() const override;
    EaseRateAction* reverse() const override;
};

/// Slow end: t^(1/rate).
class EaseOut : public EaseRateAction {
public:
    static EaseOut* create(ActionInterval* action, float rate);
    void update(float t) override;
    EaseOut* clone() const override;
    // Returns the shared base type, because reversing turns one class into the other.
    EaseRateAction* reverse() const override;
};

/// Slow start and end.
class EaseInOut : public EaseRateAction {
public:
    static EaseInOut* create(ActionInterval* action, float rate);
    void update(float t) override;
    EaseInOut* clone() const override;
    EaseInOut* reverse() const override;
};

/// Overshoots a little, then settles.
class EaseBackOut : public ActionEase {
public:
    static EaseBackOut* create(ActionInterval* action);
    // Passes values above 1 to the inner action.
    void update(float t) override;
    EaseBackOut* clone() const override;
    ActionEase* reverse() const override;
};

/// Backs up a little before starting.
class EaseBackIn : public ActionEase {
public:
    static EaseBackIn* create(ActionInterval* action);
    // Passes values below 0 to the inner action.
    void update(float t) override;
    EaseBackIn* clone() const override;
    ActionEase* reverse() const override;
};

/// Quintic start: t^5.
class EaseQuinticActionIn : public ActionEase {
public:
    static EaseQuinticActionIn* create(ActionInterval* action);
    void update(float t) override;
    EaseQuinticActionIn* clone() const override;
    ActionEase* reverse() const override;
};

/// Quintic end.
class EaseQuinticActionOut : public ActionEase {
public:
    static EaseQuinticActionOut* create(ActionInterval* action);
    void update(float t) override;
    EaseQuinticActionOut* clone() const override;
    ActionEase* reverse() const override;
};

/// Sine in and out.
class EaseSineInOut : public ActionEase {
public:
    static EaseSineInOut* create(ActionInterval* action);
    void update(float t) override;
    EaseSineInOut* clone() const override;
    EaseSineInOut* reverse() const override;
};

} // namespace engine
