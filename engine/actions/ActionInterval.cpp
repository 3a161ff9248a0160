/*
 * Implements actions that change a node gradually, plus the containers that chain, overlap and
 * loop them. A top-level action is started with startWithTarget(), which captures the node's
 * current state, and then receives frame times through step(). That turns elapsed time into a
 * fraction from 0 to 1 for update(), which interpolates. Sequence, Spawn and Repeat drive their
 * children through startWithTarget(), update() and stop(), so the children's own clocks do not
 * advance; RepeatForever steps its child instead. The create() functions return autoreleased
 * objects, and containers retain their children until destruction.
 */
#include "engine/actions/ActionInterval.h"

#include "engine/actions/ActionInstant.h"
#include "engine/base/Log.h"
#include "engine/math/MathUtil.h"
#include "engine/nodes/Node.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdarg>

namespace engine {

namespace {

// Fills the second slot of a one-action sequence.
class ExtraAction final : public ActionInstant {
public:
    // The result is autoreleased, so the pair that receives it has to retain it.
    static ExtraAction* create()
    {
        auto* a = new ExtraAction();
        a->autorelease();
        return a;
    }
    ExtraAction* clone() const override { return create(); }
    ExtraAction* reverse() const override { return create(); }
};

// Shared tail of the create() functions. The init call is an argument, so it has finished before
// this body runs and its result decides the object's fate. A failed object was never autoreleased,
// so it is deleted directly and the caller gets null.
template <class T>
T* autoreleased(T* object, bool ok)
{
    if (ok) {
        object->autorelease();
        return object;
    }
    delete object;
    return nullptr;
}

// Sequence and Spawn are built as a left-leaning chain of pairs; a single action is paired
// with an action that does nothing.
template <typename Pair>
Pair* chainOfPairs(const std::vector<FiniteTimeAction*>& actions, const char* name)
{
    if (actions.empty()) {
        log("%s::create: no actions", name);
        return nullptr;
    }
    // The loop below starts at index 1. Without this branch prev would still be the bare action
    // and the final cast to Pair would be wrong.
    if (actions.size() == 1) {
        return Pair::createWithTwoActions(actions[0], ExtraAction::create());
    }
    // For A, B, C the loop builds Pair(A, B) and then Pair(Pair(A, B), C).
    FiniteTimeAction* prev = actions[0];
    for (size_t i = 1; i < actions.size(); ++i) {
        prev = Pair::createWithTwoActions(prev, actions[i]);
        // A null entry makes the pair's init fail, which abandons the whole chain. Pairs built so
        // far are autoreleased, so nothing has to be freed by hand.
        if (prev == nullptr) {
            return nullptr;
        }
    }
    // By now prev came from Pair::createWithTwoActions() and is not an element of the input, which
    // makes the downcast valid.
    return static_cast<Pair*>(prev);
}

// Reads until a null pointer, so the caller's list must end with one; otherwise va_arg would read
// past the arguments. A null first action gives an empty vector, which chainOfPairs() rejects.
std::vector<FiniteTimeAction*> collectActions(FiniteTimeAction* first, va_list args)
{
    std::vector<FiniteTimeAction*> actions;
    for (FiniteTimeAction* a = first; a != nullptr; a = va_arg(args, FiniteTimeAction*)) {
        actions.push_back(a);
    }
    return actions;
}

} // namespace

// ---------------------------------------------------------------- ActionInterval

bool ActionInterval::initWithDuration(float duration)
{
    // A negative duration becomes 0, and step() then passes 1 to update() on its first call.
    _duration = std::max(duration, 0.0f);
    _elapsed = 0.0f;
    _firstTick = true;
    _done = false;
    return true;
}

// Only step() moves _elapsed forward. An interval with a positive duration that a Sequence drives
// through update() therefore reports false here even at its end.
bool ActionInterval::isDone() const
{
    return _elapsed >= _duration;
}

// The first step only starts the clock (elapsed becomes a tiny epsilon rather than dt), as in
// the engine we mirror; later steps add dt. The epsilon also absorbs float rounding, so that
// 60 steps of 1/60 end a one-second action on the 61st step rather than the 62nd.
void ActionInterval::step(float dt)
{
    if (_firstTick) {
        _firstTick = false;
        _elapsed = MATH_EPSILON;
    } else {
        _elapsed += dt;
    }
    // Guards the division: an action with almost no length jumps to its end state on the first
    // step. Otherwise 0.5 seconds into a 2 second action gives 0.25.
    float t = _duration > FLT_EPSILON ? _elapsed / _duration : 1.0f;
    // The last step can overshoot the duration; the clamp makes update() receive exactly 1, so the
    // action lands on its end value.
    update(std::max(0.0f, std::min(1.0f, t)));
}

// Rewinds the clock as well as setting the target, so the same object can run more than once.
void ActionInterval::startWithTarget(Node* target)
{
    FiniteTimeAction::startWithTarget(target);
    _elapsed = 0.0f;
    _firstTick = true;
    _done = false;
}

// ---------------------------------------------------------------- Sequence

Sequence* Sequence::create(FiniteTimeAction* action1, ...)
{
    va_list args;
    va_start(args, action1);
    const std::vector<FiniteTimeAction*> actions = collectActions(action1, args);
    va_end(args);
    return create(actions);
}

Sequence* Sequence::create(const std::vector<FiniteTimeAction*>& actions)
{
    return chainOfPairs<Sequence>(actions, "Sequence");
}

Sequence* Sequence::createWithTwoActions(FiniteTimeAction* one, FiniteTimeAction* two)
{
    auto* seq = new Sequence();
    return autoreleased(seq, seq->initWithTwoActions(one, two));
}

bool Sequence::initWithTwoActions(FiniteTimeAction* one, FiniteTimeAction* two)
{
    // Checked before getDuration() is called on either argument. On failure no child has been
    // retained and both slots stay null for the destructor.
    if (one == nullptr || two == nullptr) {
        log("Sequence: null action");
        return false;
    }
    initWithDuration(one->getDuration() + two->getDuration());
    // The children may arrive autoreleased; these retains keep them alive and are balanced in the
    // destructor.
    one->retain();
    two->retain();
    _actions[0] = one;
    _actions[1] = two;
    return true;
}

Sequence::~Sequence()
{
    CC_SAFE_RELEASE(_actions[0]);
    CC_SAFE_RELEASE(_actions[1]);
}

Sequence* Sequence::clone() const
{
    FiniteTimeAction* a = _actions[0]->clone();
    FiniteTimeAction* b = _actions[1]->clone();
    return a && b ? createWithTwoActions(a, b) : nullptr;
}

// Swaps the halves as well as reversing each: A then B becomes reversed B then reversed A. One
// child without a reverse, such as MoveTo, makes the whole result null.
Sequence* Sequence::reverse() const
{
    FiniteTimeAction* a = _actions[1]->reverse();
    FiniteTimeAction* b = _actions[0]->reverse();
    return a && b ? createWithTwoActions(a, b) : nullptr;
}

void Sequence::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    // Share of the total time taken by the first action: 1 second followed by 3 gives 0.25. With
    // no total length the split is 0, so the first update() selects the second action after
    // running the first to its end.
    _split = _duration > FLT_EPSILON ? _actions[0]->getDuration() / _duration : 0.0f;
    // -1 means that neither child has been started yet, so stop() has nothing to forward.
    _last = -1;
}

void Sequence::stop()
{
    // Only the child that ran last is still open; the other was stopped at the switch in update().
    if (_last != -1) {
        _actions[_last]->stop();
    }
    ActionInterval::stop();
}

// Maps overall progress to one child and its local progress, closing the other child when the
// boundary is crossed. With a split of 0.25, t = 0.1 gives the first child 0.4, and t = 0.5 gives
// the second (0.5 - 0.25) / 0.75, about 0.33.
void Sequence::update(float t)
{
    int found = 0;
    float newT = 0.0f;
    if (t < _split) {
        found = 0;
        newT = _split > 0.0f ? t / _split : 1.0f;
    } else {
        found = 1;
        // A split of 1 means the second child has no length; it gets 1 directly, which also avoids
        // dividing by zero.
        newT = _split >= 1.0f ? 1.0f : (t - _split) / (1.0f - _split);
    }

    if (found == 1) {
        if (_last == -1) {
            // The first action was skipped over in one step: run it to its end first.
            _actions[0]->startWithTarget(_target);
            _actions[0]->update(1.0f);
            _actions[0]->stop();
        } else if (_last == 0) {
            // The previous frame may have left the first child short of 1, so it is taken to its
            // end before the second one reads the node's state.
            _actions[0]->update(1.0f);
            _actions[0]->stop();
        }
    } else if (_last == 1) {
        // Time went backwards (a reversed ease): undo the second action.
        _actions[1]->update(0.0f);
        _actions[1]->stop();
    }

    // An instant action already done must not run twice.
    if (found == _last && _actions[found]->isDone()) {
        return;
    }
    // A child is started only when it becomes current, so its startWithTarget() sees the node as
    // the previous child left it.
    if (found != _last) {
        _actions[found]->startWithTarget(_target);
    }
    _actions[found]->update(newT);
    // Recorded last, because the tests above compare against the child of the previous call.
    _last = found;
}

bool Sequence::isDone() const
{
    return ActionInterval::isDone();
}

// ---------------------------------------------------------------- Spawn

Spawn* Spawn::create(FiniteTimeAction* action1, ...)
{
    va_list args;
    va_start(args, action1);
    const std::vector<FiniteTimeAction*> actions = collectActions(action1, args);
    va_end(args);
    return create(actions);
}

Spawn* Spawn::create(const std::vector<FiniteTimeAction*>& actions)
{
    return chainOfPairs<Spawn>(actions, "Spawn");
}

Spawn* Spawn::createWithTwoActions(FiniteTimeAction* one, FiniteTimeAction* two)
{
    auto* spawn = new Spawn();
    return autoreleased(spawn, spawn->initWithTwoActions(one, two));
}

bool Spawn::initWithTwoActions(FiniteTimeAction* one, FiniteTimeAction* two)
{
    if (one == nullptr || two == nullptr) {
        log("Spawn: null action");
        return false;
    }
    float d1 = one->getDuration();
    float d2 = two->getDuration();
    initWithDuration(std::max(d1, d2));
    // The shorter one is padded with a delay so both end together.
    if (d1 > d2) {
        // For 2 and 0.5 seconds, the second becomes a sequence of itself and a 1.5 second delay.
        // Both children can then take the same t in update().
        two = Sequence::createWithTwoActions(two, DelayTime::create(d1 - d2));
    } else if (d1 < d2) {
        one = Sequence::createWithTwoActions(one, DelayTime::create(d2 - d1));
    }
    _one = one;
    _two = two;
    // The retain comes after the padding, since a local pointer may now refer to a new
    // autoreleased Sequence instead of the caller's action.
    _one->retain();
    _two->retain();
    return true;
}

Spawn::~Spawn()
{
    CC_SAFE_RELEASE(_one);
    CC_SAFE_RELEASE(_two);
}

Spawn* Spawn::clone() const
{
    FiniteTimeAction* a = _one->clone();
    FiniteTimeAction* b = _two->clone();
    return a && b ? createWithTwoActions(a, b) : nullptr;
}

// A padded child reverses to delay first and action second, so actions that started together now
// end together.
Spawn* Spawn::reverse() const
{
    FiniteTimeAction* a = _one->reverse();
    FiniteTimeAction* b = _two->reverse();
    return a && b ? createWithTwoActions(a, b) : nullptr;
}

void Spawn::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    _one->startWithTarget(target);
    _two->startWithTarget(target);
}

void Spawn::stop()
{
    _one->stop();
    _two->stop();
    ActionInterval::stop();
}

// _one goes first, so if both children write the same absolute value, such as opacity, the one
// from _two remains.
void Spawn::update(float t)
{
    _one->update(t);
    _two->update(t);
}

// ---------------------------------------------------------------- Repeat

Repeat* Repeat::create(FiniteTimeAction* action, unsigned int times)
{
    auto* repeat = new Repeat();
    return autoreleased(repeat, repeat->initWithAction(action, times));
}

bool Repeat::initWithAction(FiniteTimeAction* action, unsigned int times)
{
    if (action == nullptr) {
        log("Repeat: null action");
        return false;
    }
    // With times = 0 the duration is 0 and isDone() is true from the start.
    initWithDuration(action->getDuration() * times);
    _times = times;
    _innerAction = action;
    _innerAction->retain();
    _total = 0;
    return true;
}

Repeat::~Repeat()
{
    CC_SAFE_RELEASE(_innerAction);
}

Repeat* Repeat::clone() const
{
    FiniteTimeAction* inner = _innerAction->clone();
    return inner ? create(inner, _times) : nullptr;
}

Repeat* Repeat::reverse() const
{
    FiniteTimeAction* inner = _innerAction->reverse();
    return inner ? create(inner, _times) : nullptr;
}

void Repeat::startWithTarget(Node* target)
{
    _total = 0;
    ActionInterval::startWithTarget(target);
    // Progress at which the first round ends: four rounds give 0.25. The 0 for a zero-length
    // action is not used, because update() returns before reading it.
    _nextDt = _duration > FLT_EPSILON ? _innerAction->getDuration() / _duration : 0.0f;
    // Opens the first round; update() opens the later ones.
    _innerAction->startWithTarget(target);
}

void Repeat::stop()
{
    _innerAction->stop();
    ActionInterval::stop();
}

// Splits overall progress into rounds of equal length. With 3 rounds, a jump from t = 0.1 to t =
// 0.5 ends round one, moves _nextDt to about 0.667 and updates round two with (0.5 - 0.333) /
// 0.333, about 0.5.
void Repeat::update(float t)
{
    // Returning from this branch keeps the divisions below away from a zero duration. _total
    // survives between calls, so another update() does not run the rounds again until
    // startWithTarget() resets it.
    if (_duration <= FLT_EPSILON) {
        // Instant inner action: all repetitions at once.
        while (_total < _times) {
            _innerAction->startWithTarget(_target);
            _innerAction->update(1.0f);
            _innerAction->stop();
            ++_total;
        }
        return;
    }
    float slice = _innerAction->getDuration() / _duration;
    if (t >= _nextDt) {
        // A loop and not a single test, because one long frame may cross several round ends, and
        // each crossed round must still receive its update(1).
        while (t >= _nextDt && _total < _times) {
            _innerAction->update(1.0f);
            ++_total;
            // Stopping and then starting lets the new round read the node as the finished one left
            // it, so a MoveBy of 10 repeated three times moves the node by 30.
            _innerAction->stop();
            _innerAction->startWithTarget(_target);
            // Computed from the round count instead of adding slice each time, so rounding errors
            // do not pile up.
            _nextDt = slice * static_cast<float>(_total + 1);
        }
        // At the very end, finish the last round even if rounding left it short.
        if (t >= 1.0f && _total < _times) {
            _innerAction->update(1.0f);
            ++_total;
        }
        if (_total < _times) {
            // _nextDt - slice is where the current round began, so the quotient is the progress
            // inside that round.
            _innerAction->update((t - (_nextDt - slice)) / slice);
        } else {
            // The loop restarts the action even after the final round, so that start has to be
            // closed here.
            _innerAction->stop();
        }
    } else {
        // No round end was crossed, so the fraction is enough: with 2 rounds, t = 0.4 gives 0.8
        // and t = 0.6 gives 0.2.
        _innerAction->update(std::fmod(t * static_cast<float>(_times), 1.0f));
    }
}

// Counts rounds and not time, so the action ends only once the last update(1) has been delivered.
bool Repeat::isDone() const
{
    return _total >= _times;
}

// ---------------------------------------------------------------- RepeatForever

RepeatForever* RepeatForever::create(ActionInterval* action)
{
    auto* repeat = new RepeatForever();
    return autoreleased(repeat, repeat->initWithAction(action));
}

bool RepeatForever::initWithAction(ActionInterval* action)
{
    if (action == nullptr) {
        log("RepeatForever: null action");
        return false;
    }
    // There is no real length to report, so a container that adds up durations counts this action
    // as 0.
    initWithDuration(0.0f);
    _innerAction = action;
    _innerAction->retain();
    return true;
}

RepeatForever::~RepeatForever()
{
    CC_SAFE_RELEASE(_innerAction);
}

RepeatForever* RepeatForever::clone() const
{
    ActionInterval* inner = _innerAction->clone();
    return inner ? create(inner) : nullptr;
}

RepeatForever* RepeatForever::reverse() const
{
    ActionInterval* inner = _innerAction->reverse();
    return inner ? create(inner) : nullptr;
}

void RepeatForever::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    _innerAction->startWithTarget(target);
}

void RepeatForever::step(float dt)
{
    // The child is stepped and not updated, so it keeps its own clock and its own isDone() tells
    // when a round is over.
    _innerAction->step(dt);
    if (!_innerAction->isDone()) {
        return;
    }
    float duration = _innerAction->getDuration();
    _innerAction->startWithTarget(_target);
    if (duration <= FLT_EPSILON) {
        return; // a zero-length round runs once per frame
    }
    // Carry the overshoot into the next round so the period does not drift.
    float diff = _innerAction->getElapsed() - duration;
    if (diff > duration) {
        diff = std::fmod(diff, duration);
    }
    _innerAction->step(0.0f);
    _innerAction->step(std::max(diff, 0.0f));
}

// ---------------------------------------------------------------- DelayTime

DelayTime* DelayTime::create(float duration)
{
    auto* delay = new DelayTime();
    return autoreleased(delay, delay->initWithDuration(duration));
}

DelayTime* DelayTime::clone() const
{
    return create(_duration);
}

DelayTime* DelayTime::reverse() const
{
    // Waiting has no direction, so an equal delay serves as the reverse; this is what lets a
    // padded Spawn be reversed.
    return create(_duration);
}

// ---------------------------------------------------------------- MoveBy / MoveTo

MoveBy* MoveBy::create(float duration, const Vec2& delta)
{
    auto* move = new MoveBy();
    return autoreleased(move, move->initWithDuration(duration, delta));
}

bool MoveBy::initWithDuration(float duration, const Vec2& delta)
{
    // The qualification is needed: this two-argument overload hides the base one, so the plain
    // name would not find it.
    ActionInterval::initWithDuration(duration);
    _delta = delta;
    return true;
}

MoveBy* MoveBy::clone() const
{
    return create(_duration, _delta);
}

MoveBy* MoveBy::reverse() const
{
    // The offset is relative, so negating it is enough; the start is read anew when the reversed
    // action begins.
    return create(_duration, -_delta);
}

void MoveBy::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    // Both are equal at first, so the first update() sees no outside movement unless the node has
    // moved since.
    _previousPosition = _startPosition = target->getPosition();
}

// Moves made by other actions or code meanwhile are kept (they shift the start).
void MoveBy::update(float t)
{
    if (_target == nullptr) {
        return;
    }
    Vec2 current = _target->getPosition();
    // If the node was left at 10 and now stands at 15, the start shifts by 5 and the rest of the
    // move runs from there.
    _startPosition += current - _previousPosition;
    Vec2 next = _startPosition + _delta * t;
    _target->setPosition(next);
    // Remembers what was set here, so the next difference holds only changes made elsewhere.
    _previousPosition = next;
}

MoveTo* MoveTo::create(float duration, const Vec2& position)
{
    auto* move = new MoveTo();
    return autoreleased(move, move->initWithDuration(duration, position));
}

bool MoveTo::initWithDuration(float duration, const Vec2& position)
{
    ActionInterval::initWithDuration(duration);
    _endPosition = position;
    return true;
}

MoveTo* MoveTo::clone() const
{
    return create(_duration, _endPosition);
}

void MoveTo::startWithTarget(Node* target)
{
    MoveBy::startWithTarget(target);
    // Turns the destination into an offset, after which MoveBy::update() does the work. It is
    // recomputed at each start, so a restart from another place still aims at _endPosition.
    _delta = _endPosition - target->getPosition();
}

// ---------------------------------------------------------------- ScaleTo / ScaleBy

ScaleTo* ScaleTo::create(float duration, float scale)
{
    return create(duration, scale, scale);
}

ScaleTo* ScaleTo::create(float duration, float scaleX, float scaleY)
{
    auto* scale = new ScaleTo();
    return autoreleased(scale, scale->initWithDuration(duration, scaleX, scaleY));
}

bool ScaleTo::initWithDuration(float duration, float scaleX, float scaleY)
{
    ActionInterval::initWithDuration(duration);
    _endScaleX = scaleX;
    _endScaleY = scaleY;
    return true;
}

ScaleTo* ScaleTo::clone() const
{
    return create(_duration, _endScaleX, _endScaleY);
}

void ScaleTo::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    _startScaleX = target->getScaleX();
    _startScaleY = target->getScaleY();
    _deltaX = _endScaleX - _startScaleX;
    _deltaY = _endScaleY - _startScaleY;
}

void ScaleTo::update(float t)
{
    if (_target) {
        // Written from the stored start values, so a scale set by other code meanwhile is
        // overwritten, unlike a position in MoveBy.
        _target->setScale(_startScaleX + _deltaX * t, _startScaleY + _deltaY * t);
    }
}

ScaleBy* ScaleBy::create(float duration, float scale)
{
    return create(duration, scale, scale);
}

ScaleBy* ScaleBy::create(float duration, float scaleX, float scaleY)
{
    auto* scale = new ScaleBy();
    return autoreleased(scale, scale->initWithDuration(duration, scaleX, scaleY));
}

ScaleBy* ScaleBy::clone() const
{
    return create(_duration, _endScaleX, _endScaleY);
}

ScaleBy* ScaleBy::reverse() const
{
    // A zero factor has no inverse, so there is no action that could undo it.
    if (_endScaleX == 0.0f || _endScaleY == 0.0f) {
        return nullptr;
    }
    // Factors are inverted, not negated: doubling is undone by 0.5.
    return create(_duration, 1.0f / _endScaleX, 1.0f / _endScaleY);
}

void ScaleBy::startWithTarget(Node* target)
{
    ScaleTo::startWithTarget(target);
    // Here _endScaleX is a factor: a start of 2 and a factor of 3 give a delta of 4 and an end of
    // 6. This must follow the base call, which reads the start scales and sets deltas meant for an
    // absolute end.
    _deltaX = _startScaleX * _endScaleX - _startScaleX;
    _deltaY = _startScaleY * _endScaleY - _startScaleY;
}

// ---------------------------------------------------------------- RotateTo / RotateBy

RotateTo* RotateTo::create(float duration, float angle)
{
    auto* rotate = new RotateTo();
    return autoreleased(rotate, rotate->initWithDuration(duration, angle));
}

bool RotateTo::initWithDuration(float duration, float angle)
{
    ActionInterval::initWithDuration(duration);
    _dstAngle = angle;
    return true;
}

RotateTo* RotateTo::clone() const
{
    return create(_duration, _dstAngle);
}

void RotateTo::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    _startAngle = target->getRotation();
    // Drops whole turns but keeps the sign: 730 becomes 10 and -370 becomes -10.
    _startAngle = _startAngle > 0.0f ? std::fmod(_startAngle, 360.0f) : std::fmod(_startAngle, -360.0f);
    _diffAngle = _dstAngle - _startAngle;
    // From 350 to 10 the difference is -340, which the second test turns into 20; the node ends at
    // 370, the same heading as 10. One turn of correction is enough for destinations from -180 to
    // 180.
    if (_diffAngle > 180.0f) {
        _diffAngle -= 360.0f;
    }
    if (_diffAngle < -180.0f) {
        _diffAngle += 360.0f;
    }
}

void RotateTo::update(float t)
{
    if (_target) {
        _target->setRotation(_startAngle + _diffAngle * t);
    }
}

RotateBy* RotateBy::create(float duration, float deltaAngle)
{
    auto* rotate = new RotateBy();
    return autoreleased(rotate, rotate->initWithDuration(duration, deltaAngle));
}

bool RotateBy::initWithDuration(float duration, float deltaAngle)
{
    ActionInterval::initWithDuration(duration);
    _deltaAngle = deltaAngle;
    return true;
}

RotateBy* RotateBy::clone() const
{
    return create(_duration, _deltaAngle);
}

RotateBy* RotateBy::reverse() const
{
    return create(_duration, -_deltaAngle);
}

void RotateBy::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    // The start is not reduced to one turn, and neither is the delta, so 720 makes two full turns.
    _startAngle = target->getRotation();
}

void RotateBy::update(float t)
{
    if (_target) {
        _target->setRotation(_startAngle + _deltaAngle * t);
    }
}

// ---------------------------------------------------------------- fades

FadeTo* FadeTo::create(float duration, GLubyte opacity)
{
    auto* fade = new FadeTo();
    return autoreleased(fade, fade->initWithDuration(duration, opacity));
}

bool FadeTo::initWithDuration(float duration, GLubyte opacity)
{
    ActionInterval::initWithDuration(duration);
    _toOpacity = opacity;
    return true;
}

FadeTo* FadeTo::clone() const
{
    return create(_duration, _toOpacity);
}

void FadeTo::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    // Starts from whatever opacity the node has now, so a fade can take over from an interrupted
    // one without a jump.
    _fromOpacity = target->getOpacity();
}

void FadeTo::update(float t)
{
    if (_target) {
        float value = static_cast<float>(_fromOpacity) + (static_cast<float>(_toOpacity) - _fromOpacity) * t;
        // The clamp matters because converting a float outside the byte's range is undefined in
        // C++. From 200 to 100, t = 0.5 gives 150.
        _target->setOpacity(static_cast<GLubyte>(std::max(0.0f, std::min(255.0f, value))));
    }
}

FadeIn* FadeIn::create(float duration)
{
    auto* fade = new FadeIn();
    return autoreleased(fade, fade->initWithDuration(duration, 255));
}

FadeIn* FadeIn::clone() const
{
    return create(_duration);
}

FadeTo* FadeIn::reverse() const
{
    // Fades to 0, not back to the opacity at which this action began.
    return FadeOut::create(_duration);
}

FadeOut* FadeOut::create(float duration)
{
    auto* fade = new FadeOut();
    return autoreleased(fade, fade->initWithDuration(duration, 0));
}

FadeOut* FadeOut::clone() const
{
    return create(_duration);
}

FadeTo* FadeOut::reverse() const
{
    // Goes to full opacity even if the node was partly transparent before fading out.
    return FadeIn::create(_duration);
}

// ---------------------------------------------------------------- TintTo

TintTo* TintTo::create(float duration, GLubyte red, GLubyte green, GLubyte blue)
{
    auto* tint = new TintTo();
    return autoreleased(tint, tint->initWithDuration(duration, red, green, blue));
}

TintTo* TintTo::create(float duration, const Color3B& color)
{
    return create(duration, color.r, color.g, color.b);
}

bool TintTo::initWithDuration(float duration, GLubyte red, GLubyte green, GLubyte blue)
{
    ActionInterval::initWithDuration(duration);
    _to = Color3B(red, green, blue);
    return true;
}

TintTo* TintTo::clone() const
{
    return create(_duration, _to);
}

void TintTo::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    _from = target->getColor();
}

void TintTo::update(float t)
{
    if (_target) {
        auto mix = [t](GLubyte a, GLubyte b) {
            // Mixed in float because the difference can be negative, then truncated: 0 to 255 at t
            // = 0.5 gives 127.
            return static_cast<GLubyte>(static_cast<float>(a) + (static_cast<float>(b) - a) * t);
        };
        _target->setColor(Color3B(mix(_from.r, _to.r), mix(_from.g, _to.g), mix(_from.b, _to.b)));
    }
}

// ---------------------------------------------------------------- Blink

Blink* Blink::create(float duration, int blinks)
{
    auto* blink = new Blink();
    return autoreleased(blink, blink->initWithDuration(duration, blinks));
}

bool Blink::initWithDuration(float duration, int blinks)
{
    // update() divides by this count, so zero has to be refused here; create() then returns null.
    if (blinks <= 0) {
        log("Blink: blinks must be positive");
        return false;
    }
    ActionInterval::initWithDuration(duration);
    _times = blinks;
    return true;
}

Blink* Blink::clone() const
{
    return create(_duration, _times);
}

Blink* Blink::reverse() const
{
    // An equal blink and not a mirrored one: it too begins with the hidden half.
    return create(_duration, _times);
}

void Blink::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    _originalState = target->isVisible();
}

void Blink::stop()
{
    // Also covers a stop midway through a blink. It needs _target, so it comes before the base
    // stop().
    if (_target) {
        _target->setVisible(_originalState);
    }
    ActionInterval::stop();
}

void Blink::update(float t)
{
    // On the final step() isDone() is already true, so the visibility is left for stop() to
    // restore.
    if (_target && !isDone()) {
        float slice = 1.0f / static_cast<float>(_times);
        // Position within the current blink: hidden in the first half, shown in the second. With 4
        // blinks a slice is 0.25, so t = 0.3 gives 0.05 and hides the node, while t = 0.45 gives
        // 0.2 and shows it.
        float m = std::fmod(t, slice);
        _target->setVisible(m > slice / 2.0f);
    }
}

} // namespace engine
