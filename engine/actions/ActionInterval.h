/*
 * Declares the time-based actions: a common base that owns the clock, containers that combine
 * other actions, and leaf actions that animate one property of a node. Values given to create()
 * describe the goal, while start values are filled in by startWithTarget(), so that call has to
 * come before the first update(). Containers hold a retained reference to their children and
 * release it when destroyed. A clone() or reverse() yields a new action that has not been started,
 * or null where none can be made.
 */
#pragma once

#include "engine/actions/Action.h"
#include "engine/math/Color3B.h"
#include "engine/math/Vec2.h"
#include "engine/renderer/GLTypes.h"

#include <vector>

namespace engine {

/// An action that runs over a duration; subclasses implement update(t).
class ActionInterval : public FiniteTimeAction {
public:
    // Not virtual: subclasses declare overloads with more parameters, and those hide this one.
    bool initWithDuration(float duration);
    // Stays at 0 for a child that a container drives through update() alone.
    float getElapsed() const { return _elapsed; }

    bool isDone() const override;
    void step(float dt) override;
    void startWithTarget(Node* target) override;
    ActionInterval* clone() const override { return nullptr; }
    // Null is what ScaleTo, RotateTo, FadeTo and TintTo inherit: they know where to end, but not
    // where the node stood before they ran.
    ActionInterval* reverse() const override { return nullptr; }

protected:
    ActionInterval() = default;

    float _elapsed = 0.0f;
    // Set again by each startWithTarget(); while it is true, the next step() ignores its dt.
    bool _firstTick = true;
    bool _done = false;
};

/// Runs actions one after another.
class Sequence : public ActionInterval {
public:
    /// Null-terminated list.
    static Sequence* create(FiniteTimeAction* action1, ...);
    // Longer lists become nested pairs, so the returned object holds two children however many are
    // given. An empty list or a null entry gives null.
    static Sequence* create(const std::vector<FiniteTimeAction*>& actions);
    static Sequence* createWithTwoActions(FiniteTimeAction* one, FiniteTimeAction* two);

    bool initWithTwoActions(FiniteTimeAction* one, FiniteTimeAction* two);
    Sequence* clone() const override;
    Sequence* reverse() const override;
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;
    bool isDone() const override;

    ~Sequence() override;

protected:

    // Both are non-null after a successful init, and the other methods use them without checking.
    FiniteTimeAction* _actions[2] = {nullptr, nullptr};
    // Fraction of the total time, from 0 to 1, at which the second action takes over.
    float _split = 0.0f;
    // Index of the child updated last, or -1 before the first update().
    int _last = -1;
};

/// Runs actions together; lasts as long as the longest.
class Spawn : public ActionInterval {
public:
    /// Null-terminated list.
    static Spawn* create(FiniteTimeAction* action1, ...);
    static Spawn* create(const std::vector<FiniteTimeAction*>& actions);
    static Spawn* createWithTwoActions(FiniteTimeAction* one, FiniteTimeAction* two);

    bool initWithTwoActions(FiniteTimeAction* one, FiniteTimeAction* two);
    Spawn* clone() const override;
    Spawn* reverse() const override;
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;

    ~Spawn() override;

protected:

    // Either child may be a Sequence that wraps the caller's action together with a delay, which
    // gives both the same length.
    FiniteTimeAction* _one = nullptr;
    FiniteTimeAction* _two = nullptr;
};

/// Runs an action a number of times.
class Repeat : public ActionInterval {
public:
    static Repeat* create(FiniteTimeAction* action, unsigned int times);

    bool initWithAction(FiniteTimeAction* action, unsigned int times);
    Repeat* clone() const override;
    Repeat* reverse() const override;
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;
    bool isDone() const override;
    // The Repeat keeps its own reference, so a caller that needs the action for longer must retain
    // it.
    FiniteTimeAction* getInnerAction() const { return _innerAction; }

    ~Repeat() override;

protected:

    FiniteTimeAction* _innerAction = nullptr;
    unsigned int _times = 0;
    // Rounds completed since the last start, from 0 up to _times.
    unsigned int _total = 0;
    // Overall progress at which the current round ends, for example 0.5 during the second of four
    // rounds.
    float _nextDt = 0.0f;
};

/// Runs an action again and again until stopped.
class RepeatForever : public ActionInterval {
public:
    // Takes an ActionInterval because step() uses getElapsed(), which is declared there.
    static RepeatForever* create(ActionInterval* action);

    bool initWithAction(ActionInterval* action);
    RepeatForever* clone() const override;
    RepeatForever* reverse() const override;
    void startWithTarget(Node* target) override;
    void step(float dt) override;
    // Does not finish by itself, so whoever runs it has to stop it.
    bool isDone() const override { return false; }
    ActionInterval* getInnerAction() const { return _innerAction; }

    ~RepeatForever() override;

protected:

    ActionInterval* _innerAction = nullptr;
};

/// Waits.
class DelayTime : public ActionInterval {
public:
    static DelayTime* create(float duration);
    DelayTime* clone() const override;
    DelayTime* reverse() const override;
    // Empty, as the base class clock alone decides when the wait ends.
    void update(float) override {}
};

/// Moves by an offset.
class MoveBy : public ActionInterval {
public:
    static MoveBy* create(float duration, const Vec2& delta);
    bool initWithDuration(float duration, const Vec2& delta);
    MoveBy* clone() const override;
    MoveBy* reverse() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    // Offset of the whole move; MoveTo recomputes it at each start.
    Vec2 _delta;
    // Not necessarily where the move began, since update() shifts it by outside movement.
    Vec2 _startPosition;
    Vec2 _previousPosition;
};

/// Moves to a position (moves made meanwhile by others add up, as for MoveBy).
class MoveTo : public MoveBy {
public:
    static MoveTo* create(float duration, const Vec2& position);
    bool initWithDuration(float duration, const Vec2& position);
    MoveTo* clone() const override;
    // Only the destination is known when the action is created, so there is no position to go back
    // to.
    MoveTo* reverse() const override { return nullptr; }
    void startWithTarget(Node* target) override;

protected:
    Vec2 _endPosition;
};

/// Scales to a factor.
class ScaleTo : public ActionInterval {
public:
    static ScaleTo* create(float duration, float scale);
    static ScaleTo* create(float duration, float scaleX, float scaleY);
    bool initWithDuration(float duration, float scaleX, float scaleY);
    ScaleTo* clone() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    float _startScaleX = 1.0f;
    float _startScaleY = 1.0f;
    // An absolute end scale for ScaleTo; ScaleBy keeps its factor in the same fields.
    float _endScaleX = 1.0f;
    float _endScaleY = 1.0f;
    float _deltaX = 0.0f;
    float _deltaY = 0.0f;
};

/// Multiplies the scale by a factor.
class ScaleBy : public ScaleTo {
public:
    static ScaleBy* create(float duration, float scale);
    static ScaleBy* create(float duration, float scaleX, float scaleY);
    ScaleBy* clone() const override;
    ScaleBy* reverse() const override;
    // Replaces only the deltas, so the inherited update() works unchanged.
    void startWithTarget(Node* target) override;
};

/// Rotates to an angle in degrees along the shorter way.
class RotateTo : public ActionInterval {
public:
    static RotateTo* create(float duration, float angle);
    bool initWithDuration(float duration, float angle);
    RotateTo* clone() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    float _dstAngle = 0.0f;
    float _startAngle = 0.0f;
    // Signed turn in degrees, chosen at each start from the node's rotation at that time.
    float _diffAngle = 0.0f;
};

/// Rotates by an angle in degrees (clockwise).
class RotateBy : public ActionInterval {
public:
    static RotateBy* create(float duration, float deltaAngle);
    bool initWithDuration(float duration, float deltaAngle);
    RotateBy* clone() const override;
    RotateBy* reverse() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    // Used as given, so its sign sets the direction and values beyond 360 make more than one turn.
    float _deltaAngle = 0.0f;
    float _startAngle = 0.0f;
};

/// Fades the node's opacity to a byte value.
class FadeTo : public ActionInterval {
public:
    static FadeTo* create(float duration, GLubyte opacity);
    bool initWithDuration(float duration, GLubyte opacity);
    FadeTo* clone() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    GLubyte _toOpacity = 0;
    GLubyte _fromOpacity = 0;
};

/// Fades to 255.
class FadeIn : public FadeTo {
public:
    static FadeIn* create(float duration);
    FadeIn* clone() const override;
    // Returns FadeTo because FadeOut is declared further down and cannot serve as a covariant
    // return type here.
    FadeTo* reverse() const override;
};

/// Fades to 0.
class FadeOut : public FadeTo {
public:
    static FadeOut* create(float duration);
    FadeOut* clone() const override;
    FadeTo* reverse() const override;
};

/// Tints the node's colour.
class TintTo : public ActionInterval {
public:
    static TintTo* create(float duration, GLubyte red, GLubyte green, GLubyte blue);
    static TintTo* create(float duration, const Color3B& color);
    bool initWithDuration(float duration, GLubyte red, GLubyte green, GLubyte blue);
    TintTo* clone() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    Color3B _to;
    // Colour read from the node at each start; update() mixes from it towards _to.
    Color3B _from;
};

/// Blinks the node a number of times, restoring its visibility at the end.
class Blink : public ActionInterval {
public:
    static Blink* create(float duration, int blinks);
    bool initWithDuration(float duration, int blinks);
    Blink* clone() const override;
    Blink* reverse() const override;
    void startWithTarget(Node* target) override;
    // Has to be called to get the original visibility back, as update() may leave the node hidden.
    void stop() override;
    void update(float t) override;

protected:
    int _times = 0;
    bool _originalState = true;
};

} // namespace engine
